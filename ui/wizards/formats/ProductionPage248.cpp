/*
 * Edits the GIF export fields of optionsA and keeps the page's summary in step with them. The
 * colour list, radio buttons and check boxes call Commit on each change, which reads all the
 * controls again. Text typed into the frame rate or key interval field raises no handler here and
 * is picked up by the next Commit. Commit refuses to work until OnInitDialog has filled the
 * controls and set m_initialised.
 */
#include "ui/wizards/formats/ProductionPage248.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/formats/FrameRateCombo.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/FrameRateText.h"
#include "ui/wizards/core/ProductionWizardIds.h"
#include "ui/wizards/core/SummaryLines.h"
#include "ui/wizards/core/WizardSummaryWriters.h"

ProductionPage248::ProductionPage248(ProductionWizard* wizard)
    : ProduceWizardPage(wizard, WizardPage::FrameExport, WizardText::GifTitle, WizardText::GifSubtitle,
                        WizardHelp::FrameExport)
{
}

void ProductionPage248::CreateControls()
{
    wxBoxSizer* own = CreateFrame(true);
    m_colours = new wxChoice(this, IDC_COLOUR_CHOICE);
    m_colours->Append(LoadResourceString(WizardText::ColourDefault));
    // Row 0 is the default, so formats 2 to 8 land on rows 1 to 7. UpdateControls and Commit rely
    // on this offset of one.
    for (uint32_t format = 2; format <= 8; ++format)
        m_colours->Append(GifColourFormatName(format));
    m_frameRate = CreateFrameRateCombo(this, FrameRateRows());
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    AddGridRow(grid, WizardText::ColoursLabel, m_colours);
    AddGridRow(grid, WizardText::FrameRateLabel, m_frameRate);
    own->Add(grid, 0, wxBOTTOM, 8);
    // Each wxRB_GROUP starts a group of its own, here for the key frames and further down for
    // looping. Without the second one, choosing a loop mode would clear the key frame choice.
    m_keyAuto = new wxRadioButton(this, IDC_GIF_KEY_AUTO, LoadResourceString(WizardText::GifKeyAuto),
                                  wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_keyEvery = new wxRadioButton(this, IDC_GIF_KEY_EVERY, LoadResourceString(WizardText::GifKeyEvery));
    m_keyInterval = new wxTextCtrl(this, IDC_GIF_KEY_INTERVAL, wxString(), wxDefaultPosition, FromDIP(wxSize(60, -1)));
    auto* keyRow = new wxBoxSizer(wxHORIZONTAL);
    keyRow->Add(m_keyAuto, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    keyRow->Add(m_keyEvery, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    keyRow->Add(m_keyInterval, 0, wxALIGN_CENTER_VERTICAL);
    own->Add(keyRow, 0, wxBOTTOM, 6);
    m_loop = new wxRadioButton(this, IDC_GIF_LOOP, LoadResourceString(WizardText::GifLoop), wxDefaultPosition,
                               wxDefaultSize, wxRB_GROUP);
    m_once = new wxRadioButton(this, IDC_GIF_ONCE, LoadResourceString(WizardText::GifOnce));
    auto* loopRow = new wxBoxSizer(wxHORIZONTAL);
    loopRow->Add(m_loop, 0, wxRIGHT, 12);
    loopRow->Add(m_once);
    own->Add(loopRow, 0, wxBOTTOM, 6);
    m_option349 = new wxCheckBox(this, IDC_GIF_OPTION349, LoadResourceString(WizardText::GifOption349));
    m_option350 = new wxCheckBox(this, IDC_GIF_OPTION350, LoadResourceString(WizardText::GifOption350));
    own->Add(m_option349, 0, wxBOTTOM, 4);
    own->Add(m_option350);

    // Runs when a row is picked from the list. The rate comes from the row table, not from the
    // text, and the other fields are not stored.
    m_frameRate->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        Settings().optionsA.frameExportRate.Assign(
            static_cast<uint32_t>(RateOfRow(FrameRateRows(), m_frameRate->GetSelection())));
        RefreshSummary();
    });
    // ChangeValue sends no text event. The 1 is only a starting value for a later switch to the
    // interval button; Commit stores 0 here because m_keyAuto is set.
    m_keyAuto->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_keyInterval->Disable();
        m_keyInterval->ChangeValue("1");
        Commit();
    });
    // After automatic mode the field holds 1, so that is the interval stored until the user types
    // another and it is committed.
    m_keyEvery->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_keyInterval->Enable();
        Commit();
    });
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_loop, m_once})
        window->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Commit(); });
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_option349, m_option350})
        window->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Commit(); });
    m_colours->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Commit(); });
}

