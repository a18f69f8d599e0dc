#pragma once
// The page of a player output (types 8, 9 and 14 without the package stream): one HTML
// page beside the video, named after it, that plays it in the player's frame with the
// player bar, the second area (the companion video or the table of contents) and the
// table of contents of the chapters. Everything the page uses is in it or beside it;
// its content policy lets it load nothing else. Every name and title is escaped: they
// come from the user.
#include <vector>

#include <wx/string.h>

#include "platform/base/FrameSize.h"
#include "platform/base/PixelRect.h"

class ProductionSettings;

struct PlayerPageChapter {
    wxString title;
    double seconds = 0.0; // where the chapter starts in the page's video
    wxString file;        // the chapter's own video beside the page; empty: the page's video
};

struct PlayerPageContent {
    wxString videoPath; // the page goes beside it
    wxString title;
    FrameSize video;         // the video area
    wxString companionPath;  // the companion video beside the page; empty: none
    FrameSize second;        // the second area, when the settings ask for one
    std::vector<PlayerPageChapter> chapters;
};

// The page's markup. Its layout follows the settings the player page chose: the second
// area, where it goes and the player bar.
wxString BuildPlayerPage(const PlayerPageContent& content, const ProductionSettings& settings);
// Writes the page beside content.videoPath; false when it cannot be written.
bool WritePlayerPage(const PlayerPageContent& content, const ProductionSettings& settings);
// The style that places an area of the player, for this page and the player's preview.
wxString PlayerAreaStyle(const PixelRect& rect);
