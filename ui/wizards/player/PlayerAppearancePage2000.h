#pragma once
// The appearance page of a player without a control bar: the table of contents, the
// addresses, the playing time, how the player starts and where its controls go.
#include "ui/wizards/player/PlayerAppearancePageBase.h"

class PlayerAppearancePage2000 : public PlayerAppearancePageBase {
public:
    explicit PlayerAppearancePage2000(PlayerOptionsSheet& sheet);

    void Activate() override;

private:
    wxRadioButton* m_controlsOver = nullptr;
    wxRadioButton* m_controlsUnder = nullptr;
};
