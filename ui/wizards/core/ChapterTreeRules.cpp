/*
 * Works out what a chapter tree shows and which of its options can be used, from the markers and
 * the production settings alone. BuildLines and CountingChapters share CountsInRange, so the lines
 * and the count agree. The two variant functions reduce the settings to a small number, which
 * ControlsFor turns into control states. Nothing is stored between calls.
 */
#include "ui/wizards/core/ChapterTreeRules.h"

#include <algorithm>

#include "document/settings/SettingsRoles.h"

namespace ChapterTreeRules {

namespace {
constexpr int kGoalOutputTypeRoad = 5;

// An empty or reversed range, such as 0 to 0, counts as not set, and then every marker counts.
bool RangeSet(int64_t rangeStart, int64_t rangeEnd)
{
    return rangeStart >= 0 && rangeEnd > rangeStart;
}

// Checked, hidden and disabled: the variant decides the option for the user.
void Fix(ControlState& control, bool checked)
{
    control = {false, false, checked};
}
} // namespace

// Marker 0 counts whatever its time. The others must lie strictly inside: with a range of 100 to
// 200, markers at 100 and 200 are left out.
bool CountsInRange(int index, int64_t time, int64_t rangeStart, int64_t rangeEnd)
{
    return !RangeSet(rangeStart, rangeEnd) || index == 0 || (time > rangeStart && time < rangeEnd);
}

std::vector<ChapterLine> BuildLines(const std::vector<ChapterMarkerFacts>& markers, int64_t rangeStart,
                                    int64_t rangeEnd, const wxString& untitled)
{
    std::vector<ChapterLine> lines;
    for (size_t i = 0; i < markers.size(); ++i) {
        const ChapterMarkerFacts& marker = markers[i];
        if (!CountsInRange(static_cast<int>(i), marker.time, rangeStart, rangeEnd))
            continue;
        ChapterLine line;
        // The index in the full marker list, which differs from the line's position once a marker
        // has been skipped.
        line.marker = static_cast<int>(i);
        line.text = marker.name.empty() ? untitled : marker.name;
        // The first line is the root: its own level and listed flag are ignored, and it is marked
        // as having children even when no line follows.
        if (lines.empty()) {
            line.level = 0;
            line.checked = true;
            line.hasChildren = true;
        } else {
            ChapterLine& previous = lines.back();
            // A line can go one level below the previous line only if that one is checked. After a
            // checked line at level 1, a marker of level 4 lands at 2; after an unchecked one, at
            // 1.
            const int deepest = previous.level + (previous.checked ? 1 : 0);
            line.level = std::clamp(marker.level, 0, deepest);
            line.checked = marker.listed;
            if (line.level > previous.level)
                previous.hasChildren = true;
        }
        lines.push_back(line);
    }
    return lines;
}

int CountingChapters(const std::vector<ChapterMarkerFacts>& markers, int64_t rangeStart, int64_t rangeEnd)
{
    int count = 0;
    for (size_t i = 0; i < markers.size(); ++i)
        if (CountsInRange(static_cast<int>(i), markers[i].time, rangeStart, rangeEnd))
            ++count;
    return count;
}

// Only goal 5 takes the type from OutputTypeOf; the other goals use the type stored with the goal.
bool IsPlayerOutputChosen(const ProductionSettings& settings)
{
    const TailOptionSettings& tail = settings.tailOptions;
    if (tail.productionGoal != kGoalOutputTypeRoad)
        return IsPlayerOutputType(static_cast<uint32_t>(tail.goalOutputType));
    return IsPlayerOutputType(OutputTypeOf(settings));
}

// Annotations in the project are not enough: the player must also have them enabled or be in
// controls mode 2.
bool HasChapterSource(const ProductionSettings& settings, bool projectHasAnnotations)
{
    const PlayerPageSettings& player = settings.playerPage;
    return IsPlayerOutputType(OutputTypeOf(settings)) && projectHasAnnotations &&
           (AnnotationsEnabled(player) || PlayerControlsMode(player) == 2);
}

bool UsesChapters(const ProductionSettings& settings, bool projectHasAnnotations)
{
    const OutputListSettings& list = settings.outputList;
    return HasChapterSource(settings, projectHasAnnotations) &&
           (list.outputInOwnFolder || list.ownFolderOption2 || list.ownFolderOption5);
}

// For the player types, enabled annotations win over the goal. Types not listed give -1, which
// ControlsFor treats like 0: no variant adjustments.
int ControlsVariant(const ProductionSettings& settings)
{
    switch (OutputTypeOf(settings)) {
    case OutputType::Render:
    case OutputType::Encoder:
    case OutputType::TimelineEncoder:
    case OutputType::ScreenCodec:
    case OutputType::Movie:
    case OutputType::Mpeg4: return 0;
    case OutputType::FrameExport: return 1;
    case OutputType::Player:
    case OutputType::PlayerStream:
    case OutputType::PlayerMpeg4:
        if (AnnotationsEnabled(settings.playerPage))
            return 4;
        return settings.tailOptions.productionGoal == kGoalOutputTypeRoad ? 3 : 2;
    default: return -1;
    }
}

// The player test comes first, so the goal matters only for other outputs; goal 5 without a player
// type gives -1.
int FeatureControlsVariant(const ProductionSettings& settings)
{
    if (IsPlayerOutputChosen(settings))
        return AnnotationsEnabled(settings.playerPage) ? 4 : 3;
    switch (settings.tailOptions.productionGoal) {
    case 0: return 2;
    case 1: case 2: return 1;
    default: return -1;
    }
}

ChapterControls ControlsFor(int variant, const ProductionSettings& settings, int countingChapters)
{
    const OutputListSettings& list = settings.outputList;
    const bool requested = list.companionRequested != 0;
    ChapterControls controls;
    controls.companionConfirmed = {true, true, list.companionConfirmed != 0};
    controls.companionRequested = {true, true, requested};
    // Both options can be used only while the companion is requested; their stored checks are
    // shown either way.
    controls.option1521 = {true, requested, list.chapterOption1521 != 0};
    controls.option1522 = {true, requested, list.chapterOption1522 != 0};
    // The variant adjusts the states taken from the settings; the rules after the switch come
    // later so that they override it.
    switch (variant) {
    case 1:
        for (ControlState* control : {&controls.companionRequested, &controls.option1521, &controls.option1522})
            Fix(*control, false);
        controls.indentShown = false;
        break;
    case 2:
        Fix(controls.companionConfirmed, false);
        Fix(controls.option1521, true);
        break;
    case 3:
        Fix(controls.companionRequested, true);
        Fix(controls.option1521, true);
        // Only the visibility changes here; the enabled state and the check still come from the
        // settings.
        controls.option1522.shown = PlayerControlsMode(settings.playerPage) == 2;
        break;
    case 4:
        Fix(controls.companionRequested, true);
        Fix(controls.option1521, true);
        controls.styleShown = controls.styleEnabled = true;
        break;
    default: break;
    }
    // Hides the option for every goal but 5, even where the variant left it shown.
    if (settings.tailOptions.productionGoal != kGoalOutputTypeRoad)
        controls.companionConfirmed.shown = false;
    // A video per chapter needs at least two chapters.
    if (countingChapters < 2)
        controls.companionConfirmed.checked = controls.companionConfirmed.enabled = false;
    // Without a player output and with option 1487 off, the request shows unchecked whatever is
    // stored, and the two options are locked but keep their checks.
    if (!IsPlayerOutputChosen(settings) && list.outputListOption1487 == 0) {
        controls.companionRequested.checked = false;
        controls.option1521.enabled = controls.option1522.enabled = false;
    }
    return controls;
}

} // namespace ChapterTreeRules
