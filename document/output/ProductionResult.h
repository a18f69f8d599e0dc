#pragma once
// Showing what a production made: the listing page in the browser, the output in its
// player or default application, or the player page in the result popup, by output
// type. Failures to open are told to the user.
#include <vector>

#include <wx/string.h>

class ProductionSettings;

// path: the production's main output; files: what it made (shown in the popup).
void ShowProductionResult(const wxString& path, const ProductionSettings* settings,
                          const std::vector<wxString>& files = {});
