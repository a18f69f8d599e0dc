#pragma once
// The companion video's page of the player options: the companion's type and encoder
// settings, and the picture shown before it plays.
#include "ui/wizards/player/PlayerVideoPageBase.h"

class wxButton;

class CompanionVideoPage : public PlayerVideoPageBase {
public:
    explicit CompanionVideoPage(PlayerOptionsSheet& sheet);

    void Activate() override;
    // Refused while the picture field names a file that is no picture.
    bool Leave() override;

    wxTextCtrl* PictureField() const { return m_picture; }

private:
    PackageSettings& Package() override;
    OutputFormatRecord& Format() override;
    SectionGroupE8& Stream() override;

    void ChooseType(uint32_t type);
    void OnBrowse();
    // Takes the field's text when it is empty or a picture; otherwise hints why not.
    bool TakePictureField();

    wxTextCtrl* m_picture = nullptr;
    wxButton* m_browse = nullptr;
};
