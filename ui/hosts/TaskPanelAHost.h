#pragma once
// What the first task panel asks of the main window.
#include "ui/hosts/PreviewPositionHost.h"
#include "ui/hosts/TaskTemplateHost.h"
#include "ui/hosts/UndoPointHost.h"

class TaskPanelAHost : public UndoPointHost, public PreviewPositionHost, public TaskTemplateHost {
public:
    virtual void OnTaskPanelClosed() = 0;

protected:
    ~TaskPanelAHost() = default;
};
