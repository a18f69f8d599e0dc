#pragma once
// What the task editors (task panels B, C and D) ask of the main window.
#include "ui/hosts/PreviewPositionHost.h"
#include "ui/hosts/TaskTemplateHost.h"
#include "ui/hosts/UndoPointHost.h"

class TaskEditorHost : public UndoPointHost, public PreviewPositionHost, public TaskTemplateHost {
public:
    // The editor of entry closed: back to the first task panel.
    virtual void OnEditorClosed(int entry) = 0;

protected:
    ~TaskEditorHost() = default;
};
