#pragma once
// The files a packaged player output may bring along in its folder: pages named after
// the output and the player's fixed parts. Only those that exist are listed.
#include <vector>

#include <wx/string.h>

// The candidates beside source that exist, in their fixed order.
std::vector<wxString> FindSetupRelatedFiles(const wxString& source);
