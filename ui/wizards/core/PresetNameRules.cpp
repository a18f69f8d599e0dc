/*
 * Checks preset names, finds a free default name and stores settings under a name. StoreAsPreset
 * ties these together with the preset list: a name already in the list leads to a question and an
 * overwrite, a new one goes through CheckPresetName before an entry is made. Either way the list
 * is changed first and saved as a whole afterwards.
 */
#include "ui/wizards/core/PresetNameRules.h"

#include <memory>

#include "document/assets/PresetFolders.h"
#include "document/assets/PresetEntry.h"
#include "document/assets/PresetList.h"
#include "document/settings/ProductionSettings.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/OutputFileChecks.h"
#include "ui/wizards/core/PresetWizardIds.h"

PresetNameCheck CheckPresetName(const wxString& name, const PresetList& presets, int ownIndex)
{
    using Verdict = PresetNameCheck::Verdict;
    // Trim changes the string it is called on, so it works on a copy. The later checks see the
    // name with its outer blanks.
    if (wxString(name).Trim().Trim(false).empty())
        return {Verdict::Blank, LoadResourceString(PresetText::NameBlank)};
    // The file's name is the preset's name with the preset extension.
    const wxString fileName = name + "." + kPresetExtension;
    // Either check can refuse. Only the output-name check has a message to append, so a refusal by
    // IsValidPresetName alone shows just the general text.
    if (const auto problem = CheckOutputName(fileName); problem || !IsValidPresetName(name))
        return {Verdict::NotAFileName,
                LoadResourceString(PresetText::NameNotAFileName) + (problem ? problem->message : wxString())};
    // Passing ownIndex lets a preset keep its own name while it is edited. The reserved name is
    // compared without regard to case.
    if (presets.NameUsedElsewhere(name, ownIndex) ||
        name.CmpNoCase(LoadResourceString(PresetText::ReservedName)) == 0)
        return {Verdict::Taken, FormatResourceString(PresetText::NameTaken, name)};
    return {};
}

wxString DefaultPresetName(const PresetList& presets)
{
    const wxString base = LoadResourceString(PresetText::DefaultName);
    if (presets.FindIndexByName(base) < 0)
        return base;
    // Counting up needs no parsing of the taken names, whatever their length.
    for (long number = 2;; ++number) {
        // The plain name counts as number one, so the series goes on with 2. With the plain name
        // and number 2 taken, the answer is number 3.
        const wxString name = wxString::Format("%s %ld", base, number);
        if (presets.FindIndexByName(name) < 0)
            return name;
    }
}

bool StoreAsPreset(PresetList& presets, const wxString& name, const wxString& description,
                   const ProductionSettings& settings, UserPrompt& prompt)
{
    // An existing name must not reach CheckPresetName, which would refuse it as taken.
    if (PresetEntry* existing = presets.FindByName(name)) {
        // Anything but a yes leaves the stored preset untouched.
        if (prompt.Ask(FormatResourceString(PresetText::ReplaceQuestion, name), PromptYesNo | PromptIconWarning) !=
            AnswerYes)
            return false;
        existing->SetDescription(description);
        existing->Settings() = settings;
    } else {
        // The name becomes the preset's file name.
        const PresetNameCheck check = CheckPresetName(name, presets, -1);
        // -1 stands for no preset of its own, so a clash with any entry of the list counts.
        if (check.verdict != PresetNameCheck::Verdict::Accepted) {
            prompt.Ask(check.message, PromptOk | PromptIconWarning);
            return false;
        }
        // The entry is filled in completely before the list takes ownership of it.
        auto entry = std::make_unique<PresetEntry>();
        entry->SetName(name);
        entry->SetDescription(description);
        entry->Settings() = settings;
        presets.Add(std::move(entry));
    }
    return Succeeded(presets.SaveAll());
}
