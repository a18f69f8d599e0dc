#pragma once
// Player page of the set-up wizard, for videos: whether a player is packed, its
// options and background colour. The page for screen-codec videos also offers the
// extra file, which is packed only without the player.
#include <array>

#include "ui/wizards/setup/SetupWizardOptions.h"
#include "ui/wizards/setup/SetupWizardPage.h"

class wxCheckBox;
class wxRadioButton;
class wxPanel;

class SetupPlayerPage : public SetupWizardPage {
public:
    SetupPlayerPage(SetupWizard* wizard, bool withExtraFile);

    int NextTemplate() const override;
    int BackTemplate() const override;
    bool LeaveForward() override;
    void OnSetActive() override;

    // The choices as the controls show them.
    SetupPlayerOptions Options() const;

    wxRadioButton* PlayerOffButton() const { return m_playerOff; }
    wxRadioButton* PlayerOnButton() const { return m_playerOn; }
    wxCheckBox* ExtraFileBox() const { return m_extraFile; }
    wxCheckBox* OptionBox(int number) const { return m_options[static_cast<size_t>(number - 1)]; }
    wxPanel* ColourSwatch() const { return m_swatch; }
    void SetColour(uint32_t colour);

private:
    // Options are usable only with the player; option 2 rules out 3 and 4, option 3 rules out 4.
    void ApplyGroupRule();
    void OnPlayerSwitch(wxCommandEvent& event);
    void OnChooseColour(wxCommandEvent& event);

    const bool m_withExtraFile;
    wxRadioButton* m_playerOff;
    wxRadioButton* m_playerOn;
    wxCheckBox* m_extraFile = nullptr;
    std::array<wxCheckBox*, 12> m_options{};
    wxWindow* m_colourButton;
    wxPanel* m_swatch;
    uint32_t m_colour = 0;
};
