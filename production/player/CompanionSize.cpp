/*
 * Replaces the companion video's automatic size with a fixed one when the second video is at least
 * as tall as the room beside the main video. Without a companion video, automatic mode or a
 * renderer, the companion's size stays untouched.
 */
#include "production/player/CompanionSize.h"

#include <algorithm>

#include "model/items/StreamType.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/SessionRoles.h"

namespace {

// The space segment chapters take below the main video.
constexpr int kChapterStripHeight = 100;

} // namespace

void ApplyCompanionSize(ProductionSettings& settings, ProductionExportJob& job)
{
    // Set ahead of the early returns, so segment chapters have this effect even when the companion
    // is not resized.
    if (SegmentChaptersOn(settings))
        job.sizeFromRecord = true;
    OutputFormatRecord& companion = settings.companion.output.format;
    TimelineRenderer* renderer = job.Renderer();
    if (!CompanionVideoOn(settings) || companion.sizeMode != 0 || !renderer)
        return;
    int secondWidth = 0, secondHeight = 0, mainWidth = 0, mainHeight = 0;
    renderer->GetLargestClipSize(StreamSecondVideo, &secondWidth, &secondHeight, nullptr, nullptr, false);
    renderer->GetLargestClipSize(StreamMainVideo, &mainWidth, &mainHeight, nullptr, nullptr, false);
    const int limit = SegmentChaptersOn(settings) ? mainHeight - kChapterStripHeight : mainHeight;
    // A second video of unknown size keeps the automatic mode.
    if (secondWidth <= 0 || secondHeight <= 0 || secondHeight < limit)
        return;
    const double aspect = static_cast<double>(secondWidth) / secondHeight;
    // The height grows when the width would fall below the minimum. With chapters and a main
    // height of 720 the limit is 620, so 1920x1080 becomes 1102x620; without chapters, 100x1000
    // needs a height of 1600 to be 160 wide.
    const double height = std::max(static_cast<double>(limit), kCompanionMinimumWidth / aspect);
    companion.sizeMode = 2;
    companion.customWidth = static_cast<int>(height * aspect + 0.5);
    companion.customHeight = static_cast<int>(height);
}
