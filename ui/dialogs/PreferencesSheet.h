#pragma once
// The application's preferences: a sheet of pages over a copy of the main window's
// settings. Leaving a page checks and takes its values into the copy; OK does so for
// the page shown, then lets every page the user opened commit what lies beyond the copy,
// and ends with OK so that the caller takes the copy. Cancel changes nothing at all.
#include <vector>

#include <wx/notebook.h>

#include "ui/dialogs/PreferencesContext.h"
#include "ui/toolkit/dialogs/DialogBase.h"

class PreferencesPage;
class ProductionSettings;

class PreferencesSheet : public DialogBase {
public:
    // The pages in their order; the clean-up page only while the profile offers it.
    enum Page { General, Companion, Cleanup, Transitions, Hotkeys };

    PreferencesSheet(wxWindow* parent, ProductionSettings* settings, PreferencesContext context, int startPage = 0);

    wxNotebook* Pages() const { return m_pages; }
    // The page of a kind, or null when the sheet has none.
    PreferencesPage* FindPage(Page page) const;
    PreferencesPage* CurrentPage() const;
    // OK: true when every opened page took its values and committed.
    bool Confirm();

private:
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);

    PreferencesContext m_context;
    wxNotebook* m_pages;
    std::vector<std::pair<Page, PreferencesPage*>> m_kinds;
};
