// Texts of the timeline editor, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> TimelineStrings()
{
    static const std::initializer_list<StringEntry> entries = {
        {154, "A clip cannot be split at its very start. Move the position into the clip and try again."},
        {235, "Transition: "},
        {253, "%s  %s"},
        {289, "A clip cannot be split at its end. Move the position into the clip and try again."},
        {290, "A transition cannot be split. Move the position into a clip and try again."},
        {495, "Start %s, end %s, duration %s"},
        {757, "Delete this entry?"},
        {1045, "%s (%s)"},
        {1047, "Delete this caption?"},
        {1333, "Edit clip"},
        {1612, "This is too close to another entry of the same kind. It goes back to where it was."},
        {3080, "Delete"},
    };
    return {entries.begin(), entries.end()};
}
