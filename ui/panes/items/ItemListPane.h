#pragma once
// The switchable pane that lists the second video's items (the insets over the main
// picture): one row per item with its file name, start and end, in timeline order.
// The row of the item under the play position or the selection's end is selected as
// they move (without telling the host); a row the user selects, opens (double-click,
// Enter, the open button) or deletes (Delete, the delete buttons, after asking) goes
// to the host, which changes the project and then rebuilds the list or refreshes its
// texts. Ctrl+Enter closes the pane.
#include <functional>
#include <vector>

#include "model/TimeSelectionListener.h"
#include "ui/toolkit/panels/PaneFormView.h"

class ItemListHost;
class TimelineModel;
class wxButton;
class wxListCtrl;
class wxListEvent;

class ItemListPane : public PaneFormView, private TimeSelectionListener {
public:
    enum : int { IdOpen = 1757, IdDelete = 1754, IdDeleteAll = 1767, IdList = 1769 };

    explicit ItemListPane(wxWindow* parent);
    ~ItemListPane() override;

    void SetHost(ItemListHost* host) { m_host = host; }
    // The project's model is asked for at each use: a model replaced by an undo or a
    // new project is never reached through a pointer kept from before.
    void SetModelSource(std::function<TimelineModel*()> source) { m_modelSource = std::move(source); }
    // Fills the list again from the model, keeping the selected item when it is still
    // there (else the first row).
    void Rebuild();
    // Rereads every row's texts (after times changed).
    void UpdateRowTexts();
    void AutoSizeColumns();

    // The id of the first selected row; -1 when none.
    int GetSelectedId() const;
    bool HasSingleSelection() const;
    // Selects the row of id (the first row when no row has it); notify tells the host.
    void SelectItemById(int id, bool notify);
    int RowCount() const;
    int RowId(int row) const;

    // Both ask first; nothing happens unless the answer is Yes.
    void DeleteSelected();
    void DeleteAll();
    void OpenSelected();
    // Shown, the pane selects the row at the selection's end and follows the time.
    bool Show(bool show = true) override;

private:
    TimelineModel* Model() const { return m_modelSource ? m_modelSource() : nullptr; }
    int CountStreamItems() const;
    bool FillRow(long row, int id);
    void SelectWithoutNotice(int id);
    void FollowTime(int64_t time);
    void UpdateButtons();

    void OnItemSelected(wxListEvent& event);
    void OnItemDeselected(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnListKey(wxListEvent& event);
    void OnCharHook(wxKeyEvent& event);

    // Follows the play position and the selection's end.
    void OnSelectionChanged(int64_t start, int64_t end, int source) override;
    void OnPositionChanged(int64_t position) override;
    bool QueryTime(int64_t*) override { return false; }
    void OnModeChanged(int) override {}

    ItemListHost* m_host = nullptr;
    std::function<TimelineModel*()> m_modelSource;
    wxListCtrl* m_list;
    wxButton* m_open;
    wxButton* m_delete;
    wxButton* m_deleteAll;
    bool m_updating = false;
    bool m_listening = false;
};
