#pragma once
// The main output's video page of the player options: the player output's type, the
// player movie's colours, rate and quality limit, the annotations switch, and the
// background colour of the player.
#include "ui/wizards/player/PlayerVideoPageBase.h"

class ColourSwatchButton;
class wxCheckBox;

class PlayerVideoPage : public PlayerVideoPageBase {
public:
    explicit PlayerVideoPage(PlayerOptionsSheet& sheet);

    void Activate() override;
    bool Leave() override;

private:
    PackageSettings& Package() override;
    OutputFormatRecord& Format() override;
    SectionGroupE8& Stream() override;

    void BuildMovieGroup();
    void BindMovieHandlers();
    // Output type and mode from a radio: type 8, 14 or 9.
    void ChooseType(uint32_t type);
    void EnableMovieControls();
    void ShowStyleMessageOnce();

    wxChoice* m_colourDepth = nullptr;
    wxComboBox* m_movieRate = nullptr;
    wxCheckBox* m_qualityLimitOn = nullptr;
    wxSlider* m_qualityLimit = nullptr;
    wxTextCtrl* m_qualityLimitEdit = nullptr;
    wxCheckBox* m_showAnnotations = nullptr;
    ColourSwatchButton* m_background = nullptr;
    bool m_styleMessageShown = false;
};
