#pragma once
// An in-place single-line edit laid over one item of a list to rename it. It opens
// with the item's text, ends on Esc (cancel) or on Enter, Tab or the focus moving
// elsewhere (commit), and deletes itself once it has ended.
#include <wx/textctrl.h>
#include <wx/vlbox.h>

// A list whose item labels the editor reads and, by default, replaces.
class EditableLabels {
public:
    virtual ~EditableLabels() = default;
    virtual int GetLabelCount() const = 0;
    virtual wxString GetItemLabel(int index) const = 0;
    virtual void SetItemLabel(int index, const wxString& text) = 0;
};

class ListItemEditor : public wxTextCtrl {
public:
    ListItemEditor(wxVListBox* list, EditableLabels* labels, bool selectAll);

    // Moves the editor's left edge right of the item's check box and indent.
    void SetLeftIndent(int pixels) { m_leftIndent = pixels; }
    // Opens over item index; an index outside the list deletes the editor and gives false.
    bool BeginEdit(int index);
    // Ends once: with commit the text goes to CommitText; later calls do nothing.
    void EndEdit(bool commit);
    void EndWithCommit() { EndEdit(true); }
    int ItemIndex() const { return m_index; }

protected:
    // Replaces the item's label and selects the item.
    virtual void CommitText(int index, const wxString& text);
    wxVListBox* List() const { return m_list; }

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    wxVListBox* m_list;
    EditableLabels* m_labels;
    int m_index = -1;
    bool m_ended = false;
    int m_leftIndent = 0;
    bool m_selectAll;
};
