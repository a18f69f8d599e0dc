/*
 * Lists the junctions between main video clips as numbered menu entries, each named after the file
 * of the clip before it, and closes with one entry for all junctions.
 */
#include "app/commands/JunctionMenuChoices.h"

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"

namespace {

constexpr int kStrJunction = 146;
constexpr int kStrAllJunctions = 61251;

} // namespace

std::vector<JunctionChoice> JunctionMenuChoices(const TimelineModel& model)
{
    std::vector<JunctionChoice> choices;
    const int count = model.GetItemCount(StreamMainVideo);
    if (count <= 1)
        return choices;
    for (int index = 0; index + 1 < count; ++index) {
        // A clip that is not found leaves this null; its entry is still added, with an empty name,
        // so the ids stay consecutive.
        TimelineItem* item = nullptr;
        model.FindItem(model.GetNthItemIdOfStream(StreamMainVideo, index), &item);
        const wxString name = item ? GetFileNameOfPath(item->path) : wxString();
        choices.push_back({index + 1, FormatResourceString(kStrJunction, index + 1, name)});
    }
    // Three clips give the ids 1 and 2 to single junctions and 3 to this entry, so the ids cannot
    // collide.
    choices.push_back({count, LoadResourceString(kStrAllJunctions)});
    return choices;
}
