#pragma once
// Files handed to the main window to open, one after another: a request that
// arrives while another is opened waits its turn instead of being dropped, and the
// follow-up actions travel with their own path.
#include <deque>
#include <optional>

#include <wx/string.h>

struct OpenRequest {
    wxString path;
    bool produceAfterOpen = false;
    bool helperAfterOpen = false;
};

class OpenRequestQueue {
public:
    // True when the request should be started now (nothing is being opened).
    bool Push(OpenRequest request);
    // The next request to open, once the current one is done; nothing when idle.
    std::optional<OpenRequest> TakeNext();
    // Marks the request taken by TakeNext as finished.
    void Finish() { m_busy = false; }
    bool IsBusy() const { return m_busy; }

private:
    std::deque<OpenRequest> m_waiting;
    bool m_busy = false;
};
