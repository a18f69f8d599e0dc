#pragma once
// The texts the history shows of a production: its details (settings summary and one
// block per output file), and the lines of such a text as keys and values, so that two
// productions can be compared value by value.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include <wx/string.h>

struct ProductionRecord;

// One block per output file: a heading, then file name, length, size and times.
wxString ProductionFilesText(const ProductionRecord& record);
// The settings summary followed by the files text.
wxString ProductionSummaryText(const ProductionRecord& record);
// The details box: the display name, then the summary.
wxString ProductionDetailsText(const ProductionRecord& record);

// One value line of a text: its key (section and name), value and positions (the
// line's start, the value's start and the position after the line).
struct SettingLine {
    wxString key;
    wxString value;
    size_t lineStart = 0, valueStart = 0, lineEnd = 0;
};
// Calls visit for each "name: value" line of text; heading lines start a section that
// the keys of the lines under them carry; lines without a separator are skipped.
void ForEachSettingLine(const wxString& text, const std::function<void(const SettingLine&)>& visit);
// The value ranges [start, end) of text's lines whose key other also has, with another value.
std::vector<std::pair<size_t, size_t>> DifferingValueRanges(const wxString& text, const wxString& other);
