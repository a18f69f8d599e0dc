#pragma once
// The player size typed in the preset wizard (where there is no project to size the
// player from): the video area and, for templates with one, the second area, checked
// in a fixed order so the user hears of one problem at a time.
#include "platform/base/FrameSize.h"

struct PlayerLayoutTemplate;

struct PlayerSizeRefusal {
    int textId = 0; // 0: accepted
    int limit = 0;  // the number the text names
    bool Accepted() const { return textId == 0; }
};

// The template shows a second area whose size the user types.
bool HasSecondAreaSize(const PlayerLayoutTemplate& layout);
PlayerSizeRefusal CheckPlayerSize(const PlayerLayoutTemplate& layout, FrameSize video, FrameSize second);
// The second area's height that goes with a typed width, keeping the area's previous
// aspect (4:3 when it had none).
int SecondHeightForWidth(int width, FrameSize previous);
