#pragma once
// Where the parts of a pane's header strip go: the title bar across the top, the
// description below it, and up to four buttons centred in the band under them (a
// single button or a pair at the right end of the button row, a hinted button at
// the left). Window-free: the strip measures its parts and places them by this.
#include <optional>

#include "platform/base/PixelRect.h"

struct StripSize {
    int width = 0, height = 0;
};

struct HeaderStripLayout {
    static constexpr int kTitleHeight = 21;

    // Inputs: the client size, the system's edge height, the layout width (0: the
    // computed row width), whether there is a title, and the measured parts (a part
    // that does not exist is empty; the description takes room only with a text).
    int clientWidth = 0;
    int clientHeight = 0;
    int edge = 2;
    int layoutWidth = 0;
    bool hasTitle = true;
    // The description's size for a given room, measured by the strip.
    StripSize description;
    std::optional<StripSize> single, pairMain, pairOther, hinted;

    struct Placement {
        PixelRect title, description;
        std::optional<PixelRect> single, pairMain, pairOther, hinted;
    };
    // The description's room (width) is what Place gives it: RowWidth() - title x.
    int RowWidth() const;
    Placement Place() const;
    // The height the strip wants: the title (and description) and one button row.
    int PreferredHeight() const;
};