void ProductionPage248::OnInitDialog()
{
    InitPage();
    // Set last, so that a Commit during InitPage cannot write half-filled controls back to the
    // settings.
    m_initialised = true;
}

void ProductionPage248::UpdateControls()
{
    ProduceWizardPage::UpdateControls();
    const OptionSettingsA& gif = Settings().optionsA;
    const bool custom = CustomSettingsUsed();
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_colours, m_frameRate, m_keyAuto, m_keyEvery,
                                                             m_keyInterval, m_loop, m_once, m_option349, m_option350})
        window->Enable(custom);
    const uint32_t format = gif.frameExportColourFormat;
    // Format 5 selects row 4, and Commit turns row 4 back into 5. Formats outside 2 to 8, such as
    // 0 or 9, select the default row, which Commit stores as 0.
    m_colours->SetSelection(format >= 2 && format <= 8 ? static_cast<int>(format) - 1 : 0);
    ShowFrameRate(m_frameRate, FrameRateRows(), WholeRate(gif.frameExportRate));
    m_keyInterval->ChangeValue(wxString::Format("%u", gif.frameExportKeyInterval));
    m_keyAuto->SetValue(gif.frameExportKeyInterval == 0);
    m_keyEvery->SetValue(gif.frameExportKeyInterval != 0);
    // An interval of 0 means automatic key frames. This has to come after the loop that enables
    // the controls, which would otherwise leave the interval field open for typing.
    if (gif.frameExportKeyInterval == 0) {
        m_keyInterval->Disable();
        m_keyInterval->ChangeValue("1");
    }
    m_loop->SetValue(gif.frameExportOption347 != 0);
    m_once->SetValue(gif.frameExportOption347 == 0);
    m_option349->SetValue(gif.frameExportOption349 != 0);
    m_option350->SetValue(gif.frameExportOption350 != 0);
    RefreshSummary();
}

// Returns false, with nothing stored, while the page is still being set up.
bool ProductionPage248::Commit()
{
    if (!m_initialised)
        return false;
    OptionSettingsA& gif = Settings().optionsA;
    const int row = m_colours->GetSelection();
    gif.frameExportColourFormat = row >= 1 && row <= 7 ? static_cast<uint32_t>(row + 1) : 0;
    gif.frameExportRate.Assign(ReadFrameRateField(m_frameRate));
    // If the number read from the field is 0, the stored value is the same as for automatic, and
    // UpdateControls will show it that way.
    gif.frameExportKeyInterval = m_keyAuto->GetValue() ? 0 : LeadingNumber(m_keyInterval->GetValue());
    // One flag holds the whole loop choice: 1 for m_loop and 0 otherwise, so m_once need not be
    // read.
    gif.frameExportOption347 = m_loop->GetValue() ? 1 : 0;
    gif.frameExportOption349 = m_option349->GetValue() ? 1 : 0;
    gif.frameExportOption350 = m_option350->GetValue() ? 1 : 0;
    // Comes after the assignments, so that the summary is drawn from the new values.
    RefreshSummary();
    StoreSliderPositions();
    return true;
}

bool ProductionPage248::OnKillActive()
{
    return CommitShowingRate(m_frameRate, Settings().optionsA.frameExportRate);
}
