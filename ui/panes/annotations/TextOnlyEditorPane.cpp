/*
 * Reads the pane's text into a sub-record of kind 2, keeping the current options.
 */
#include "ui/panes/annotations/TextOnlyEditorPane.h"

#include "model/overlays/AnnotationQueries.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"

TextOnlyEditorPane::TextOnlyEditorPane(wxWindow* parent) : SubRecordEditorPane(parent, annotationids::kStrTextOnlyTitle)
{
}

std::optional<SubRecordEditorPane::ReadResult> TextOnlyEditorPane::ReadControls(AnnotationSubRecord& target)
{
    target.usesElementOptions = Current().usesElementOptions;
    target.options = Current().options;
    target.kind = 2;
    NormaliseSubRecord(target);
    // Whatever ReadText reports is passed on unchanged to the caller.
    return ReadText(target);
}
