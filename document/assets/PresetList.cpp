/*
 * Keeps the presets in memory in step with one file per preset in the user's folder. LoadAll fills
 * the list from the files, SaveAll writes it back, and both sort it by name. Callers refer to an
 * entry by its index, which can change when the list is sorted or an entry is removed, so an index
 * must be looked up again after either.
 */
#include "document/assets/PresetList.h"

#include <algorithm>

#include <wx/dir.h>
#include <wx/filefn.h>

#include "document/DocumentIds.h"
#include "document/assets/PresetFolders.h"
#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"

namespace {

std::vector<wxString> PresetFilesIn(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir;
    if (!FolderExists(folder) || !dir.Open(folder))
        return names;
    wxString entry;
    for (bool found = dir.GetFirst(&entry, kPresetPattern, wxDIR_FILES); found; found = dir.GetNext(&entry))
        names.push_back(entry);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

int PresetList::Add(std::unique_ptr<PresetEntry> entry)
{
    m_entries.push_back(std::move(entry));
    return GetCount() - 1;
}

int PresetList::FindIndexByName(const wxString& name) const
{
    for (int index = 0; index < GetCount(); ++index)
        if (m_entries[index]->GetName() == name)
            return index;
    return -1;
}

PresetEntry* PresetList::FindByName(const wxString& name)
{
    for (int index = 0; index < GetCount(); ++index) {
        PresetEntry& entry = *m_entries[index];
        if (entry.GetName().CmpNoCase(name) == 0) {
            entry.Settings().output.format.presetIndex = index;
            return &entry;
        }
    }
    return nullptr;
}

bool PresetList::NameUsedElsewhere(const wxString& name, int index) const
{
    // An index of -1 compares the name with the whole list, as suits a preset not yet in it.
    for (int other = 0; other < GetCount(); ++other)
        if (other != index && m_entries[other]->GetName() == name)
            return true;
    return false;
}

HResult PresetList::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount())
        return E_FAIL;
    const wxString path = m_entries[index]->GetFilePath();
    // The file goes first: if it cannot be deleted, the entry stays, since the next LoadAll would
    // bring it back anyway. An entry without a file is simply removed.
    if (!path.empty() && FileExists(path) && !wxRemoveFile(path)) {
        AskUser(PromptOk | PromptIconError, kStrPresetNotDeleted, path);
        return E_FAIL;
    }
    m_entries.erase(m_entries.begin() + index);
    return S_OK;
}

void PresetList::CompareNames()
{
    // The sort is stable, so names that differ only in letter case keep their order.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
        return a->GetName().CmpNoCase(b->GetName()) < 0;
    });
}

HResult PresetList::SaveAll()
{
    CompareNames();
    wxString folder;
    if (!GetPresetFolder(&folder, true)) {
        AskUser(PromptOk | PromptIconError, kStrPresetFolderUnavailable, folder);
        return E_FAIL;
    }
    HResult result = 0;
    // A failure is told to the user and the loop goes on, so a result of 1 does not mean that each
    // entry was saved.
    for (const auto& entry : m_entries) {
        // A preset whose file could not be read keeps that file as it is.
        if (entry->IsDamaged())
            continue;
        if (!IsValidPresetName(entry->GetName())) {
            AskUser(PromptOk | PromptIconError, kStrPresetNameInvalid, entry->GetName());
            continue;
        }
        const wxString path = PresetFilePath(folder, entry->GetName());
        if (entry->Save(path))
            result = 1;
        else
            AskUser(PromptOk | PromptIconError, kStrPresetNotSaved, entry->GetName(), path);
    }
    return result;
}

void PresetList::CopyShippedPresets(const wxString& folder)
{
    const wxString shipped = GetShippedPresetFolder();
    for (const wxString& name : PresetFilesIn(shipped)) {
        // The last argument lets the copy replace a file of the same name in the user's folder;
        // files with other names are left alone.
        if (!wxCopyFile(shipped + name, WithTrailingSeparator(folder) + name, true))
            AskUser(PromptOk | PromptIconError, kStrPresetNotSaved, name, WithTrailingSeparator(folder) + name);
    }
}

bool PresetList::HasBuiltInPresets()
{
    for (int id : {kStrBuiltInPreset1, kStrBuiltInPreset2, kStrBuiltInPreset3, kStrBuiltInPreset4})
        if (!FindByName(LoadResourceString(id)))
            return false;
    return true;
}

int PresetList::LoadAll(int passThrough, bool rebuild)
{
    Clear();
    wxString folder;
    const bool folderExists = GetPresetFolder(&folder, true);
    if (rebuild && folderExists && FolderExists(GetShippedPresetFolder()))
        CopyShippedPresets(folder);
    for (const wxString& name : PresetFilesIn(folder)) {
        // A damaged entry is added all the same, under its file's title, and SaveAll then leaves
        // its file alone.
        auto entry = std::make_unique<PresetEntry>();
        const wxString path = WithTrailingSeparator(folder) + name;
        if (!entry->Load(path))
            AskUser(PromptOk | PromptIconWarning, kStrPresetNotRead, path, entry->GetName());
        Add(std::move(entry));
    }
    // A pass without rebuild ends in a second one when a built-in preset is missing. That pass has
    // rebuild set and so stops here whatever it found, which limits the recursion to one level.
    if (rebuild || HasBuiltInPresets())
        CompareNames();
    else
        LoadAll(passThrough, true);
    return 0;
}
