#pragma once
// Edits a sub-record of kind 2: its text alone.
#include "ui/panes/annotations/SubRecordEditorPane.h"

class TextOnlyEditorPane : public SubRecordEditorPane {
public:
    explicit TextOnlyEditorPane(wxWindow* parent);
    int GetKind() const override { return 2; }

protected:
    std::optional<ReadResult> ReadControls(AnnotationSubRecord& target) override;
};
