/*
 * Builds the wizard from its pages and keeps what they share: the batch, the presets, the settings
 * and the caller's hooks. The preset pages call CheckPresetsOfFiles before they lead on to the
 * output page. It pairs the files with their presets, leaves the judging to CheckFilePresets and
 * shows the resulting messages as prompts.
 */
#include "ui/wizards/filelist/FileListWizard.h"

#include "document/assets/PresetList.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/filelist/FileListBatch.h"
#include "ui/wizards/filelist/FileListWizardPage428.h"
#include "ui/wizards/filelist/FileListWizardPage429.h"
#include "ui/wizards/filelist/FileListWizardPage430.h"
#include "ui/wizards/filelist/FileListWizardPage444.h"
#include "ui/wizards/presets/PresetManager.h"
#include "ui/wizards/core/FilePresetChecks.h"

namespace {
constexpr int kStrFileListCaption = 502;
} // namespace

// The batch, presets and settings are held by reference, so they must outlive the wizard; the
// hooks are moved into it.
FileListWizard::FileListWizard(wxWindow* parent, FileListBatch& batch, PresetList& presets,
                               ProductionSettings& settings, FileListWizardHooks hooks)
    : WizardSheetBase(parent, LoadResourceString(kStrFileListCaption)),
      m_batch(batch),
      m_presets(presets),
      m_settings(settings),
      m_hooks(std::move(hooks))
{
    AddPage(new FileListWizardPage429(this));
    AddPage(new FileListWizardPage428(this));
    AddPage(new FileListWizardPage430(this));
    AddPage(new FileListWizardPage444(this));
}

// A name's position equals its index in the preset list; the preset page relies on this when it
// uses a result of FindIndexByName on the vector.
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

bool FileListWizard::CheckPresetsOfFiles(bool perFile) const
{
    std::vector<PresetCheckFile> files;
    for (int index = 0; index < m_batch.GetFileCount(); ++index) {
        const ExportFileInfo info = m_batch.GetFileInfo(index);
        const wxString name = perFile ? m_batch.PerFilePreset(index) : m_batch.PresetName();
        // A preset that is gone gives null settings, while its name still goes along to the check.
        const PresetEntry* preset = m_presets.FindByName(name);
        files.push_back({info.path, name, preset ? &preset->Settings() : nullptr, info.marked});
    }
    PresetCheckServices services;
    // Calling an empty std::function would throw, so a hook that was not supplied yields an empty
    // optional.
    services.hasSound = [this](const wxString& path) {
        return m_hooks.hasSound ? m_hooks.hasSound(path) : std::optional<bool>();
    };
    services.fileExists = [](const wxString& path) { return FileExists(path); };
    services.movieWriterProblem = [this] {
        return m_hooks.movieWriterProblem ? m_hooks.movieWriterProblem() : std::optional<wxString>();
    };
    // A plain message ends the check with false at once; a question lets the loop go on only after
    // a Yes.
    for (const PresetCheckMessage& message : CheckFilePresets(files, perFile, services)) {
        if (!message.question) {
            GetUserPrompt().Ask(message.text, PromptOk | PromptIconWarning);
            return false;
        }
        if (GetUserPrompt().Ask(message.text, PromptYesNo | PromptIconQuestion) != AnswerYes)
            return false;
    }
    return true;
}
