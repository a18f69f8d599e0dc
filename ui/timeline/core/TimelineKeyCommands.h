#pragma once
// The main window's commands that the timeline pane sends for the arrow, Home and
// End keys, by the Shift and Alt state (Ctrl plays no part). 0: the key goes on to
// the default handling.

enum class TimelineKey { Left, Right, Home, End };

int TimelineKeyCommand(TimelineKey key, bool shift, bool alt);
