#pragma once
// The preview production of a packaged player: its page, at the size asked for or
// filling the preview window, written with the project's pictures into the preview's
// own folder, where the preview's web view loads it.
#include <wx/string.h>

#include "ui/dialogs/core/PlayerPreviewPage.h"

class ProductionSettings;

struct PlayerPreviewRequest {
    const ProductionSettings* settings = nullptr;
    const PlayerLayoutTemplate* playerTemplate = nullptr;
    FrameSize controlSize;          // the preview window's size
    wxString folder;                // the preview's own folder
    wxString pageName;              // a file name in folder; empty: the default page
    PlayerPreviewPictures pictures; // file names in folder
    wxString title;
    // -1 takes the default: the video area fills the window beside a second area of
    // 120 x 120 (when the template has one) and above the player bar.
    int width = -1;
    int height = -1;
    int sideWidth = -1;
    int sideHeight = -1;
};

inline constexpr const char* kDefaultPreviewPage = "player.html";
inline constexpr int kDefaultPreviewSide = 120;

// The request with its defaults filled in; a side below 1 makes both sides 0.
PlayerPreviewRequest FillPreviewDefaults(PlayerPreviewRequest request);
// The layout the page is drawn at.
OutputSizeLayout PreviewLayoutOf(const PlayerPreviewRequest& filled);

// The request with the sizes of a production's video and second area, scaled down
// (never up) so that the player fits the preview window.
PlayerPreviewRequest FitPreviewRequest(PlayerPreviewRequest request, FrameSize video, FrameSize second);

// Writes the page and returns its path; empty when there is nothing to preview (no
// settings, template or window), the page name is not a plain file name, or the page
// cannot be written.
wxString ProducePreviewFile(const PlayerPreviewRequest& request);
