#pragma once
// The multi-line text the production wizard and the option dialogs show before a
// production: the output type's title and options, the companion video's, the
// listing switches, notes and the extra outputs.
#include <wx/string.h>

class ExportJob;
class ProductionSettings;
class SummaryWriters;

// Appends the summary of settings to text. Records the summarised output type in
// the wizard's goal (0 for types without a summary of their own).
void ProductionSettingsSummary(wxString& text, ProductionSettings& settings, SummaryWriters& writers,
                               const ExportJob* job);
