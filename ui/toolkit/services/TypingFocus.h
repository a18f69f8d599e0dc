#pragma once
// Whether a window takes what is typed as text: an editable text field, combo box,
// spin field or rich-text editor. Keys without Ctrl or Alt belong to such a window,
// never to a shortcut of the window around it.
class wxWindow;

bool TakesTyping(const wxWindow* window);
