#pragma once
// The sound page of the player options: whether the production has sound, its
// volume, and the sound format lists of the type in force (the companion's when the
// template plays it beside the video): one family for the player movie and the
// streamed video, another for MPEG-4.
#include "ui/wizards/player/PlayerOptionsPage.h"

class wxCheckBox;
class wxChoice;
class wxSlider;
class wxStaticText;
class wxStaticBoxSizer;

class PlayerAudioPage : public PlayerOptionsPage {
public:
    explicit PlayerAudioPage(PlayerOptionsSheet& sheet);

    void Activate() override;

private:
    uint32_t TypeInForce();
    // The player movie without a companion: its own three lists of formats.
    bool MovieOnly();
    void FillFormatRows();
    void Refresh();
    void ShowFamily(uint32_t type);
    void OnListChosen();
    void OnRowChosen();
    void SetLevel(int level);
    void BindHandlers();

    wxCheckBox* m_include = nullptr;
    wxStaticText* m_listLabel = nullptr;
    wxChoice* m_list = nullptr;
    wxStaticText* m_rowLabel = nullptr;
    wxChoice* m_row = nullptr;
    wxStaticText* m_mpeg4Label = nullptr;
    wxChoice* m_mpeg4Row = nullptr;
    wxStaticBoxSizer* m_soundBox = nullptr;
    wxChoice* m_resampling = nullptr;
    wxChoice* m_stereo = nullptr;
    wxChoice* m_effort = nullptr;
    wxCheckBox* m_checks[4] = {};
    wxSlider* m_level = nullptr;
    wxTextCtrl* m_levelEdit = nullptr;
    int m_family = 2; // neither shown yet
};
