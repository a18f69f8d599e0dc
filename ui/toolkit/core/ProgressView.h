#pragma once
// What a progress run shows, and the window (or none) that shows it. The run calls
// its view on the UI thread only.
#include <wx/string.h>

struct ProgressDisplay {
    double overallPercent = 0.0;
    double currentPercent = 0.0;
    wxString title;
    wxString statusText;  // shown when not empty
    wxString detailLine;  // the step counter joined with the detail text
    wxString tip;         // the title and the overall percent, for a tray icon
};

class ProgressView {
public:
    virtual ~ProgressView() = default;
    virtual void ShowProgress(const ProgressDisplay& display) = 0;
    // The batch routine has ended (or an entry asked to end the run): close.
    virtual void OnRunEnded() = 0;
};
