/*
 * Assembles the file list wizard from four pages around a batch, a preset list, settings and hooks
 * supplied by the caller. The pages receive the wizard itself, and through it can list the preset
 * names or open the preset manager.
 */
#include "ui/wizards/FileListWizard.h"

#include "document/PresetList.h"
#include "resources/StringTable.h"
#include "ui/wizards/FileListWizardPage428.h"
#include "ui/wizards/FileListWizardPage429.h"
#include "ui/wizards/FileListWizardPage430.h"
#include "ui/wizards/FileListWizardPage444.h"
#include "ui/wizards/PresetManager.h"

namespace {
constexpr int kStrFileListCaption = 502;
} // namespace

FileListWizard::FileListWizard(wxWindow* parent, FileListBatch& batch, PresetList& presets,
                               ProductionSettings& settings, FileListWizardHooks hooks)
    : WizardSheetBase(parent, LoadResourceString(kStrFileListCaption)),
      m_batch(batch),
      m_presets(presets),
      m_settings(settings),
      m_hooks(std::move(hooks))
{
    // The pages are added in the order 429, 428, 430, 444, which is not the order of their
    // numbers.
    AddPage(new FileListWizardPage429(this));
    AddPage(new FileListWizardPage428(this));
    AddPage(new FileListWizardPage430(this));
    AddPage(new FileListWizardPage444(this));
}

// A name's position equals its preset's index. The result is a snapshot, so it must be fetched
// again after ManagePresets has changed the list.
std::vector<wxString> FileListWizard::PresetNames() const
{
    std::vector<wxString> names;
    for (int index = 0; index < m_presets.GetCount(); ++index)
        names.push_back(m_presets.GetAt(index)->GetName());
    return names;
}

int FileListWizard::ManagePresets(wxWindow* parent, int current)
{
    return ShowPresetManager(parent, m_presets, current);
}
