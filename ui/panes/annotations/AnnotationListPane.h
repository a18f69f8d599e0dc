#pragma once
// Lists the project's annotation elements, each followed by its sub-records, and is
// where elements are made and deleted and sub-records added, reordered, deleted and
// handed to their editor panes. Every change is one undo step of the main window;
// a cancelled question or dialog leaves no step behind.
#include <functional>
#include <vector>

#include <wx/listctrl.h>

#include "ui/panes/annotations/AnnotationOptionsSource.h"
#include "ui/panes/annotations/AnnotationPaneListener.h"
#include "ui/toolkit/panels/PaneFormView.h"

class AnnotationElement;

class AnnotationListPane : public PaneFormView, public AnnotationOptionsSource {
public:
    // Row keys: the element's id and the sub-record's index (-1 on an element row).
    struct RowKey {
        int elementId = -1;
        int subIndex = -1;
        bool operator==(const RowKey&) const = default;
    };
    // Chooses a new sub-record's kind from the last used one and the element's
    // variant: the kind, or -1 when the user cancelled. The dialog unless replaced.
    using KindChooser = std::function<int(int lastKind, int variant)>;

    explicit AnnotationListPane(wxWindow* parent);

    void SetListener(AnnotationPaneListener* listener) { m_listener = listener; }
    void SetModel(TimelineModel* model);
    void SetKindChooser(KindChooser chooser) { m_chooseKind = std::move(chooser); }
    void Fill();
    // Fills again and selects the row with the same key (none when it is gone).
    void RefillKeepSelection();
    void SelectElement(int elementId);
    void SelectKey(const RowKey& key);

    void AddElement(int variant);
    void AddSubRecordToSelected();
    void EditSelected();
    // The name and options of the selected row's element, one undo step on OK.
    void EditElementProperties();
    annotationoptions::OptionsContext GetOptionsContext() override;
    void DeleteSelected();
    void MoveSelected(int delta);
    // Shows the selected question (on an element row: the element alone) as the
    // packaged player shows it.
    void PreviewSelected();
    bool CanMoveSelected(int delta) const;

    wxListCtrl& List() { return *m_list; }
    const std::vector<RowKey>& Keys() const { return m_keys; }
    RowKey SelectedKey() const;

private:
    AnnotationElement* SelectedElement() const;
    // Runs the properties dialog on options and name; false when cancelled.
    bool RunPropertiesDialog(AnnotationOptions& options, wxString& name);
    // Warns of the element's sub-records that hold more rows than its options allow.
    void WarnOfLongSubRecords(const AnnotationElement& element);
    void SelectRow(int index);
    void AddRow(const wxString& text, const wxString& time, const RowKey& key, bool element);
    void LayoutBody();
    void OnCharHook(wxKeyEvent& event);

    AnnotationPaneListener* m_listener = nullptr;
    TimelineModel* m_model = nullptr;
    KindChooser m_chooseKind;
    wxPanel* m_body;
    wxListCtrl* m_list;
    std::vector<RowKey> m_keys;
    bool m_notifySelection = true;
};
