#pragma once
// Edits a sub-record of kind 1: its text and the answers it accepts.
#include "ui/panes/annotations/RowListEditorPane.h"

class TextListEditorPane : public RowListEditorPane {
public:
    explicit TextListEditorPane(wxWindow* parent);
    int GetKind() const override { return 1; }

protected:
    std::optional<ReadResult> ReadControls(AnnotationSubRecord& target) override;
    void WriteControls() override;
};
