/*
 * Rebuilds the chapter list in one pass: the old chapters are cleared, each collected point is
 * copied into an entry, and the earliest time is tracked to decide whether a start chapter must be
 * added.
 */
#include "model/markers/ChapterEntries.h"

#include "model/ModelIds.h"
#include "model/timeline/RendererSurface.h"
#include "resources/StringTable.h"

#include <algorithm>

#include <wx/filename.h>

int BuildChapterEntries(RendererSurface& renderer, int kindMask)
{
    renderer.chapters.clear();
    std::vector<NamedTimePoint> points;
    renderer.CollectNamedPoints(kindMask, &points);

    bool any = false;
    int64_t earliest = 0;
    for (size_t position = 0; position < points.size(); ++position) {
        const NamedTimePoint& point = points[position];
        ChapterEntry entry;
        entry.title = point.title;
        entry.time = point.time;
        entry.value = static_cast<int64_t>(point.value);
        if (!point.targetPath.empty())
            entry.target = wxFileName(point.targetPath).GetFullName();
        // The number is the point's position among all collected points, counted from 0, so titled
        // points use up numbers too.
        if (entry.title.empty())
            entry.title = FormatResourceString(IDS_CHAPTER_UNTITLED, static_cast<int>(position));
        renderer.AddChapterEntry(entry);
        earliest = any ? std::min(earliest, point.time) : point.time;
        any = true;
    }

    // The list always has a chapter at the start.
    if (!any || earliest != 0) {
        // Points at 500 and 900 leave earliest at 500, so this entry, whose time keeps its default
        // 0, follows them.
        ChapterEntry start;
        start.title = LoadResourceString(IDS_CHAPTER_START);
        renderer.AddChapterEntry(start);
    }
    return 0;
}
