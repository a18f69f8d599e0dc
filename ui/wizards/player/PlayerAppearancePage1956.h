#pragma once
// The appearance page of a player with its control bar: the table of contents, the
// title, the controls the bar shows and their size, the picture before playing, the
// player's colour and how the player starts.
#include "ui/wizards/player/PlayerAppearancePageBase.h"

class ColourSwatchButton;
class wxChoice;

class PlayerAppearancePage1956 : public PlayerAppearancePageBase {
public:
    explicit PlayerAppearancePage1956(PlayerOptionsSheet& sheet);

    void Activate() override;

private:
    void UpdateEnabling();

    wxCheckBox* m_showTitle = nullptr;
    wxTextCtrl* m_title = nullptr;
    wxChoice* m_buttonSize = nullptr;
    ColourSwatchButton* m_colour = nullptr;
};
