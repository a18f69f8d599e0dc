#pragma once
// What a running production says about itself: the summary of its output type and
// of its extra outputs, and the clean-up of its first task's source files.
#include <vector>

#include <wx/string.h>

class ExportJob;
class ProductionSettings;
class SummaryWriters;

// Appends the summary of the output type; player outputs with a companion video put
// the companion's summary first.
void WriteSummaryByType(wxString& text, const ProductionSettings& settings, const ExportJob* job,
                        SummaryWriters& writers);
// Appends the summaries of the extra audio and MPEG-4 outputs; nothing when neither is on.
void WriteExtraOutputsSummary(wxString& text, const ProductionSettings& settings, const ExportJob* job,
                              SummaryWriters& writers);
// Deletes each listed file that exists, in order; failures are not reported.
void DeleteSourceFiles(const std::vector<wxString>& files);
