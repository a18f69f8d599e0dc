#pragma once
// Edits a sub-record of kind 0: its text and its rows, one of which may carry the
// check mark. The rows of the edited copy follow every change of the list.
#include "ui/panes/annotations/RowListEditorPane.h"

class MarkedRowsEditorPane : public RowListEditorPane {
public:
    explicit MarkedRowsEditorPane(wxWindow* parent);
    int GetKind() const override { return 0; }
    // The selected row's texts in the row dialog.
    void EditSelectedRow();

protected:
    std::optional<ReadResult> ReadControls(AnnotationSubRecord& target) override;
    void WriteControls() override;
    void PrepareControls() override;
    void OnRowInserted(int index) override;
    void OnRowDeleted(int index) override;
    void OnRowTextSet(int index, const wxString& text) override;
    void OnRowsSwapped(int first, int second) override;
};
