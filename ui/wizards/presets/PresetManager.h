#pragma once
// The one way into the preset manager, for the menus and the wizard pages that offer it.
class PresetList;
class wxWindow;

// Shows the preset manager over presets (the row at current selected first) until the
// user closes it; every kept change is saved to the preset folder at once. The row
// selected at the end (0 when the list is empty).
int ShowPresetManager(wxWindow* parent, PresetList& presets, int current = 0);
