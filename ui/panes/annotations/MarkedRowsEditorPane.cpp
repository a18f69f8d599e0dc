#include "ui/panes/annotations/MarkedRowsEditorPane.h"

#include "resources/AskUser.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"
#include "ui/panes/core/annotations/SubRecordRules.h"

using namespace annotationids;
namespace rules = subrecordrules;

MarkedRowsEditorPane::MarkedRowsEditorPane(wxWindow* parent)
    : RowListEditorPane(parent, kStrMarkedRowsTitle, kStrNewRow, true)
{
}

void MarkedRowsEditorPane::PrepareControls()
{
    Rows().ShowCheckBoxes(rules::UsesMarks(Current(), Element()));
}

void MarkedRowsEditorPane::WriteControls()
{
    RowListEditorPane::WriteControls();
    std::vector<wxString> texts;
    for (const ThreeStrings& row : Current().rows)
        texts.push_back(row.first);
    const int most = rules::MaxRows(Current(), Element());
    Rows().maxRows = most > 0 ? most : 100;
    WriteRows(texts, Current().marks);
    if (most > 0 && Current().rows.size() > static_cast<size_t>(most))
        AskUser(PromptOk | PromptIconWarning, kStrTooManyRows, most);
}

std::optional<SubRecordEditorPane::ReadResult> MarkedRowsEditorPane::ReadControls(AnnotationSubRecord& target)
{
    target.usesElementOptions = Current().usesElementOptions;
    target.rows = Current().rows;
    target.options = Current().options;
    target.kind = 0;
    rules::MarksFromChecks(Rows().RowChecks(), false, &target.marks);
    ReadText(target);
    NormaliseSubRecord(target);
    const std::optional<rules::Violation> broken = rules::Check(target, Element(), Rows().placeholderText);
    if (broken)
        return ReadResult{broken->stringId, broken->argument, broken->onRows};
    return std::nullopt;
}

void MarkedRowsEditorPane::OnRowInserted(int index)
{
    rules::InsertRow(Current(), index);
}

void MarkedRowsEditorPane::OnRowDeleted(int index)
{
    rules::DeleteRow(Current(), index);
}

void MarkedRowsEditorPane::OnRowTextSet(int index, const wxString& text)
{
    if (index >= 0 && static_cast<size_t>(index) < Current().rows.size())
        Current().rows[static_cast<size_t>(index)].first = text;
}

void MarkedRowsEditorPane::OnRowsSwapped(int first, int second)
{
    rules::MoveRow(Current(), first, second - first);
}
