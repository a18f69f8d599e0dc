#pragma once
// The production's picture laid over every frame of the video, where its placement
// says (PicturePlacement.h): read once, with its left-out colour and its opacity taken
// into its transparency, then drawn over whatever the frame shows.
//
// Threads: made on the thread that builds the render, drawn on the render thread; it
// never changes after it is made.
#include <memory>

#include <wx/string.h>

#include "document/settings/PicturePlacement.h"
#include "model/overlays/OverlayPicture.h"

class ComposeTarget;

class PlacedPicture {
public:
    PlacedPicture(const OverlayPicture& picture, const PicturePlacement& placement);
    // Null when the file is not a picture this program reads.
    static std::shared_ptr<const PlacedPicture> Load(const wxString& path, const PicturePlacement& placement);

    void Draw(ComposeTarget& frame) const;
    // The picture as it is drawn: keyed colour and opacity in its alpha.
    const OverlayPicture& Picture() const { return m_picture; }

private:
    OverlayPicture m_picture;
    PicturePlacement m_placement;
};
