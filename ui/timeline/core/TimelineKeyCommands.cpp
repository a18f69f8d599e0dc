#include "ui/timeline/core/TimelineKeyCommands.h"

namespace {

using namespace TimelineKeyCommandId;

// Columns: no modifier, Alt, Shift, Shift+Alt; rows in the order of TimelineKey. Home,
// End and Alt with the arrows send the preview's own navigation commands.
constexpr int kCommands[4][4] = {
    {kLeft, 1003, kShiftLeft, kShiftAltLeft},
    {kRight, 1004, kShiftRight, kShiftAltRight},
    {32819, 0, kShiftHome, 0},
    {32820, 0, kShiftEnd, 0},
};

} // namespace

int TimelineKeyCommand(TimelineKey key, bool shift, bool alt)
{
    return kCommands[static_cast<int>(key)][(shift ? 2 : 0) + (alt ? 1 : 0)];
}
