#pragma once
// A small picture of the output frame with the production's picture where its
// placement puts it, so the user sees the effect of each choice before producing.
#include <wx/image.h>
#include <wx/window.h>

#include "document/settings/PicturePlacement.h"

class PicturePlacementPreview : public wxWindow {
public:
    // frameSize: the output's size in pixels, whose shape the preview keeps.
    PicturePlacementPreview(wxWindow* parent, wxSize frameSize);

    // An empty path or one that does not load shows the frame alone.
    void SetPicture(const wxString& path);
    void SetPlacement(const PicturePlacement& placement);
    // Where the picture is drawn and where the frame is, in client pixels.
    wxRect PictureRect() const;
    wxRect FrameRect() const;

private:
    void OnPaint(wxPaintEvent& event);

    wxSize m_frameSize;
    wxImage m_picture;
    PicturePlacement m_placement;
};
