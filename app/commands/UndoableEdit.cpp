/*
 * Brackets an edit with a pending snapshot: it is set before the edit runs, then committed or
 * discarded depending on the outcome. Run also compares the project's text from before and after,
 * while RunOnView relies on the edit's own answer. Without a model neither runs the edit.
 */
#include "app/commands/UndoableEdit.h"

#include "document/project/ProjectDocument.h"
#include "document/project/UndoSnapshot.h"
#include "resources/StringTable.h"

UndoableEdit::UndoableEdit(ProjectDocument& document, ViewFiller fillView, std::function<void()> afterStep)
    : m_document(document), m_fillView(std::move(fillView)), m_afterStep(std::move(afterStep))
{
}

wxString UndoableEdit::ProjectText() const
{
    MarkupDocument tree;
    m_document.WriteTree(&tree);
    return tree.Text();
}

bool UndoableEdit::Run(const wxString& name, const std::function<bool()>& edit, bool withRendererRecords)
{
    if (!m_document.GetModel())
        return false;
    BeginStep(name, withRendererRecords);
    // Written out before edit runs, so an edit that reports success but leaves every written value
    // as it was is still recognised as no change.
    const wxString before = ProjectText();
    const bool succeeded = edit();
    if (!succeeded || ProjectText() == before) {
        m_document.DiscardPendingSnapshot();
        return false;
    }
    m_document.CommitPendingSnapshot();
    // Runs only after the commit, so a discarded step does not trigger it. RunOnView leaves it
    // out.
    if (m_afterStep)
        m_afterStep();
    return true;
}

void UndoableEdit::BeginStep(const wxString& name, bool withRendererRecords)
{
    UndoSnapshot view;
    if (m_fillView)
        m_fillView(&view);
    m_document.SetViewState(view, name, withRendererRecords);
}

bool UndoableEdit::RunOnView(int nameId, const std::function<bool()>& edit)
{
    if (!m_document.GetModel())
        return false;
    BeginStep(LoadResourceString(nameId), false);
    if (!edit()) {
        m_document.DiscardPendingSnapshot();
        return false;
    }
    m_document.CommitPendingSnapshot();
    return true;
}

bool UndoableEdit::Run(int nameId, const std::function<bool()>& edit, bool withRendererRecords)
{
    return Run(LoadResourceString(nameId), edit, withRendererRecords);
}
