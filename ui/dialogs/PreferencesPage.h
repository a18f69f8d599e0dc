#pragma once
// One page of the preferences sheet. A page fills its controls from the settings copy
// when it is made; Leave reads them back into the copy, refusing (after telling the user)
// a value it cannot take; Commit runs only once the whole sheet was confirmed and does
// what reaches beyond the copy (the profile, the hotkey table, the companion's link), so
// that Cancel leaves all of it as it was. Pages the user never opened take no part.
#include <initializer_list>

#include <wx/panel.h>
#include <wx/sizer.h>

class wxStaticText;

class PreferencesPage : public wxPanel {
public:
    PreferencesPage(wxWindow* parent, int templateId, int titleId);

    wxString GetTitle() const { return m_title; }
    virtual bool Leave() = 0;
    virtual void Commit() {}

    bool WasShown() const { return m_shown; }
    void MarkShown() { m_shown = true; }

protected:
    wxBoxSizer* Column() const { return m_column; }
    // A label and a control side by side, the label at the left.
    wxBoxSizer* AddLabelled(int labelId, wxWindow* control, int proportion = 0);
    // Says, in a note added to sizer (its window parent) and in the controls' tooltips,
    // that this version keeps the controls' choices with the settings but does not act
    // on them.
    wxStaticText* AddKeptNote(wxSizer* sizer, wxWindow* parent, int noteId, int textId,
                              std::initializer_list<wxWindow*> controls);
    static constexpr int Gap = 6;

private:
    wxString m_title;
    wxBoxSizer* m_column;
    bool m_shown = false;
};
