#pragma once
// The page the player preview shows: the player's frame at the layout's total size
// with the video area (the project's first picture), the second area and the player
// bar; and the few commands the page may send back. A page can only report that it
// is ready and the size its video area took; anything else it sends is ignored.
#include <optional>

#include <wx/string.h>

#include "ui/dialogs/core/OutputSizeLayout.h"

class ProductionSettings;

struct PlayerPreviewPictures {
    wxString videoFile;  // file names beside the page; empty: no picture
    wxString secondFile;
};

// The page's markup. The title and the file names are escaped, so no project text can
// change the page.
wxString BuildPlayerPreviewPage(const OutputSizeLayout& layout, const PlayerLayoutTemplate& layoutTemplate,
                                const ProductionSettings& settings, const PlayerPreviewPictures& pictures,
                                const wxString& title);

// The name the page posts its commands to.
inline constexpr const char* kPlayerPreviewChannel = "framewright";

struct PlayerPreviewCommand {
    enum Kind { Ready, VideoArea } kind = Ready;
    FrameSize size; // VideoArea only
};
// The command of one message from the page, or none when it is not one of the allowed
// commands word for word.
std::optional<PlayerPreviewCommand> ParsePlayerPreviewCommand(const wxString& message);
