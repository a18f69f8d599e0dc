/*
 * Compares a project's content with what a player template can show; the tests are independent and
 * change nothing.
 */
#include "ui/wizards/core/PlayerContentChecks.h"

#include "ui/dialogs/core/PlayerLayoutTemplate.h"

bool LeavesOutPlayerContent(const PlayerLayoutTemplate& layout, const PlayerProjectContent& content)
{
    return !layout.companionPage && (content.markedObjects || content.annotations);
}

bool HidesSecondVideo(const PlayerLayoutTemplate& layout, const PlayerProjectContent& content)
{
    // A second stream or a place beside the video is enough to show it.
    return content.secondVideo && !layout.secondStream && !layout.besideVideo;
}

bool HidesAnnotations(const PlayerLayoutTemplate& layout, const PlayerProjectContent& content)
{
    // Applies only when a project is produced, so a preset never triggers it.
    return content.exportJob && content.annotations && layout.noControlBar;
}

bool FitsAnnotations(FrameSize video)
{
    // Both sides must reach the minimum: 320 x 240 passes, 640 x 200 does not.
    return video.width >= kAnnotationMinimumSize.width && video.height >= kAnnotationMinimumSize.height;
}
