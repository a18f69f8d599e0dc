#pragma once
// What the analyzer asks of its owner, the main window: whether to go on when region
// items exist, the rectangle keyframes must lie in, and the undo step around the
// analysis (BeginStep opens it, End closes it once the analysis has added its items).
#include "analysis/ActivityEvent.h"

#include <wx/string.h>

class AnalysisHost {
public:
    virtual ~AnalysisHost() = default;
    // Asked before a whole-timeline analysis when region items exist; non-zero goes on.
    virtual int Begin(int kind) = 0;
    // In recording pixels: bounds every keyframe and is the whole-frame view.
    virtual void GetFrameRect(ActivityRect* out, const RecordingInfo& recording) = 0;
    virtual void BeginStep(const wxString& name) = 0;
    virtual void End() = 0;
    // The user accepted the output size that the analysis needs.
    virtual void AcceptNeededSize() = 0;
};
