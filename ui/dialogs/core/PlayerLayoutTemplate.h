#pragma once
// One installed player template: its name and id, the switches that say where its
// areas go, and the areas themselves as its description draws them (for the small
// picture of the template). Read by the size layouts, the player preview and the
// options sheet.
#include <array>
#include <cstdint>

#include <wx/string.h>

#include "platform/base/FrameSize.h"

// One area of a template's picture, in the units of the template's frame.
struct TemplateArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    uint32_t colour = 0; // 0xRRGGBB
};

struct PlayerLayoutTemplate {
    wxString name;
    int id = 0;
    bool firstArea = false;     // the picture shows the video area (area 1)
    bool besideVideo = false;   // the second area stands beside the video and shares the width
    bool secondArea = false;    // the page has a second area
    bool secondStream = false;  // the second area shows the companion video stream
    bool noControlBar = false;  // the player bar's height does not count
    bool ownPage = false;       // the template brings its own page of annotations
    bool companionPage = false; // the template shows a companion page
    // The picture: the frame, and the video, second video, second and companion page areas.
    FrameSize frame{100, 75};
    std::array<TemplateArea, 4> areas{{{0, 0, 0, 0, 0xAED2E8}, {0, 0, 0, 0, 0xFF989A}, {0, 0, 0, 0, 0xFBF79B},
                                       {0, 0, 0, 0, 0xC8C8C8}}};
};
