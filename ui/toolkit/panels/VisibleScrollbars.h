#pragma once
// Scrollbars a user sees. The desktop's toolkit draws a scrolled window's bars only
// while the pointer moves over it: a pane whose controls do not fit would show no sign
// that more of it lies below. Windows given here keep their bars in sight.
class wxWindow;

// Every scrolled window in root's tree, root included, keeps its bars in sight.
void KeepScrollbarsInSight(wxWindow& root);
