/*
 * Lets the user pick an audio row and keeps the output's compressed audio format in step with it.
 * A change in the choice control goes straight to Commit, which stores the row and rebuilds the
 * format; FillAudioRows works the other way, from the settings to the control. Commit refuses to
 * write until OnInitDialog has set m_initialised.
 */
#include "ui/wizards/formats/ProductionPage3082.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "document/settings/AudioRowTable.h"
#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/ProductionWizardIds.h"

ProductionPage3082::ProductionPage3082(ProductionWizard* wizard)
    : ProduceWizardPage(wizard, WizardPage::AudioOnly, WizardText::AudioOnlyTitle, WizardText::AudioOnlySubtitle,
                        WizardHelp::AudioOnly)
{
}

void ProductionPage3082::CreateControls()
{
    wxBoxSizer* own = CreateFrame(true);
    m_audioRow = new wxChoice(this, IDC_EXTRA_AUDIO_ROW);
    own->Add(LabelledRow(WizardText::AudioRowLabel, m_audioRow));
    m_audioRow->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Commit(); });
}

void ProductionPage3082::OnInitDialog()
{
    InitPage();
    m_initialised = true;
}

void ProductionPage3082::FillAudioRows()
{
    OutputSettings& output = Settings().output;
    output.compressedFormat = BuildExtraAudioFormat(output.extraAudioRow);
    m_audioRow->Clear();
    for (int row = 0; row < kAudioRowCount; ++row)
        m_audioRow->Append(AudioRowName(row));
    // The selection is held to the table's rows, so a stored row of -1 selects row 0 and one past
    // the end selects the last.
    m_audioRow->SetSelection(std::clamp(output.extraAudioRow, 0, kAudioRowCount - 1));
}

void ProductionPage3082::UpdateControls()
{
    ProduceWizardPage::UpdateControls();
    m_audioRow->Enable(CustomSettingsUsed());
    if (Job()) {
        FillAudioRows();
        RefreshSummary();
    }
}

void ProductionPage3082::OnSetActive()
{
    // Finish is offered when no job exists, a preset is being edited or the format pages end the
    // wizard; otherwise Next leads on.
    Sheet().SetWizardButtons(!Job() || Wizard().presetEditMode || Wizard().formatPagesFinish ? WizardBackFinish
                                                                                           : WizardBackNext);
    OutputListSettings& list = Settings().outputList;
    list.outputListOption1487 = 0;
    list.companionRequested = 0;
    list.outputInOwnFolder = 0;
    FillAudioRows();
    RefreshSummary();
}

bool ProductionPage3082::Commit()
{
    if (!m_initialised)
        return false;
    OutputSettings& output = Settings().output;
    // GetSelection gives -1 when nothing is selected, which is stored as row 0.
    output.extraAudioRow = std::max(m_audioRow->GetSelection(), 0);
    output.compressedFormat = BuildExtraAudioFormat(output.extraAudioRow);
    RefreshSummary();
    return true;
}
