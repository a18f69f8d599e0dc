#pragma once
// The pieces every settings summary is made of: labels by string id, the fixed
// separators and formats, and the size, rate and yes/no lines several output types
// share. Appends to one text.
#include <cstdint>

#include <wx/string.h>

class ExportJob;
struct CodecSettings;
class OutputFormatRecord;

namespace Summary {
inline const wxString LineEnd = "\n";
inline const wxString SizeSeparator = ": ";
inline const wxString LabelSeparator = ": ";
inline const wxString ValueSeparator = ": ";
inline const wxString ListSeparator = ", ";
inline const char* const SizeFormat = "%d x %d";
inline const char* const RateFormat = "%g frames per second";
inline const char* const IntFormat = "%d";
} // namespace Summary

class SummaryLines {
public:
    SummaryLines(wxString& text, const ExportJob* job) : m_text(text), m_job(job) {}

    SummaryLines& Label(int stringId);
    SummaryLines& Text(const wxString& text);
    SummaryLines& String(int stringId);
    SummaryLines& End();
    // String 363 or 364.
    SummaryLines& YesNo(bool flag);
    // Label 354 and the size the production writes: the box the format's size mode
    // names, fitted to the project's pictures when the job knows them; string 355 when
    // a side is 0.
    SummaryLines& SizeLine(const OutputFormatRecord& format);
    // Label 353 and rate in the rate format; string 348 for a rate of 0.
    SummaryLines& RateLine(double rate);

    const ExportJob* Job() const { return m_job; }
    // The export job's source size and rate, and its bits per pixel (0 without a job).
    int SourceWidth() const;
    int SourceHeight() const;
    double SourceRate() const;
    int SourceDepth() const;

private:
    wxString& m_text;
    const ExportJob* m_job;
};

// The whole frames per second of a rate record: its rate over its divisor, 0 when the
// divisor is 0 (a record that stands for the source rate is never divided).
uint32_t WholeRate(const CodecSettings& rate);
// The same as a double, or none (0) for a divisor of 0.
double ExactRate(const CodecSettings& rate);
