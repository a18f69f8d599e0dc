#pragma once
// The appearance page of a template with its own annotation page: the picture before
// playing, the browser window, the playing time, the title, the package stream, how
// the video loads and starts, and the start text and its place.
#include "ui/wizards/player/PlayerAppearancePageBase.h"

class wxChoice;
class wxSizer;

class PlayerAppearancePage3116 : public PlayerAppearancePageBase {
public:
    explicit PlayerAppearancePage3116(PlayerOptionsSheet& sheet);

    void Activate() override;

private:
    // choice1876 and option2388 from a start radio.
    void ChooseStart(int choice, bool byViewer);
    // The controls that follow the start radios and the preload check.
    void RefreshDependents();
    void ShowPackageStreamCheck();
    // The start time edit: its text read into the settings (0, with a hint, when it is
    // no time), and the settings' time shown.
    void StoreStartTime();
    void ShowStartTime();
    // A button that opens Dialog over the settings.
    template <typename Dialog>
    void AddLooksButton(wxSizer* row, int id, int textId);

    wxCheckBox* m_packageStream = nullptr;
    wxCheckBox* m_preload = nullptr;
    wxCheckBox* m_autoPlay = nullptr;
    wxCheckBox* m_loop = nullptr;
    wxCheckBox* m_ownAddresses = nullptr;
    wxRadioButton* m_atOnce = nullptr;
    wxRadioButton* m_atTime = nullptr;
    wxRadioButton* m_withText = nullptr;
    wxRadioButton* m_byViewer = nullptr;
    wxTextCtrl* m_startText = nullptr;
    wxTextCtrl* m_startTime = nullptr;
    wxChoice* m_textPlace = nullptr;
};
