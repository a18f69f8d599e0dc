#pragma once
// A call made as a menu of the bar starts to pop up, before the toolkit takes its size:
// items added then are measured with the rest. Items added once the menu is open
// (its open event comes only when it is on screen) are laid out in a menu sized
// without them.
#include <functional>

class wxMenu;

void CallWhenMenuIsAboutToShow(wxMenu& menu, std::function<void()> call);
