#include "ui/timeline/core/TimelineKeyCommands.h"

namespace {

// Columns: no modifier, Alt, Shift, Shift+Alt; rows in the order of TimelineKey.
constexpr int kCommands[4][4] = {
    {32918, 1003, 32914, 32922},
    {32919, 1004, 32915, 32913},
    {32819, 0, 32916, 0},
    {32820, 0, 32917, 0},
};

} // namespace

int TimelineKeyCommand(TimelineKey key, bool shift, bool alt)
{
    return kCommands[static_cast<int>(key)][(shift ? 2 : 0) + (alt ? 1 : 0)];
}
