/*
 * Lets the user choose between running without the player and running with it, together with
 * twelve options and a background colour. The controls are filled from the working copy's flags on
 * construction and written back in LeaveForward, while Options reads them live for the finish
 * page. ApplyGroupRule keeps the enabling in step with the radio buttons and check boxes. One
 * class serves two templates, and m_extraFile is used only in the one with the extra file, hence
 * the null checks.
 */
#include "ui/wizards/setup/SetupPlayerPage.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "resources/StringTable.h"
#include "ui/wizards/setup/SetupWizard.h"
#include "ui/wizards/setup/SetupWizardIds.h"

namespace {

// The custom colours of the program's colour dialogs, kept while it runs.
wxColourData& SharedColourData()
{
    // Built on the first call, not during static initialisation, and shared by later dialogs.
    static wxColourData data;
    return data;
}

} // namespace

SetupPlayerPage::SetupPlayerPage(SetupWizard* wizard, bool withExtraFile)
    : SetupWizardPage(wizard, withExtraFile ? IDD_SETUP_PLAYER_EXTRA : IDD_SETUP_PLAYER),
      m_withExtraFile(withExtraFile)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_playerOff = new wxRadioButton(this, IDC_SETUP_PLAYER_OFF, LoadResourceString(IDS_SETUP_PAGE_PLAYER_OFF),
                                    wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    sizer->Add(m_playerOff, 0, wxBOTTOM, 4);
    if (withExtraFile) {
        m_extraFile = new wxCheckBox(this, IDC_SETUP_EXTRA_FILE, LoadResourceString(IDS_SETUP_PAGE_EXTRA_FILE));
        sizer->Add(m_extraFile, 0, wxLEFT | wxBOTTOM, 16);
    }
    m_playerOn = new wxRadioButton(this, IDC_SETUP_PLAYER_ON, LoadResourceString(IDS_SETUP_PAGE_PLAYER_ON));
    sizer->Add(m_playerOn, 0, wxBOTTOM, 4);
    auto* grid = new wxFlexGridSizer(2, 4, 16);
    for (int number = 1; number <= 12; ++number) {
        // Options count from 1 but the arrays from 0. The string ids must be consecutive and in
        // the same order as SetupPlayerOptionControls, or a box would carry another option's
        // label.
        auto* box = new wxCheckBox(this, SetupPlayerOptionControls[number - 1],
                                   LoadResourceString(IDS_SETUP_PLAYER_OPTION_FIRST + number - 1));
        m_options[static_cast<size_t>(number - 1)] = box;
        grid->Add(box);
    }
    sizer->Add(grid, 0, wxLEFT | wxBOTTOM, 16);
    auto* colourRow = new wxBoxSizer(wxHORIZONTAL);
    m_colourButton = new wxButton(this, IDC_SETUP_COLOUR_BUTTON, LoadResourceString(IDS_SETUP_PAGE_COLOUR));
    m_swatch = new wxPanel(this, IDC_SETUP_COLOUR_SWATCH, wxDefaultPosition, wxSize(32, 20), wxBORDER_SIMPLE);
    colourRow->Add(m_colourButton, 0, wxRIGHT, 8);
    colourRow->Add(m_swatch, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(colourRow, 0, wxLEFT, 16);
    SetSizerAndFit(sizer);

    SetupWizardOptions options(wizard->WorkingCopy().flagSet);
    const SetupPlayerOptions player = options.Player();
    for (int number = 1; number <= 12; ++number)
        OptionBox(number)->SetValue(player.On(number));
    if (m_extraFile)
        m_extraFile->SetValue(options.AddExtraFile() != 0);
    (player.usePlayer ? m_playerOn : m_playerOff)->SetValue(true);
    SetColour(player.colour);

    Bind(wxEVT_RADIOBUTTON, &SetupPlayerPage::OnPlayerSwitch, this);
    // Bound without an id, so it covers the option boxes and the extra file box alike.
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ApplyGroupRule(); });
    Bind(wxEVT_BUTTON, &SetupPlayerPage::OnChooseColour, this, IDC_SETUP_COLOUR_BUTTON);
}

int SetupPlayerPage::NextTemplate() const
{
    return IDD_SETUP_FINISH;
}

int SetupPlayerPage::BackTemplate() const
{
    return IDD_SETUP_SOURCE;
}

void SetupPlayerPage::OnSetActive()
{
    ApplyGroupRule();
}

// Disabled boxes are reported as ticked if they are; BuildPlayerOptionsText settles conflicts by
// its own precedence.
SetupPlayerOptions SetupPlayerPage::Options() const
{
    SetupPlayerOptions player;
    player.usePlayer = m_playerOn->GetValue();
    for (int number = 1; number <= 12; ++number)
        player.option[static_cast<size_t>(number - 1)] = OptionBox(number)->GetValue();
    player.colour = m_colour;
    return player;
}

void SetupPlayerPage::SetColour(uint32_t colour)
{
    m_colour = colour;
    // Colours are packed with red lowest: 0x3264C8 shows as red 200, green 100, blue 50.
    m_swatch->SetBackgroundColour(wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    m_swatch->Refresh();
}

void SetupPlayerPage::ApplyGroupRule()
{
    const bool player = m_playerOn->GetValue();
    if (m_extraFile)
        m_extraFile->Enable(!player);
    // All boxes are set first and 3 and 4 narrowed afterwards; the other way round, this loop
    // would undo the narrowing. With 2 ticked both are disabled, and with only 3 ticked just 4 is.
    // Ticks stay as they were.
    for (wxCheckBox* box : m_options)
        box->Enable(player);
    OptionBox(3)->Enable(player && !OptionBox(2)->GetValue());
    OptionBox(4)->Enable(player && !OptionBox(2)->GetValue() && !OptionBox(3)->GetValue());
    m_colourButton->Enable(player);
    m_swatch->Enable(player);
}

void SetupPlayerPage::OnPlayerSwitch(wxCommandEvent&)
{
    ApplyGroupRule();
}

void SetupPlayerPage::OnChooseColour(wxCommandEvent&)
{
    wxColourData& data = SharedColourData();
    // The shared data may still hold a colour from another use, so the dialog is started on this
    // page's own.
    data.SetColour(m_swatch->GetBackgroundColour());
    wxColourDialog dialog(this, &data);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The dialog works on its own copy, so its custom colours are kept only by copying the data
    // back, which a cancel skips.
    data = dialog.GetColourData();
    const wxColour chosen = data.GetColour();
    SetColour(static_cast<uint32_t>(chosen.Red()) | static_cast<uint32_t>(chosen.Green()) << 8 |
              static_cast<uint32_t>(chosen.Blue()) << 16);
}

bool SetupPlayerPage::LeaveForward()
{
    SetupWizardOptions options(Wizard().WorkingCopy().flagSet);
    options.SetPlayer(Options());
    // Without the box the stored flag is left alone, so the plain player page cannot clear a
    // choice made on the other one.
    if (m_extraFile)
        options.AddExtraFile() = m_extraFile->GetValue() ? 1 : 0;
    return true;
}
