#pragma once
// A list of check-box rows drawn as a shallow tree. Only childless rows toggle (with
// a click on the box or Space); Right and Left move the selected row one level in or
// out; F2 or a second click on the selected row renames it in place. A flat list of
// levels rather than a tree control, because rows change parents by level alone and
// a row's descendants keep their levels when it moves.
// The parent hears of changes through the three events below; the label event
// carries the item index (GetInt) and the new text (GetString), and the parent
// renames the item itself.
#include <wx/vlbox.h>

#include "ui/toolkit/controls/ListItemEditor.h"
#include "ui/toolkit/core/CheckTreeItems.h"

wxDECLARE_EVENT(EVT_CHECKTREE_CHECK_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(EVT_CHECKTREE_LEVEL_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(EVT_CHECKTREE_LABEL_EDITED, wxCommandEvent);

class CheckTreeListBox : public wxVListBox, public EditableLabels {
public:
    CheckTreeListBox(wxWindow* parent, wxWindowID id, CheckStyle style = CheckStyle::AutoTwoState,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style2 = 0);

    int Append(const wxString& label, std::intptr_t userData = 0);
    void ClearItems();
    const CheckTreeItems& Items() const { return m_items; }

    int GetCheck(int index) const { return m_items.GetCheck(index); }
    void SetCheck(int index, int state);
    int GetLevel(int index) const { return m_items.GetLevel(index); }
    void SetLevel(int index, int level);
    bool IsItemEnabled(int index) const { return m_items.IsItemEnabled(index); }
    void SetItemEnabled(int index, bool enabled);
    bool HasNoChildren(int index) const { return m_items.HasNoChildren(index); }
    void SetNoChildren(int index, bool noChildren);
    std::intptr_t GetUserData(int index) const { return m_items.Item(index).userData; }

    void Indent(int index);
    void Outdent(int index);
    // Opens the in-place editor on the selected row.
    void BeginLabelEdit();
    // Sets state on every selected row that may be toggled.
    void SetSelectionCheck(int state);
    void NotifyLabelEdited(int index, const wxString& text);

    // EditableLabels
    int GetLabelCount() const override { return m_items.Count(); }
    wxString GetItemLabel(int index) const override { return m_items.GetLabel(index); }
    void SetItemLabel(int index, const wxString& text) override;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;

private:
    wxSize CheckBoxSize() const;
    void RefreshItem(int index);
    void ToggleByUser(int index);
    void Notify(const wxEventType& type, int index, const wxString& text = {});
    CheckTreeHit HitTest(const wxPoint& point) const;
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    int CaretItem() const;

    CheckTreeItems m_items;
    int m_lastClicked = -1;
};
