#pragma once
// The clean-up preferences kept in the application profile: whether to clean up, after
// how many days (1 to 365, checked only while cleaning up is on), and whether to ask
// first. Nothing removes productions by them: the page says so. Written to the profile only when the sheet is confirmed.
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "ui/dialogs/PreferencesContext.h"
#include "ui/dialogs/PreferencesPage.h"
#include "ui/dialogs/core/DaysOptionRecord.h"

class PreferencesPage3044 : public PreferencesPage {
public:
    PreferencesPage3044(wxWindow* parent, const PreferencesContext& context);

    bool Leave() override;
    void Commit() override;

    wxCheckBox* CleanUp() const { return m_on; }
    wxTextCtrl* Days() const { return m_days; }
    const DaysOptionRecord& Record() const { return m_record; }

private:
    void FollowCleanUp();

    const PreferencesContext& m_context;
    DaysOptionRecord m_record;
    wxCheckBox* m_on;
    wxCheckBox* m_ask;
    wxTextCtrl* m_days;
    wxWindow* m_daysLabel;
};
