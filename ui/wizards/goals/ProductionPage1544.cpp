/*
 * Shows what is about to be produced, lets the user adjust the format options, and runs the
 * production on finish. ShowSummary fills the text either from the preset or from the goal answers
 * and the current settings. EditFormatOptions opens a second wizard on a copy of the settings and
 * takes the copy over only when that wizard ends with OK. OnWizardFinish makes the folder,
 * produces to the path the location page stored, and passes the session or its file names to the
 * page that follows.
 */
#include "ui/wizards/goals/ProductionPage1544.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "document/output/SettingsSummary.h"
#include "platform/files/PathHelpers.h"
#include "production/session/ProductionSession.h"
#include "resources/StringTable.h"
#include "ui/wizards/goals/ProductionPage1849.h"
#include "ui/wizards/productionwizard/ProductionPage425.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/productionwizard/ProductionWizardPages.h"
#include "ui/wizards/core/ProductionPageFlow.h"
#include "ui/wizards/core/ProductionWizardIds.h"
#include "document/output/OutputType.h"
#include "document/settings/SettingsRoles.h"
#include "ui/wizards/SelectionKeepingEdit.h"
#include "ui/wizards/core/GoalRecommendation.h"
#include "ui/wizards/core/GoalRoadIds.h"
#include "ui/wizards/core/GoalRoadTexts.h"

namespace {
constexpr int kFinishTitle = 28526, kFinishSubtitle = 28527;
} // namespace

ProductionPage1544::ProductionPage1544(ProductionWizard* wizard)
    : ProductionWizardPage(wizard, WizardPage::GoalFinish, kFinishTitle, kFinishSubtitle, WizardHelp::GoalFinish)
{
}

void ProductionPage1544::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_summary = new SelectionKeepingEdit(this, IDC_FINISH_SUMMARY, wxTE_MULTILINE | wxTE_READONLY);
    m_summary->SetMinSize(FromDIP(wxSize(-1, 120)));
    top->Add(m_summary, 1, wxEXPAND);
    m_changeOptions = new wxButton(this, IDC_FINISH_CHANGE_OPTIONS, LoadResourceString(GoalRoadText::ChangeOptions));
    top->Add(m_changeOptions, 0, wxTOP, 8);
    SetSizer(top);
    m_changeOptions->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditFormatOptions(); });
}

wxString ProductionPage1544::GoalLines() const
{
    const TailOptionSettings& tail = Settings().tailOptions;
    // Joins the texts of the options that are on, with the separator only between them. With the
    // web and best options on and the small one off, the result is web, separator, best; with none
    // on, it is the text for none.
    auto listed = [](std::initializer_list<std::pair<bool, int>> options) {
        wxString text;
        for (const auto& [on, id] : options)
            if (on)
                text += (text.empty() ? wxString() : LoadResourceString(GoalRoadText::OptionSeparator)) +
                        LoadResourceString(id);
        return text.empty() ? LoadResourceString(GoalRoadText::OptionNone) : text;
    };
    wxString text = GoalText(tail.productionGoal);
    text += "\n" + listed({{tail.goalOption1 != 0, GoalRoadText::OptionWeb},
                           {tail.goalOption3 != 0, GoalRoadText::OptionSmall},
                           {tail.goalOption2 != 0, GoalRoadText::OptionBest}});
    text += "\n" + listed({{tail.goalOption4 != 0, GoalRoadText::OptionSpeech},
                           {tail.goalOption5 != 0, GoalRoadText::OptionStereo}});
    // The level texts must have consecutive ids from Level0. A size level of 3 and an audio level
    // of 1 give the texts Level0 + 3 and Level0 + 1 with a slash between; stored values outside 0
    // to 4 are pulled into that range.
    text += "\n" + LoadResourceString(GoalRoadText::Level0 + std::clamp(tail.sizeLevel, 0, 4)) + " / " +
            LoadResourceString(GoalRoadText::Level0 + std::clamp(tail.audioQualityLevel, 0, 4));
    return text;
}

void ProductionPage1544::OnSetActive()
{
    Sheet().SetWizardButtons(WizardBackFinish);
    // The MPEG-4 output has no options to change, and a preset's are the preset's.
    m_changeOptions->Show(OutputTypeOf(Settings()) != OutputType::Mpeg4 && !Wizard().presetInUse);
    Layout();
    ShowSummary();
}

