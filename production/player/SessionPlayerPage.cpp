/*
 * Gathers what the player page needs from a finished or running session into one
 * PlayerPageContent. The paths and the video size come from the caller, the title and the
 * companion's size from the session. The chapters come from the separate segment files if there
 * are any, otherwise from the export job's renderer.
 */
#include "production/player/SessionPlayerPage.h"

#include <algorithm>

#include "document/output/ChapterOutputs.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "model/TimeValues.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "production/finishing/SegmentOutputs.h"

namespace {

// The chapters the production keeps, timed from the start of the range it produces.
std::vector<PlayerPageChapter> KeptChapters(const ProductionSession& session)
{
    std::vector<PlayerPageChapter> chapters;
    const std::vector<SegmentOutput> segments = CollectSegmentOutputs(session);
    // Segment files take precedence over the renderer's chapters. Each one starts at 0.0 because
    // it is played from the beginning of its own file.
    if (!segments.empty()) {
        for (const SegmentOutput& segment : segments)
            chapters.push_back({segment.title, 0.0, segment.path});
        return chapters;
    }
    // Without an export job or renderer the page simply gets no chapters; this is not an error.
    const ProductionRenderer* renderer = session.exportJob ? session.exportJob->GetRenderer() : nullptr;
    if (!renderer)
        return chapters;
    const int64_t rangeStart = session.settings->general.rangeStart;
    const std::vector<ChapterEntry>& entries = renderer->GetChapters();
    for (int i = 0; i < int(entries.size()); ++i) {
        // The index refers to the renderer's full list, so chapters are skipped here rather than
        // removed beforehand.
        if (IsSegmentOutsideRange(session.settings, *renderer, i))
            continue;
        // A start of -1 means no range, and times stay as they are. In a range from 20 s, a
        // chapter at 30 s is listed at 10 s, and a kept one that begins at 15 s is listed at 0.
        const int64_t time = rangeStart == -1 ? entries[i].time : std::max<int64_t>(0, entries[i].time - rangeStart);
        chapters.push_back({entries[i].title, double(time) / double(UnitsPerSecond), wxString()});
    }
    return chapters;
}

} // namespace

PlayerPageContent SessionPlayerPageContent(const ProductionSession& session, const wxString& videoPath,
                                           const wxString& companionPath, FrameSize video)
{
    PlayerPageContent content;
    content.videoPath = videoPath;
    content.title = session.outputTitle;
    content.video = video;
    const ProductionSettings& settings = *session.settings;
    // With the companion off, the path passed in is ignored and stays empty in the content.
    if (CompanionVideoOn(settings))
        content.companionPath = companionPath;
    // The player page keeps the second area's size with the companion's output size.
    const OutputFormatRecord& companion = settings.companion.output.format;
    content.second = {companion.customWidth, companion.customHeight};
    content.chapters = KeptChapters(session);
    return content;
}
