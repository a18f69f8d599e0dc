#pragma once
// What the player appearance pages share: check boxes and edits bound to fields of
// the player page settings, and the group of radios that says how the player starts.
#include <functional>
#include <vector>

#include "document/settings/PlayerPageSettings.h"
#include "ui/wizards/player/PlayerOptionsPage.h"

class wxCheckBox;
class wxRadioButton;
class wxSizer;

class PlayerAppearancePageBase : public PlayerOptionsPage {
public:
    explicit PlayerAppearancePageBase(PlayerOptionsSheet& sheet);

protected:
    using IntField = int PlayerPageSettings::*;
    using TextField = wxString PlayerPageSettings::*;

    // A check box showing field; a click stores it, then runs after.
    wxCheckBox* AddFieldCheck(wxSizer* sizer, int id, int textId, IntField field,
                              std::function<void()> after = {});
    // An edit whose text is field.
    wxTextCtrl* AddFieldEdit(wxSizer* sizer, int id, TextField field);
    // A radio of the start group (the first starts the group); a click runs chosen.
    wxRadioButton* AddStartRadio(wxSizer* sizer, int id, int textId, std::function<void()> chosen);
    // The checks of the table of contents, the addresses and the playing time.
    void AddPageChecks(wxSizer* sizer);
    // The group of the three ways the player starts (at once, on a click, after a
    // text) with the text's edit, into sizer.
    void AddStartChoices(wxSizer* sizer);
    // The start radios and the text's edit take the settings.
    void ShowStartChoice();
    // The bound checks and edits take their fields.
    void LoadFields();
    PlayerPageSettings& Page();

private:
    struct CheckBinding {
        wxCheckBox* check;
        IntField field;
    };
    struct EditBinding {
        wxTextCtrl* edit;
        TextField field;
    };
    wxRadioButton* m_start[3] = {};
    wxTextCtrl* m_startText = nullptr;
    std::vector<CheckBinding> m_checks;
    std::vector<EditBinding> m_edits;
    bool m_firstRadio = true;
};