void ProductionPage1544::ShowSummary()
{
    ProductionWizard& wizard = Wizard();
    wxString text;
    if (wizard.presetInUse) {
        text = wizard.presetSummary;
    } else {
        ProductionSettingsSummary(text, Settings(), wizard.SummaryWritersOfSheet(), Job());
        // The goal lines go in front only now, after the summary call has filled the text; the
        // recommendation, if there is one, closes it.
        text = GoalLines() + "\n\n" + text;
        if (!Settings().tailOptions.recommendationText.empty())
            text += "\n" + Settings().tailOptions.recommendationText;
    }
    // ChangeValue replaces the text without raising a text event, unlike SetValue.
    m_summary->ChangeValue(text);
}

void ProductionPage1544::EditFormatOptions()
{
    ProductionWizard& main = Wizard();
    // The inner wizard holds a pointer to this copy, so the copy is declared first and outlives
    // it. The job, presets, media files and hooks come from the main wizard, so both work on the
    // same production.
    ProductionSettings copy = Settings();
    ProductionWizard options(this, LoadResourceString(WizardText::Caption));
    options.settings = &copy;
    options.exportJob = main.exportJob;
    options.presetList = main.presetList;
    options.hasAnnotations = main.hasAnnotations;
    options.hasMarkedObjects = main.hasMarkedObjects;
    options.mediaFiles = main.mediaFiles;
    options.hooks = main.hooks;
    options.Attach(main.model);
    options.formatPagesFirst = true;
    options.formatPagesFinish = true;
    options.cascadeWindow = true;
    options.produceOption = 0;
    options.presetEditMode = false;
    AddFormatOptionPages(options);
    // The player page's template choice travels in the settings, and back with them.
    if (options.Run(ProductionPageFlow::FormatOptionsStartPage(OutputTypeOf(copy))) != wxID_OK)
        return;
    // Only now do the changes reach the main wizard; any result but OK has returned above and
    // dropped the copy.
    Settings() = copy;
    ShowSummary();
}

WizardSheetPage::FinishAnswer ProductionPage1544::OnWizardFinish()
{
    ProductionWizard& wizard = Wizard();
    ProductionSettings& settings = Settings();
    const wxString path = settings.tailOptions.outputPath;
    wxString folder, name, why;
    SplitFolderAndName(path, &folder, &name);
    // A folder that cannot be made produces nothing.
    if (path.empty() || !CreateFolderPath(folder, &why)) {
        ShowProblemAt(m_summary, FormatResourceString(WizardText::FileFolderNotMade, folder));
        return FinishAnswer::Stay;
    }
    // On the goal road the result and the report are always asked for, while a preset keeps its
    // own choice for both.
    if (!wizard.presetInUse) {
        settings.general.showResult = 1;
        settings.general.batchShowReport = 1;
    }
    std::unique_ptr<ProductionSession> session = wizard.RunProduction(path);
    // No session means there is nothing to show or hand on, so the wizard stays on this page.
    if (!session)
        return FinishAnswer::Stay;
    // Ownership of the session passes to ShowProduction, so it must not be used after this call. A
    // true result keeps the wizard open, a false one closes it.
    if (wizard.presetInUse)
        return ProductionPage425::ShowProduction(wizard, m_summary->GetValue(), path, std::move(session))
                   ? FinishAnswer::Stay
                   : FinishAnswer::Close;
    // If the wizard has no such page, the cast gives null and the wizard simply closes.
    if (auto* handOff = dynamic_cast<ProductionPage1849*>(wizard.FindPageById(WizardPage::GoalHandOff))) {
        // The pages after it name what the production wrote, which is not always one
        // file of the chosen name (a video per chapter).
        handOff->SetTexts(m_summary->GetValue(), session->producedFiles.empty() ? std::vector<wxString>{path}
                                                                                : session->producedFiles);
        // The texts are set before the switch so that the page has them when it becomes active.
        // Stay then keeps the wizard open on the page just chosen.
        wizard.SetActivePage(WizardPage::GoalHandOff);
        return FinishAnswer::Stay;
    }
    return FinishAnswer::Close;
}
