/*
 * Shows the lines of the current sub-record as rows and reads them back into a sub-record of kind
 * 1, which must pass the rules.
 */
#include "ui/panes/annotations/TextListEditorPane.h"

#include "model/overlays/AnnotationQueries.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"
#include "ui/panes/core/annotations/SubRecordRules.h"

using namespace annotationids;

TextListEditorPane::TextListEditorPane(wxWindow* parent)
    : RowListEditorPane(parent, kStrTextListTitle, kStrNewAnswer, false)
{
    Rows().ShowCheckBoxes(false);
}

void TextListEditorPane::WriteControls()
{
    RowListEditorPane::WriteControls();
    WriteRows(Current().lines, 0);
}

std::optional<SubRecordEditorPane::ReadResult> TextListEditorPane::ReadControls(AnnotationSubRecord& target)
{
    // The options are taken over from the current sub-record, so reading the rows leaves them as
    // they were.
    target.usesElementOptions = Current().usesElementOptions;
    target.options = Current().options;
    target.kind = 1;
    target.lines = Rows().RowTexts();
    ReadText(target);
    // Normalising comes before the check, so the rules judge the sub-record in its final form.
    NormaliseSubRecord(target);
    const std::optional<subrecordrules::Violation> broken =
        subrecordrules::Check(target, Element(), Rows().placeholderText);
    if (broken)
        return ReadResult{broken->stringId, broken->argument, broken->onRows};
    return std::nullopt;
}
