// Texts of the timeline editor, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// Supplies the track names, editing errors, questions and lock and link hints of the timeline.
// Many link texts come in twins for the main and the second video: 1494 and 1497, 1495 and 1498,
// 1496 and 1499, 61256 and 61258, 61257 and 61259. A change of wording in one usually belongs in
// its twin too.
std::span<const StringEntry> TimelineStrings()
{
    // 495 takes start, end and duration in that order, all as finished strings, so times must be
    // formatted beforehand. "Transition: " and "Lock " close with a space so that a name can
    // follow at once. 253 and 1045 are pure layouts for two strings: "Intro" and "0:05" become
    // "Intro  0:05" with the first and "Intro (0:05)" with the second.
    static const std::initializer_list<StringEntry> entries = {
        {154, "A clip cannot be split at its very start. Move the position into the clip and try again."},
        {235, "Transition: "},
        {253, "%s  %s"},
        {289, "A clip cannot be split at its end. Move the position into the clip and try again."},
        {290, "A transition cannot be split. Move the position into a clip and try again."},
        {495, "Start %s, end %s, duration %s"},
        {509, "Video"},
        {510, "Audio"},
        {511, "Music"},
        {512, "Zoom"},
        {514, "Objects"},
        {526, "Marks"},
        {757, "Delete this entry?"},
        {530, "Markers"},
        {837, "Transitions"},
        {1045, "%s (%s)"},
        {1047, "Delete this caption?"},
        {1275, "Insert media"},
        {1333, "Edit clip"},
        {1340, "Add marker"},
        {1388, "Video 2"},
        {1390, "Levels"},
        {1413, "Audio 2"},
        {1503, "The audio track follows the video. Unlink them to place sound here, or use the Music track."},
        {1505, "The second audio track follows the second video. Unlink them to place sound here."},
        {1447, "Selection:"},
        {1492, "Link video and audio"},
        {1493, "Unlink second video and audio"},
        {1494, "Unlink the audio from the video? Afterwards the audio track can be edited on its own."},
        {1495, "The video and its audio are not linked."},
        {1496, "Open the video group before changing its link."},
        {1497, "Unlink the second audio from the second video? Afterwards each can be edited on its own."},
        {1498, "The second video and its audio are not linked."},
        {1499, "Open the second video group before changing its link."},
        {1509, "Lock "},
        {1612, "This is too close to another entry of the same kind. It goes back to where it was."},
        {3046, "Extra audio"},
        {3165, "The second audio track already has sound at this time. Split it and insert the video's sound too?"},
        {3166, "The audio track already has sound at this time. Split it and insert the video's sound too?"},
        {3080, "Delete"},
        {61239, "Click to lock these tracks"},
        {61240, "Click to unlock these tracks"},
        {61241, "Notes"},
        {61256, "The audio is not linked to the video"},
        {61257, "Click to unlink the audio from the video"},
        {61258, "The second audio is not linked to the second video"},
        {61259, "Click to unlink the second audio from the second video"},
    };
    // The entries stay where they are for the whole run, so pointers to their texts do not go
    // stale through this function.
    return {entries.begin(), entries.end()};
}
