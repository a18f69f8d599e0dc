#pragma once
// The arithmetic of the track container's scroll bars, apart from the bars.

enum class ScrollCode { LineBack, LineForward, PageBack, PageForward, Track, ToStart, ToEnd, Other };

struct ScrollRange {
    int maximum = 0; // content extent
    int page = 0;    // visible extent
};

// One line step for a client extent: a tenth of it, but at least 5 pixels.
int ScrollLineStep(int clientExtent);

// The position a scroll request leads to from oldPosition, held within the range.
int ScrollTargetPosition(ScrollCode code, int oldPosition, int trackPosition, int clientExtent,
                         const ScrollRange& range);

// The largest useful position: content beyond the page, 0 when it all fits.
int ScrollLimit(const ScrollRange& range);

struct ScrollBarNeeds {
    bool horizontal = false;
    bool vertical = false;
};

// Which bars a client area (measured without bars) needs for the content; a bar that
// is needed takes room from the other direction and may make that bar needed too.
ScrollBarNeeds NeededScrollBars(int clientWidth, int clientHeight, int contentWidth, int contentHeight,
                                int horizontalBarHeight, int verticalBarWidth);
