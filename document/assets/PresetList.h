#pragma once
// All presets of the user, in list order. The main window loads the list when its
// window is created and saves it when it is destroyed. Problems with single files
// are told to the user through the process's UserPrompt; the others go on.
#include <memory>
#include <vector>

#include <wx/string.h>

#include "document/assets/PresetEntry.h"
#include "platform/base/HResult.h"

class PresetList {
public:
    // Appends entry; its index.
    int Add(std::unique_ptr<PresetEntry> entry);
    // Index of the first entry named exactly name, or -1.
    int FindIndexByName(const wxString& name) const;
    // The first entry named name (letter case ignored), or null; the index found is
    // stored in that entry's settings.
    PresetEntry* FindByName(const wxString& name);
    // True when an entry other than the one at index is named exactly name.
    bool NameUsedElsewhere(const wxString& name, int index) const;
    // Deletes the entry's file and removes it. E_FAIL for an index outside the list,
    // or when its file cannot be deleted (the entry then stays).
    HResult RemoveAt(int index);
    void Clear() { m_entries.clear(); }
    // Sorts by name, letter case ignored.
    void CompareNames();
    // Saves every entry into the preset folder under its name. E_FAIL when the
    // folder is unavailable; otherwise 1 when an entry was saved, else 0.
    HResult SaveAll();
    // Reloads the list from the preset folder; with rebuild, the shipped presets are
    // copied in first. A folder that lacks a built-in preset is rebuilt once. 0.
    int LoadAll(int passThrough, bool rebuild);

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    PresetEntry* GetAt(int index) const { return m_entries.at(index).get(); }

private:
    void CopyShippedPresets(const wxString& folder);
    bool HasBuiltInPresets();

    std::vector<std::unique_ptr<PresetEntry>> m_entries;
};
