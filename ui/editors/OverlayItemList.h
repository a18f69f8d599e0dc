#pragma once
// The object editor's list of overlay objects: one row per listed object in time
// order (by outer start, then id), with up to six columns the user switches on and
// off from the header's context menu (the name always shows). Rows carry the object's
// id; a refill keeps the same object selected. F2 renames the selected object in
// place, Delete asks the parent to delete it (OverlayEditorCommand::kDelete).
#include <cstdint>
#include <functional>

#include <wx/listctrl.h>

class OverlayObject;
class TimelineModel;

class OverlayItemList : public wxListView {
public:
    static constexpr int kColumnCount = 6;
    // Name, start, end and text.
    static constexpr uint32_t kDefaultColumnMask = 0x27;
    static constexpr int kTextColumnWidth = 220;

    OverlayItemList(wxWindow* parent, wxWindowID id);

    // The mask of visible columns lives with its owner (the settings); null: the default.
    void SetColumnMask(uint32_t* mask);
    void SetModel(TimelineModel* model) { m_model = model; }
    // Renames object id; false refuses the edit.
    void SetRenameHandler(std::function<bool(int id, const wxString& name)> rename) { m_rename = std::move(rename); }

    void SetColumns();
    // The column's place among the visible ones, -1 when hidden.
    int VisibleIndex(int column) const;
    void AutoSizeColumns();
    // Writes the cells of one row; true when any text changed.
    bool SetRow(int row, const OverlayObject& object);
    void Refill();

    int FindLastSelectedRow() const;
    int ItemDataAt(int row) const;
    int RowOfId(int id) const;
    void SelectOnlyRow(int row);
    void SelectId(int id) { SelectOnlyRow(RowOfId(id)); }
    // The id of the last selected row, -1 when none.
    int SelectedId() const { return ItemDataAt(FindLastSelectedRow()); }
    // Flips a column (never the name) and shows the list again.
    void ToggleColumn(int column);

private:
    bool SetCell(int row, int column, const wxString& text);
    wxString CellText(const OverlayObject& object, int column) const;
    void OnKeyDown(wxKeyEvent& event);
    void OnEndLabelEdit(wxListEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);

    uint32_t* m_mask;
    TimelineModel* m_model = nullptr;
    std::function<bool(int, const wxString&)> m_rename;
};
