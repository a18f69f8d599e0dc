/*
 * Works out which files a production split at its chapters yields. CollectSegmentOutputs walks the
 * renderer's chapters, drops those outside the range and derives path, name and time span for the
 * rest. It relies on IsPerSegmentProduction to rule out a session without a job or renderer, since
 * it dereferences both right after.
 */
#include "production/finishing/SegmentOutputs.h"

#include "document/output/ChapterOutputs.h"
#include "document/output/OutputNaming.h"
#include "platform/files/PathHelpers.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"

bool IsPerSegmentProduction(const ProductionSession& session)
{
    const ProductionRenderer* renderer = session.exportJob ? session.exportJob->GetRenderer() : nullptr;
    return SplitsPerChapter(session.settings, renderer);
}

std::vector<SegmentOutput> CollectSegmentOutputs(const ProductionSession& session)
{
    std::vector<SegmentOutput> outputs;
    if (!IsPerSegmentProduction(session))
        return outputs;
    const ProductionRenderer& renderer = *session.exportJob->GetRenderer();
    const std::vector<ChapterEntry>& chapters = renderer.GetChapters();
    for (int i = 0; i < static_cast<int>(chapters.size()); ++i) {
        if (IsSegmentOutsideRange(session.settings, renderer, i))
            continue;
        SegmentOutput output;
        output.chapter = i;
        // The number counts kept segments, not chapters: if chapter 1 of 0 to 3 is dropped,
        // chapters 0, 2 and 3 get numbers 0, 1 and 2.
        output.path = MakeNumberedName(session.effectiveOutputPath, static_cast<int>(outputs.size()), true);
        output.name = GetFileNameOfPath(output.path);
        output.title = chapters[i].title;
        output.start = chapters[i].time;
        // The span ends at the next chapter even when that one is dropped; only the last chapter
        // runs to the total duration.
        output.end = i + 1 < static_cast<int>(chapters.size()) ? chapters[i + 1].time : renderer.GetTotalDuration();
        outputs.push_back(std::move(output));
    }
    return outputs;
}
