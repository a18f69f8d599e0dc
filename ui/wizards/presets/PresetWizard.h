#pragma once
// The preset wizard: the production wizard over a preset's settings, with the preset's
// name and type on its first page and the output types' own pages after it; no
// production runs from it.
class PresetEntry;
class PresetList;
class ProductionSettings;
class wxWindow;

// Runs the wizard over settings (the entry's own or a copy) for entry, the preset at
// ownIndex of presets or a new one (-1); true when the user finished it.
bool RunPresetWizard(wxWindow* parent, PresetList& presets, PresetEntry& entry, int ownIndex,
                     ProductionSettings& settings);
