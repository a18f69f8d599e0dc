#pragma once
// A picture file field of the player's appearance dialogs: an editable list that starts
// with an optional fixed entry (such as "(none)") followed by the recently chosen
// pictures, or a plain edit without a list, and a browse button beside it. The field
// keeps its own copy of the recent list; the dialog writes it back on OK.
#include <wx/string.h>

#include "document/preferences/PathList.h"

class wxButton;
class wxComboBox;
class wxSizer;
class wxTextEntry;
class wxWindow;

class PictureComboField {
public:
    // recent null: a plain edit. A stored picture that no longer loads opens empty.
    PictureComboField(wxWindow* parent, int id, int browseId, const wxString& fixedEntry, const PathList* recent,
                      const wxString& current);

    // Adds a label, the field and its browse button as one row of a three-column grid.
    void AddRow(wxSizer* grid, const wxString& label);
    wxWindow* Field() const { return m_window; }
    wxComboBox* Combo() const { return m_combo; }
    wxButton* BrowseButton() const { return m_browse; }
    wxString Value() const;
    void SetValue(const wxString& text);
    const PathList& Recent() const { return m_recent; }
    void Enable(bool enable);
    bool IsEnabled() const;

    // The file dialog; a chosen picture joins the recent list and fills the field.
    void Browse();
    // The text is usable (empty, the fixed entry or a picture that loads); otherwise a
    // hint at the field tells why and the field takes the focus.
    bool Accepts();

private:
    void FillList();

    wxString m_fixedEntry;
    PathList m_recent;
    wxComboBox* m_combo = nullptr;
    wxWindow* m_window = nullptr;
    wxTextEntry* m_entry = nullptr;
    wxButton* m_browse = nullptr;
};
