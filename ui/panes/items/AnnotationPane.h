#pragma once
// The switchable pane that edits the project's zoom regions (the timeline's stream-3
// items, each showing a part of the recording from its time on): one row per region
// with its time and the part it shows, in time order, the row of the region being
// edited selected. A row the user selects goes to the host, which moves the play
// position there; the add button asks the host for a region at the play position;
// Done (or Ctrl+Enter) closes the pane. The window has the pane id 0xE901.
#include <functional>

#include "ui/toolkit/panels/PaneFormView.h"

class AnnotationPaneHost;
class TimelineModel;
class wxButton;
class wxListCtrl;
class wxListEvent;

class AnnotationPane : public PaneFormView {
public:
    static constexpr int kPaneId = 0xE901;
    enum : int { IdList = 27780, IdAdd = 27781, IdDone = 27782 };

    explicit AnnotationPane(wxWindow* parent);

    void SetHost(AnnotationPaneHost* host) { m_host = host; }
    // The project's model is asked for at each use, so an undo or a new project never
    // leaves the pane with a model that has gone.
    void SetModelSource(std::function<TimelineModel*()> source) { m_modelSource = std::move(source); }

    // Before the pane is shown: the regions are listed anew.
    void PrepareToShow();
    // Lists the regions again, the edited one staying selected while it exists.
    void RefreshItems();
    // Region id was just added: it is listed and becomes the edited one. False when
    // the project holds no such region.
    bool AcceptNewItem(int id);
    // Region id becomes the edited one and its row is selected (-1 or an unknown id:
    // none); the host is not told.
    void ShowItem(int id);
    int GetEditedItem() const { return m_edited; }

    wxListCtrl& List() { return *m_list; }
    int RowCount() const;
    int RowId(int row) const;

private:
    TimelineModel* Model() const { return m_modelSource ? m_modelSource() : nullptr; }
    bool HasRegion(int id) const;
    void SelectRowOf(int id);
    void OnRowSelected(wxListEvent& event);
    void OnCharHook(wxKeyEvent& event);

    AnnotationPaneHost* m_host = nullptr;
    std::function<TimelineModel*()> m_modelSource;
    wxListCtrl* m_list;
    wxButton* m_add;
    wxButton* m_done;
    int m_edited = -1;
    bool m_updating = false;
};
