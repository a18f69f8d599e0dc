#pragma once
// The one-paragraph summary of the extended production options (the own-folder
// group) that the production options page shows beside its button.
#include <wx/string.h>

class OutputListSettings;

wxString DescribeExtendedOptions(const OutputListSettings& options);
