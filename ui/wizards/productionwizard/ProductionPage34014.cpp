/*
 * Lists the saved presets followed by a few fixed rows, describes the selected row by size, output
 * type and text, and on Next turns that row into the wizard's next page. Row numbers are worked
 * out from the preset count, so the order in which the list is filled and the class's row
 * functions must agree. Taking a preset points the wizard's settings at the preset's own record;
 * activating the page or pressing Next first undoes that, so the choice starts from the caller's
 * settings. The component row trades the Next button for Finish.
 */
#include "ui/wizards/productionwizard/ProductionPage34014.h"

#include <algorithm>

#include <wx/hyperlink.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "document/output/MarkerListExport.h"
#include "document/assets/PresetList.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "document/output/OutputSize.h"
#include "document/output/SettingsSummary.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/presets/PresetManager.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/GoalRoadFlow.h"
#include "ui/wizards/core/GoalRoadIds.h"
#include "ui/wizards/core/GoalRoadTexts.h"
#include "ui/wizards/core/PlayerContentChecks.h"
#include "ui/wizards/core/PlayerPageIds.h"

namespace {
constexpr int kStartTitle = 28531, kStartSubtitle = 28532, kGoalRow = 28536, kProjectRow = 1586,
              kProjectRowText = 259, kSizeLabel = 28533, kTypeLabel = 28534, kPresetMissing = 274,
              kDirectProduction = 1370, kDirectQuestion = 1484, kManagerRow = 1587, kComponentRow = 1588, kComponentTitle = 1593, kComponentText = 1594;
// Which row the page opens on, as the settings keep it.
constexpr int kStartOnPreset = 1, kStartOnProject = 2;

// The first line of a summary: the output type.
wxString FirstLine(const wxString& text)
{
    return text.BeforeFirst('\n');
}
} // namespace

ProductionPage34014::ProductionPage34014(ProductionWizard* wizard)
    : ProductionWizardPage(wizard, WizardPage::Start, kStartTitle, kStartSubtitle, WizardHelp::Start)
{
}

// Without a preset list the count is 0, which puts the goal row at 0 and the project row at 1.
// Testing a row against this count is also what keeps the list pointer from being used while it is
// null.
int ProductionPage34014::PresetCount() const
{
    return Wizard().presetList ? Wizard().presetList->GetCount() : 0;
}

void ProductionPage34014::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_rows = new wxListBox(this, IDC_START_PRESETS);
    m_rows->SetMinSize(FromDIP(wxSize(-1, 120)));
    top->Add(m_rows, 1, wxEXPAND | wxBOTTOM, 8);
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 4));
    grid->AddGrowableCol(1);
    m_size = new wxStaticText(this, IDC_START_SIZE, wxString());
    m_type = new wxStaticText(this, IDC_START_TYPE, wxString());
    AddGridRow(grid, kSizeLabel, m_size, true);
    AddGridRow(grid, kTypeLabel, m_type, true);
    top->Add(grid, 0, wxEXPAND | wxBOTTOM, 6);
    m_description = new wxStaticText(this, IDC_START_DESCRIPTION, wxString());
    top->Add(m_description, 0, wxEXPAND);
    // The link exists only when the wizard has the hook, which is why ProduceDirectly can call the
    // hook without testing it. Otherwise m_directLink stays null.
    if (Wizard().hooks.produceDirectly) {
        auto* link = new wxHyperlinkCtrl(this, IDC_START_DIRECT, LoadResourceString(kDirectProduction), wxString(),
                                         wxDefaultPosition, wxDefaultSize, wxHL_ALIGN_LEFT | wxNO_BORDER);
        link->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent&) { ProduceDirectly(); });
        top->Add(link, 0, wxTOP, 10);
        m_directLink = link;
    }
    SetSizer(top);
    m_rows->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnRowChosen(m_rows->GetSelection()); });
    m_rows->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { Sheet().PressNext(); });
}

void ProductionPage34014::OnInitDialog()
{
    // Needed before the rows are filled: both FillRows and ComponentRow go by it.
    m_componentPresent = FindRegisteredComponentFolder(nullptr);
    FillRows();
    const TailOptionSettings& tail = Settings().tailOptions;
    // The goal row is the fallback. With 3 presets, a remembered preset index of 5 fails the test
    // below and the page opens on row 3, the goal row. An index of -1 is raised to 0, the first
    // preset or, with no presets, again the goal row.
    int row = GoalRow();
    if (tail.startRow == kStartOnProject)
        row = ProjectRow();
    else if (tail.startRow == kStartOnPreset && Settings().output.format.presetIndex < PresetCount())
        row = std::max(Settings().output.format.presetIndex, 0);
    m_rows->SetSelection(row);
    m_lastSelection = row;
    ShowRow(row);
}

