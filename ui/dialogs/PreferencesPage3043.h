#pragma once
// The companion program's preferences: whether the companion is linked to the editor,
// whether it starts with the editor, and what the editor does with a recording the
// companion hands over (kept with the settings only, as the page says). The link and the start switch are changed only when the sheet
// is confirmed; a link that cannot be made or removed is told, and the sheet closes.
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include "ui/dialogs/PreferencesContext.h"
#include "ui/dialogs/PreferencesPage.h"

class ProductionSettings;

class PreferencesPage3043 : public PreferencesPage {
public:
    // The profile entry of the start switch, in the context's section.
    static inline const wxString kStartEntry = wxT("StartCompanion");

    PreferencesPage3043(wxWindow* parent, ProductionSettings& settings, const PreferencesContext& context);

    bool Leave() override;
    void Commit() override;

    wxCheckBox* Integration() const { return m_integration; }
    wxCheckBox* StartWithEditor() const { return m_start; }

private:
    ProductionSettings& m_settings;
    const PreferencesContext& m_context;
    wxCheckBox* m_integration;
    wxCheckBox* m_start;
    wxRadioButton* m_newProject;
    wxRadioButton* m_ask;
    wxRadioButton* m_append;
    bool m_integrationWanted = false;
    bool m_startWanted = true;
};
