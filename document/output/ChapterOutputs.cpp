/*
 * Decides how a production splits into files and binds the file set to match. PrepareOutputFileSet
 * asks SplitsPerChapter first, then walks the chapters, drops those that IsSegmentOutsideRange
 * reports and hands the remaining names to the set.
 */
#include "document/output/ChapterOutputs.h"

#include <stdexcept>
#include <vector>

#include "document/output/OutputFileSet.h"
#include "document/output/OutputNaming.h"
#include "document/output/ProductionEngine.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "platform/files/PathHelpers.h"

bool IsSegmentOutsideRange(const ProductionSettings* settings, const ProductionRenderer& renderer, int index)
{
    const std::vector<ChapterEntry>& chapters = renderer.GetChapters();
    if (index < 0 || static_cast<size_t>(index) >= chapters.size())
        throw std::invalid_argument("chapter index outside the chapter list");
    const int64_t time = chapters[index].time;
    // A last chapter at the total duration would start a piece of no length. The subtraction
    // cannot wrap, as the check above has ruled out an empty list.
    if (static_cast<size_t>(index) == chapters.size() - 1 && time == renderer.GetTotalDuration())
        return true;
    if (!settings)
        return false;
    const int64_t start = settings->general.rangeStart;
    const int64_t end = settings->general.rangeEnd;
    // A -1 at either end means that no range is set. The first chapter is exempt from the range
    // test.
    if (start == -1 || end == -1 || index == 0)
        return false;
    // With a range of 100 to 500, chapters at 100 and 500 are dropped, and those at 101 and 499
    // are kept.
    return start >= time || end <= time;
}

bool SplitsPerChapter(const ProductionSettings* settings, const ProductionRenderer* renderer)
{
    return settings && PerItemNamesOn(*settings) && renderer && !renderer->GetChapters().empty();
}

void PrepareOutputFileSet(const wxString& path, const ProductionSettings* settings, const ExportJob* job,
                          OutputFileSet* set)
{
    if (!set)
        return;
    wxString folder;
    wxString name;
    SplitFolderAndName(path, &folder, &name);

    const ProductionRenderer* renderer = job ? job->GetRenderer() : nullptr;
    std::vector<wxString> names;
    const bool perChapter = SplitsPerChapter(settings, renderer);
    if (perChapter) {
        int skipped = 0;
        const int count = static_cast<int>(renderer->GetChapters().size());
        for (int index = 0; index < count; ++index) {
            if (IsSegmentOutsideRange(settings, *renderer, index)) {
                ++skipped;
                continue;
            }
            // The number counts kept pieces: with chapters 0 to 3 and chapter 1 skipped, the
            // indexes 0, 2 and 3 give the numbers 0, 1 and 2.
            names.push_back(GetFileNameOfPath(MakeNumberedName(name, index - skipped, true)));
        }
    }
    // Unsplit, the one output is the set's one item, so that its files are listed and
    // asked about before they are replaced.
    if (!perChapter)
        names.push_back(name);
    // Init must come before the two setters, since it resets the split and annotation flags to
    // false. It copies the names it takes, so the local list may end here.
    set->Init(name, folder, renderer ? renderer->GetMediaSource() : nullptr, settings, &names);
    set->SetSplitPerChapter(perChapter);
    set->SetPlayerAnnotations(renderer && settings &&
                              renderer->HasAnnotationsInRange(settings->general.rangeStart, settings->general.rangeEnd));
}