// The order here is the one the row functions count on: with 3 presets, rows 0 to 2 are the
// presets, 3 the goal, 4 the project, 5 the manager and 6 the component. Clearing drops the
// selection, so the caller has to set it again.
void ProductionPage34014::FillRows()
{
    m_rows->Clear();
    for (int i = 0; i < PresetCount(); ++i)
        m_rows->Append(Wizard().presetList->GetAt(i)->GetName());
    m_rows->Append(LoadResourceString(kGoalRow));
    m_rows->Append(LoadResourceString(kProjectRow));
    m_rows->Append(LoadResourceString(kManagerRow));
    if (m_componentPresent)
        m_rows->Append(LoadResourceString(kComponentRow));
}

void ProductionPage34014::OnRowChosen(int row)
{
    if (row == ManagerRow()) {
        // The manager row only opens the manager: the list then shows the presets it
        // left, with the row chosen before selected again.
        if (Wizard().presetList) {
            ShowPresetManager(this, *Wizard().presetList);
            FillRows();
        }
        // The manager may have removed presets, so the old row number is capped. With 5 presets
        // the project row was 6; after 3 are deleted it is 3, and min(6, 3) selects it. The cap
        // also keeps the selection off the manager row. SetSelection raises no list event, so this
        // method is not entered again.
        row = std::min(m_lastSelection, ProjectRow());
        m_rows->SetSelection(row);
    }
    // Only a change between the component row and the others changes the buttons, as
    // setting them moves the focus away from the list.
    const bool wasComponent = m_lastSelection >= 0 && m_lastSelection == ComponentRow();
    // Overwritten only now, as wasComponent had to be read from the old value.
    m_lastSelection = row;
    // ShowRow knows presets and project rows only and would give this row the project's texts, so
    // the row is finished here.
    if (row == ComponentRow()) {
        m_size->SetLabel(LoadResourceString(kComponentTitle));
        m_type->SetLabel(LoadResourceString(kComponentTitle));
        m_description->SetLabel(LoadResourceString(kComponentText));
        m_description->Wrap(std::max(GetClientSize().x, 200));
        Layout();
        Sheet().SetWizardButtons(WizardFinish);
        return;
    }
    if (wasComponent)
        Sheet().SetWizardButtons(WizardNext);
    ShowRow(row);
}

void ProductionPage34014::ShowRow(int row)
{
    const ProjectDimensions& dimensions = Settings().dimensions;
    if (row >= 0 && row < PresetCount()) {
        PresetEntry& preset = *Wizard().presetList->GetAt(row);
        const FrameSize size = PresetFrameSize(preset.Settings().output.format);
        // With either side unknown the label is left empty rather than showing a size with a zero
        // in it.
        m_size->SetLabel(size.width > 0 && size.height > 0
                             ? FormatResourceString(GoalRoadText::SizeIs, size.width, size.height)
                             : wxString());
        wxString summary;
        // The summary covers the whole settings; the type label has room for its first line alone.
        ProductionSettingsSummary(summary, preset.Settings(), Wizard().SummaryWritersOfSheet(), Job());
        m_type->SetLabel(FirstLine(summary));
        m_description->SetLabel(preset.GetDescription());
    } else {
        m_size->SetLabel(dimensions.width > 0 && dimensions.height > 0
                             ? FormatResourceString(GoalRoadText::SizeIs, static_cast<int>(dimensions.width),
                                                    static_cast<int>(dimensions.height))
                             : wxString());
        m_type->SetLabel(LoadResourceString(row == GoalRow() ? kGoalRow : kProjectRow));
        m_description->SetLabel(LoadResourceString(kProjectRowText));
    }
    // Wrap breaks the label's current text into lines, so it has to follow each change of text.
    // The lower limit of 200 keeps the lines readable when the page's client area is narrower than
    // that.
    m_description->Wrap(std::max(GetClientSize().x, 200));
    Layout();
}

void ProductionPage34014::OnSetActive()
{
    // The user may be coming back from the preset's pages, with the wizard still working on the
    // preset's settings.
    Wizard().EndPresetUse();
    const int row = m_rows->GetSelection();
    Sheet().SetWizardButtons(row >= 0 && row == ComponentRow() ? WizardFinish : WizardNext);
}

