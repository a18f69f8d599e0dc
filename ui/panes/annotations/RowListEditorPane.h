#pragma once
// A sub-record editor with a list of rows under its text and buttons to add, delete
// and (with moves) reorder them: the common part of the choice and answer editors.
#include "ui/panes/annotations/EditableRowList.h"
#include "ui/panes/annotations/SubRecordEditorPane.h"

class RowListEditorPane : public SubRecordEditorPane, public RowListOwner {
public:
    RowListEditorPane(wxWindow* parent, int titleId, int placeholderId, bool withMoves);

    EditableRowList& Rows() { return *m_rows; }

protected:
    wxWindow* RowControl() override { return m_rows; }
    // Starts the edit with row 0 selected alone.
    void WriteRows(const std::vector<wxString>& texts, uint32_t marks);

    // RowListOwner: the answer editor reads its rows back at the end; the choice
    // editor follows each change.
    void OnRowInserted(int) override {}
    void OnRowDeleted(int) override {}
    void OnRowTextSet(int, const wxString&) override {}
    void OnRowsSwapped(int, int) override {}
    void OnRowChecksChanged() override {}

private:
    void OnFocusRows(wxFocusEvent& event);

    EditableRowList* m_rows;
};
