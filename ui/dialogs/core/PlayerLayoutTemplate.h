#pragma once
// One installed player template: its name and id and the switches that say where its
// areas go. Read by the size layouts, the player preview and the options sheet.
#include <wx/string.h>

struct PlayerLayoutTemplate {
    wxString name;
    int id = 0;
    bool besideVideo = false;   // the second area stands beside the video and shares the width
    bool secondArea = false;    // the page has a second area
    bool secondStream = false;  // the second area shows the companion video stream
    bool noControlBar = false;  // the player bar's height does not count
    bool ownPage = false;       // the template brings its own page of annotations
    bool companionPage = false; // the template shows a companion page
    bool firstArea = true;      // the template plays the main video
};
