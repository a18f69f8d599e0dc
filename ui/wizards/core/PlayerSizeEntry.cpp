/*
 * Checks a typed player size against fixed limits and against the video area, and derives the
 * second area's height from its width. CheckPlayerSize answers with the first broken rule only, as
 * a text and the number that text names. HasSecondAreaSize decides for it whether the second size
 * counts at all.
 */
#include "ui/wizards/core/PlayerSizeEntry.h"

#include "ui/dialogs/core/OutputSizeIds.h"
#include "ui/dialogs/core/OutputSizeLayout.h"
#include "ui/dialogs/core/PlayerLayoutTemplate.h"

bool HasSecondAreaSize(const PlayerLayoutTemplate& layout)
{
    return layout.besideVideo || layout.secondArea;
}

PlayerSizeRefusal CheckPlayerSize(const PlayerLayoutTemplate& layout, FrameSize video, FrameSize second)
{
    using namespace OutputSizeMath;
    struct Rule {
        bool refused;
        int textId, limit;
    };
    // Without a sized second area the value of second is ignored, so it may hold anything.
    const bool secondSized = HasSecondAreaSize(layout);
    // The order of the rows is the order in which problems are told, width before height. The
    // second area must first fit within the video, then its own limits. Its minimum height applies
    // only beside the video.
    const Rule rules[] = {
        {video.width < MinVideoWidth, IDS_WIDTH_TOO_SMALL, MinVideoWidth},
        {video.height < MinVideoHeight, IDS_HEIGHT_TOO_SMALL, MinVideoHeight},
        {video.width > MaxVideoWidth, IDS_WIDTH_TOO_LARGE, MaxVideoWidth},
        {video.height > MaxVideoHeight, IDS_HEIGHT_TOO_LARGE, MaxVideoHeight},
        {secondSized && second.width > video.width, IDS_WIDTH_TOO_LARGE, video.width},
        {secondSized && second.height > video.height, IDS_HEIGHT_TOO_LARGE, video.height},
        {secondSized && second.width < MinSecondWidth, IDS_WIDTH_TOO_SMALL, MinSecondWidth},
        {layout.besideVideo && second.height < MinVideoHeight, IDS_HEIGHT_TOO_SMALL, MinVideoHeight},
        {secondSized && second.width > MaxSecondWidth, IDS_WIDTH_TOO_LARGE, MaxSecondWidth},
        {secondSized && second.height > MaxSecondHeight, IDS_HEIGHT_TOO_LARGE, MaxSecondHeight},
    };
    for (const Rule& rule : rules)
        if (rule.refused)
            return {rule.textId, rule.limit};
    // The default refusal has text 0, which Accepted reads as no problem.
    return {};
}

int SecondHeightForWidth(int width, FrameSize previous)
{
    // Both sides must be positive, or the division here or the one below could be by zero.
    const double aspect =
        previous.width > 0 && previous.height > 0 ? double(previous.width) / previous.height : 4.0 / 3.0;
    // The fraction is dropped: a width of 101 at 4:3 gives 75, not 76.
    return static_cast<int>(width / aspect);
}
