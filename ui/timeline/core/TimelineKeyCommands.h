#pragma once
// The main window's commands that the timeline pane sends for the arrow, Home and
// End keys, by the Shift and Alt state (Ctrl plays no part). 0: the key goes on to
// the default handling.

enum class TimelineKey { Left, Right, Home, End };

// The commands of the keys without a command of the preview's own, named by key.
namespace TimelineKeyCommandId {
inline constexpr int kLeft = 32918, kRight = 32919;
inline constexpr int kShiftLeft = 32914, kShiftRight = 32915;
inline constexpr int kShiftHome = 32916, kShiftEnd = 32917;
inline constexpr int kShiftAltLeft = 32922, kShiftAltRight = 32913;
} // namespace TimelineKeyCommandId

int TimelineKeyCommand(TimelineKey key, bool shift, bool alt);
