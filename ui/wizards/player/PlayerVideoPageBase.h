#pragma once
// What the main and the companion video pages share: the choice of the player
// output's type and the encoder settings of the streamed and the MPEG-4 video, over
// the main or the companion part of the settings. One group of settings is shown at
// a time, the one of the chosen type (mode 1 the player movie, 2 MPEG-4, 0 streamed).
#include "ui/wizards/player/PlayerOptionsPage.h"

struct CodecSettings;
class OutputFormatRecord;
class PackageSettings;
class SectionGroupE8;
class wxChoice;
class wxComboBox;
class wxRadioButton;
class wxSlider;
class wxSpinCtrl;
class wxStaticBoxSizer;
class wxStaticText;

class PlayerVideoPageBase : public PlayerOptionsPage {
public:
    explicit PlayerVideoPageBase(PlayerOptionsSheet& sheet);

    static constexpr int kMovieMode = 1, kMpeg4Mode = 2, kStreamedMode = 0, kNoMode = 3;
    static int ModeOfType(uint32_t type) { return type == 8 ? kMovieMode : type == 9 ? kStreamedMode : kMpeg4Mode; }
    int Mode() const { return m_mode; }
    bool Leave() override;

protected:
    virtual PackageSettings& Package() = 0;
    virtual OutputFormatRecord& Format() = 0;
    virtual SectionGroupE8& Stream() = 0;

    // Builds the type choice, the movie group (filled by the page) and the streamed
    // and MPEG-4 groups into the page; what follows the groups is the page's own.
    void BuildControls(wxBoxSizer* page, int movieGroupTitle);
    // Shows the group of mode.
    void SetMode(int mode);
    // Enables the controls of mode's group only.
    void EnableGroups(int mode);
    // The streamed and MPEG-4 groups take the settings.
    void RefreshGroups();
    void CheckTypeRadio(uint32_t type);

    wxStaticBoxSizer* m_movieBox = nullptr;
    wxRadioButton* m_typeMovie = nullptr;
    wxRadioButton* m_typeMpeg4 = nullptr;
    wxRadioButton* m_typeStreamed = nullptr;

private:
    wxStaticBoxSizer* BuildStreamedGroup();
    wxStaticBoxSizer* BuildMpeg4Group();
    void BindHandlers();
    void OnStreamedValueEdited();
    static void StoreRate(CodecSettings& rate, uint32_t framesPerSecond);

    int m_mode = kNoMode;
    wxStaticBoxSizer* m_streamedBox = nullptr;
    wxStaticBoxSizer* m_mpeg4Box = nullptr;
    wxComboBox* m_streamedRate = nullptr;
    wxChoice* m_streamedRateMode = nullptr;
    wxStaticText* m_streamedValueLabel = nullptr;
    wxSlider* m_streamedQuality = nullptr;
    wxSlider* m_streamedBitRate = nullptr;
    wxTextCtrl* m_streamedValue = nullptr;
    wxSpinCtrl* m_streamedKeyFrames = nullptr;
    wxComboBox* m_mpeg4Rate = nullptr;
    wxChoice* m_mpeg4RateMode = nullptr;
    wxStaticText* m_mpeg4QualityLabel = nullptr;
    wxSlider* m_mpeg4Quality = nullptr;
    wxTextCtrl* m_mpeg4QualityEdit = nullptr;
    wxStaticText* m_mpeg4BitRateLabel = nullptr;
    wxSlider* m_mpeg4BitRate = nullptr;
    wxTextCtrl* m_mpeg4BitRateEdit = nullptr;
    wxSpinCtrl* m_mpeg4KeyFrames = nullptr;
};
