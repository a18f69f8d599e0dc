#pragma once
// Where the production wizard opens the preset manager over its preset list. True
// when the manager ran (the list may have changed). Until the manager is part of the
// program this says so and returns false.
class PresetList;
class wxWindow;

bool OpenPresetManager(wxWindow* parent, PresetList& presets);
