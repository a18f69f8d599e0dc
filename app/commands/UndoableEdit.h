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
    // An edit of the timeline's view alone (its lanes): the step is kept whenever edit
    // answers that it changed something, and the timeline is not rebuilt from the
    // project afterwards, which would undo the change at once.
    bool RunOnView(int nameId, const std::function<bool()>& edit);

private:
    wxString ProjectText() const;
    // The pending step: the project as it is now, with the view of this moment.
    void BeginStep(const wxString& name, bool withRendererRecords);

    ProjectDocument& m_document;
    ViewFiller m_fillView;
    std::function<void()> m_afterStep;
};
