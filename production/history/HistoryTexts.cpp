/*
 * Turns a recorded production into plain text and takes such text apart again, so that two
 * productions can be compared. The details text wraps the summary text, which ends with the text
 * of the output files. The comparing side knows nothing of records: it finds sections and values
 * by the heading marker and the first colon of a line. Writer and parser therefore share the
 * constants below, and a change to the line layout has to suit both.
 */
#include "production/history/HistoryTexts.h"

#include <map>

#include "document/output/ProductionEngine.h"
#include "document/output/SettingsSummary.h"
#include "document/output/SummaryWriters.h"
#include "production/history/HistoryIds.h"
#include "production/history/ProductionRecord.h"
#include "resources/StringTable.h"

namespace {

// Headings of the files text start with this marker; a line is split at the separator.
const char* const kHeadingMarker = "== ";
const char* const kHeadingEnd = " ==";
const wxUniChar kSeparator = ':';
const char* const kKeyJoiner = "/";

// The history has no back ends at hand: the summary shows what the settings themselves say.
class RecordSummaryWriters : public SummaryWriters {
public:
    void WriteTypeSummary(uint32_t, wxString&, const ProductionSettings&, const ExportJob*) override {}
    void WritePlayerSummary(wxString&, const OutputSettings&, const PlayerPageSettings&, const PackageSettings&,
                            const ExportJob*, bool) override
    {
    }
    void WritePlayer14Summary(wxString&, const SectionGroupE8&, const PlayerPageSettings&, const OutputSettings&,
                              const ExportJob*) override
    {
    }
};

} // namespace

wxString ProductionFilesText(const ProductionRecord& record)
{
    using Value = ProducedFileEntry::Value;
    wxString text;
    for (const ProducedFileEntry& file : record.files) {
        text += kHeadingMarker + FormatResourceString(IDS_HISTORY_OUTPUT_HEADING, file.kind) + kHeadingEnd + "\n";
        const std::pair<int, Value> lines[] = {
            {IDS_HISTORY_FILE, Value::FileName},           {IDS_HISTORY_DURATION, Value::ProducedDuration},
            {IDS_HISTORY_SIZE, Value::Size},               {IDS_HISTORY_ESTIMATED_SIZE, Value::EstimatedSize},
            {IDS_HISTORY_ELAPSED, Value::Elapsed},         {IDS_HISTORY_ESTIMATED_ELAPSED, Value::EstimatedElapsed},
        };
        // Nothing is put between label and value, so the label text has to bring its own colon;
        // without one, a time such as 0:01:05 would be split at its first colon instead.
        for (const auto& [label, value] : lines)
            text += LoadResourceString(label) + file.GetValueText(value) + "\n";
        text += "\n";
    }
    return text;
}

wxString ProductionSummaryText(const ProductionRecord& record)
{
    wxString text;
    ProductionSettings settings = record.settings; // the summary records its goal in them
    RecordSummaryWriters writers;
    ProductionSettingsSummary(text, settings, writers, nullptr);
    // Ends the summary's last line, so that the newline added below gives an empty line before the
    // first heading.
    if (!text.empty() && !text.EndsWith("\n"))
        text += "\n";
    return text + "\n" + ProductionFilesText(record);
}

wxString ProductionDetailsText(const ProductionRecord& record)
{
    return LoadResourceString(IDS_HISTORY_DETAILS_HEAD) + record.displayName + "\n\n" + ProductionSummaryText(record);
}

void ForEachSettingLine(const wxString& text, const std::function<void(const SettingLine&)>& visit)
{
    wxString section;
    size_t start = 0;
    while (start < text.length()) {
        size_t end = text.find('\n', start);
        if (end == wxString::npos)
            end = text.length();
        const wxString line = text.Mid(start, end - start);
        if (line.StartsWith(kHeadingMarker)) {
            section = line;
        } else if (const size_t separator = line.find(kSeparator); separator != wxString::npos) {
            SettingLine entry;
            // A line "Size: 5 MB" that starts at 10 gets valueStart 15 and lineEnd 20, so the
            // range still covers the blank that the trimmed value has lost. Under a heading the
            // key carries the whole heading line, markers included; before the first heading it
            // starts with the joiner alone.
            entry.key = section + kKeyJoiner + wxString(line.Left(separator)).Trim().Trim(false);
            entry.value = wxString(line.Mid(separator + 1)).Trim().Trim(false);
            entry.lineStart = start;
            entry.valueStart = start + separator + 1;
            entry.lineEnd = end;
            visit(entry);
        }
        start = end + 1;
    }
}

std::vector<std::pair<size_t, size_t>> DifferingValueRanges(const wxString& text, const wxString& other)
{
    std::map<wxString, wxString> otherValues;
    // emplace keeps the first value of a repeated key, as with two outputs of one kind; later
    // lines with that key in text are held against that first value.
    ForEachSettingLine(other, [&](const SettingLine& line) { otherValues.emplace(line.key, line.value); });
    std::vector<std::pair<size_t, size_t>> ranges;
    // Keys that other lacks are not reported, so marking both texts takes a second call with the
    // arguments swapped.
    ForEachSettingLine(text, [&](const SettingLine& line) {
        const auto found = otherValues.find(line.key);
        if (found != otherValues.end() && found->second != line.value)
            ranges.emplace_back(line.valueStart, line.lineEnd);
    });
    return ranges;
}
