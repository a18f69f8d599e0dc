#pragma once
// Files handed to the main window to open, one after another: a request that
// arrives while another is opened waits its turn instead of being dropped, and the
// follow-up actions travel with their own path.
#include <wx/string.h>

#include "app/startup/SerialQueue.h"

struct OpenRequest {
    wxString path;
    bool produceAfterOpen = false;
    bool helperAfterOpen = false;
};

using OpenRequestQueue = SerialQueue<OpenRequest>;
