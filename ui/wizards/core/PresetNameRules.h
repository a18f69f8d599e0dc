#pragma once
// The rules for the name of a production preset. A preset is stored in a file named
// after it in the preset folder, so its name must pass the output-name check and
// differ from every other preset's; a new preset gets a default name that is free.
#include <wx/string.h>

class PresetList;

struct PresetNameCheck {
    enum class Verdict {
        Accepted,
        Blank,        // empty or only blanks
        NotAFileName, // cannot name the preset's file
        Taken,        // another preset's name, or the reserved one
    };
    Verdict verdict = Verdict::Accepted;
    wxString message; // what the user is told; empty when accepted
};

// Checks name for the preset at ownIndex of presets (-1 for a new preset).
PresetNameCheck CheckPresetName(const wxString& name, const PresetList& presets, int ownIndex);
// The first free name of the series "New preset", "New preset 2", "New preset 3", ...
wxString DefaultPresetName(const PresetList& presets);

class ProductionSettings;
class UserPrompt;

// Stores settings as the preset name: an existing preset of that name is replaced
// after the user agrees, a new name must pass the name check; then every preset is
// saved. False (with the reason told) when the user should choose another name.
bool StoreAsPreset(PresetList& presets, const wxString& name, const wxString& description,
                   const ProductionSettings& settings, UserPrompt& prompt);
