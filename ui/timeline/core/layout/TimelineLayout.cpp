/*
 * Carries the timeline's shown tracks, open groups and linked pairs to and from a markup document,
 * each as an Int32 of 0 or 1. Read and Write build their value names with the same helpers, so
 * changing a name cuts the link to values already saved.
 */
#include "ui/timeline/core/layout/TimelineLayout.h"

#include "document/markup/MarkupDocument.h"

#include <algorithm>

namespace {

wxString TrackShownName(int trackId)
{
    return wxString::Format("TrackShown%d", trackId);
}

wxString GroupOpenName(int group)
{
    return wxString::Format("GroupOpen%d", group);
}

const wxString kMainPairLinked = "MainPairLinked";
const wxString kSecondPairLinked = "SecondPairLinked";

bool ReadFlag(const MarkupDocument& document, const wxString& name, bool fallback)
{
    // The result of ReadValue is not looked at, so the fallback holds only where the call leaves
    // value untouched.
    int32_t value = fallback ? 1 : 0;
    int cursor = 0;
    document.ReadValue(name, value, cursor, MarkupValueType::Int32);
    return value != 0;
}

void WriteFlag(MarkupDocument& document, const wxString& name, bool value)
{
    document.WriteValue(name, MarkupValueType::Int32, value ? 1 : 0);
}

int IndexOfGroup(int group)
{
    // The index found here is also the group's place in groupOpen, so both arrays must keep the
    // same order.
    const auto* found = std::find(TimelineLayout::kGroups.begin(), TimelineLayout::kGroups.end(), group);
    return found == TimelineLayout::kGroups.end() ? -1 : static_cast<int>(found - TimelineLayout::kGroups.begin());
}

} // namespace

TimelineLayout TimelineLayout::Read(const MarkupDocument& document)
{
    TimelineLayout layout;
    // Without a stored value, the tracks up to the main audio are shown and the later ones hidden.
    for (int id = 0; id < kTimelineTrackCount; ++id)
        layout.trackShown[static_cast<size_t>(id)] = ReadFlag(document, TrackShownName(id), id <= TrackIdMainAudio);
    for (size_t i = 0; i < kGroups.size(); ++i)
        layout.groupOpen[i] = ReadFlag(document, GroupOpenName(kGroups[i]), true);
    layout.mainPairLinked = ReadFlag(document, kMainPairLinked, true);
    layout.secondPairLinked = ReadFlag(document, kSecondPairLinked, true);
    return layout;
}

void TimelineLayout::Write(MarkupDocument& document) const
{
    // The main video track is written as shown whatever its flag says.
    for (int id = 0; id < kTimelineTrackCount; ++id)
        WriteFlag(document, TrackShownName(id), id == TrackIdMainVideo || trackShown[static_cast<size_t>(id)]);
    // Names carry the group's number rather than its index, so reordering kGroups keeps saved
    // values with their groups.
    for (size_t i = 0; i < kGroups.size(); ++i)
        WriteFlag(document, GroupOpenName(kGroups[i]), groupOpen[i]);
    WriteFlag(document, kMainPairLinked, mainPairLinked);
    WriteFlag(document, kSecondPairLinked, secondPairLinked);
}

bool TimelineLayout::IsGroupOpen(int group) const
{
    const int index = IndexOfGroup(group);
    // An unknown group reads as closed; testing for -1 first keeps it from becoming a huge index.
    return index >= 0 && groupOpen[static_cast<size_t>(index)];
}

void TimelineLayout::SetGroupOpen(int group, bool open)
{
    const int index = IndexOfGroup(group);
    // Setting an unknown group does nothing.
    if (index >= 0)
        groupOpen[static_cast<size_t>(index)] = open;
}
