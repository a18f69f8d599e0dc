#pragma once
// What the docked timeline and its editor ask of the main window: undo steps, the
// permission to start an edit while other panes are open, and change notices.
#include <wx/gdicmn.h>

#include "ui/hosts/SettingsHost.h"
#include "ui/hosts/UndoPointHost.h"

class TimelineHost : public SettingsHost, public UndoPointHost {
public:
    // Keeps the project as it is now as a pending step that EndUndoStep commits.
    virtual void BeginUndoStep(const wxString& name) = 0;
    virtual void EndUndoStep() = 0;
    // Whether an edit of kind may start while the shown panes stay open; when not,
    // a hint saying why is shown at the centre of rect.
    virtual bool CanStartEdit(int kind, int flag, const wxRect& rect) = 0;
    virtual void OnTimelineChanged() = 0;
    // The link of the main track pair (streams 0 and 1) and of the second pair (6, 7).
    virtual void SetMainPairLinked(bool linked) = 0;
    virtual void SetSecondPairLinked(bool linked) = 0;
    // A recording was added as item itemId; the window may analyse its input activity.
    virtual void QueueRecordingForAnalysis(int itemId) = 0;

protected:
    ~TimelineHost() = default;
};
