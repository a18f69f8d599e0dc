#pragma once
// Runs one edit of the project as one undo step. The step is kept only when the edit
// succeeded and the project is different afterwards: a cancelled dialog, an empty
// fade or a failed model call leave the history as it was.
#include <functional>

#include <wx/string.h>

class ProjectDocument;
struct UndoSnapshot;

class UndoableEdit {
public:
    using ViewFiller = std::function<void(UndoSnapshot*)>;
    // fillView adds the view part (selection, layout, pane) to each step; afterStep
    // runs once a step was kept.
    UndoableEdit(ProjectDocument& document, ViewFiller fillView, std::function<void()> afterStep = {});

    // edit answers whether it succeeded. True when a step was kept. withRendererRecords
    // keeps the renderer's records (captions, markers) in the step.
    bool Run(const wxString& name, const std::function<bool()>& edit, bool withRendererRecords = false);
    bool Run(int nameId, const std::function<bool()>& edit, bool withRendererRecords = false);

private:
    wxString ProjectText() const;

    ProjectDocument& m_document;
    ViewFiller m_fillView;
    std::function<void()> m_afterStep;
};