// Makes the preset's own settings the wizard's working settings, not a copy of them: what later
// pages change is changed in the preset. A false return leaves the wizard's settings as they were.
bool ProductionPage34014::StartPresetMode(int index)
{
    ProductionWizard& wizard = Wizard();
    PresetEntry* preset = index >= 0 && index < PresetCount() ? wizard.presetList->GetAt(index) : nullptr;
    if (!preset) {
        GetUserPrompt().Ask(LoadResourceString(kPresetMissing), PromptOk | PromptIconWarning);
        return false;
    }
    ProductionSettings& caller = *wizard.settings;
    // Recorded in the caller's settings before the switch, since OnInitDialog reads them there to
    // open on the same preset next time.
    caller.output.format.presetIndex = index;
    caller.tailOptions.startRow = kStartOnPreset;
    ProductionSettings& own = preset->Settings();
    // Folder and range belong to the production at hand, so they are carried into the preset. This
    // comes before presetCopy is taken, so a cancel puts the preset back with these values already
    // in it.
    own.general.workFolder = caller.general.workFolder;
    own.general.rangeStart = caller.general.rangeStart;
    own.general.rangeEnd = caller.general.rangeEnd;
    wizard.presetInUse = true;
    ProductionSettingsSummary(wizard.presetSummary, own, wizard.SummaryWritersOfSheet(), Job());
    // The old pointer must be kept before settings is redirected, as EndPresetUse has nothing else
    // to return to. presetCopy is what Run writes back into the preset on cancel.
    wizard.callerSettings = wizard.settings;
    wizard.settings = &own;
    wizard.presetCopy = own;
    return true;
}

void ProductionPage34014::ProduceDirectly()
{
    ProductionWizard& wizard = Wizard();
    // Asked only when the project has annotations or marked objects; an answer other than Yes
    // leaves the wizard as it was.
    if ((wizard.hasAnnotations || wizard.hasMarkedObjects) &&
        GetUserPrompt().Ask(FormatResourceString(kDirectQuestion, wizard.outputName, wizard.outputName),
                            PromptYesNo | PromptIconQuestion) != AnswerYes)
        return;
    // The hook gets the wizard itself, so the caller's settings have to be in place before it is
    // called.
    wizard.EndPresetUse();
    // The progress runs over the sheet; a production ends the wizard, a failure keeps it.
    if (wizard.hooks.produceDirectly(&wizard))
        wizard.EndModal(wxID_OK);
}

FrameSize ProductionPage34014::PresetFrameSize(const OutputFormatRecord& format) const
{
    FrameSize size;
    ComputeOutputSize(format, Job(), &size.width, &size.height);
    return size;
}

bool ProductionPage34014::AnnotationsFit(FrameSize size) const
{
    // A size not known yet is checked once the player's size is chosen.
    if (!Wizard().hasAnnotations || size.width <= 0 || size.height <= 0 || FitsAnnotations(size))
        return true;
    GetUserPrompt().Ask(FormatResourceString(PlayerPageText::TooSmallForAnnotations, kAnnotationMinimumSize.width,
                                             kAnnotationMinimumSize.height),
                        PromptOk | PromptIconWarning);
    return false;
}

int ProductionPage34014::OnWizardNext()
{
    ProductionWizard& wizard = Wizard();
    // Must come before the reference below is taken, or the reference would be bound to the
    // settings of a preset still in use.
    wizard.EndPresetUse();
    ProductionSettings& settings = Settings();
    settings.tailOptions.presetChoiceFlag = 0;
    const int row = m_rows->GetSelection();
    if (row >= 0 && row < PresetCount()) {
        const ProductionSettings& preset = Wizard().presetList->GetAt(row)->Settings();
        const OutputFormatRecord& format = preset.output.format;
        // Checked before preset mode starts, so that a refused preset leaves the wizard's settings
        // alone. Output types without a player skip the check.
        if (IsPlayerOutputType(format.outputType) && !AnnotationsFit(PresetFrameSize(format)))
            return WizardPage::Stay;
        return StartPresetMode(row) ? WizardPage::GoalLocation : WizardPage::Stay;
    }
    const ProjectDimensions& dimensions = settings.dimensions;
    // The other roads start from the project's size. Dimensions of 0 x 0 count as not known yet
    // and pass.
    if (!AnnotationsFit({static_cast<int>(dimensions.width), static_cast<int>(dimensions.height)}))
        return WizardPage::Stay;
    settings.general.layoutFlagB = 0;
    if (row == GoalRow()) {
        // 0 is neither of the remembered start rows, so the page opens on the goal row next time.
        settings.tailOptions.startRow = 0;
        return WizardPage::GoalChoice;
    }
    settings.tailOptions.startRow = kStartOnProject;
    settings.tailOptions.productionGoal = GoalRoadFlow::GoalNone;
    return WizardPage::OutputType;
}
