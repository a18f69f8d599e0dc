/*
 * Turns one finished run into a stored record and back. FillFromSession joins what the session
 * measured with settings, which the caller must have set beforehand, and projects what a run cut
 * short by a range end would have cost at full length. WriteTo and ReadFrom mirror each other:
 * same names, value types and order, so a change to one needs the same change in the other.
 * Filling and reading both append to files without clearing it, so start from a fresh record.
 */
#include "production/history/ProductionRecord.h"

#include <ctime>

#include "document/output/FileNameText.h"
#include "document/markup/MarkupDocument.h"
#include "document/settings/SettingsArchive.h"
#include "production/history/HistorySettingsRoles.h"
#include "production/session/ProductionIds.h"
#include "production/session/ProductionSession.h"
#include "resources/StringTable.h"

const wxString ProductionRecord::kElementName = "Production";

namespace {

const char* const kFileElement = "File";
// The factor an output is scaled by when the production had no range end.
constexpr double kDefaultScaleFactor = 1.0;

// The range test is negated so that NaN, which fails both comparisons, also gives 0. The bound of
// 9.2e18 lies just under the int64_t maximum of about 9.22e18, so a value that passes can be cast.
int64_t Truncated(double value)
{
    // Infinite or out-of-range factors (an empty stream) give 0, not undefined values.
    if (!(value > -9.2e18 && value < 9.2e18))
        return 0;
    return static_cast<int64_t>(value);
}

} // namespace

bool ProductionRecord::FillFromSession(const ProductionSession* session, int64_t videoLength, int64_t audioLength,
                                       const wxString& display, const wxString& output)
{
    if (!session)
        return false;
    outputName = output;
    displayName = display;
    outputPath = session->outputFolder + session->outputFileName;
    timeStamp = static_cast<int64_t>(std::time(nullptr));
    // The extension is exchanged on the joined path, so this has to follow the assignment of
    // outputPath.
    if (CompanionFileOn(settings))
        outputPath = SetFileExtension(outputPath, kCompanionFileExtension);

    double videoFactor = kDefaultScaleFactor, audioFactor = kDefaultScaleFactor;
    const int64_t end = settings.general.rangeEnd;
    if (end > 0) {
        // A factor is the range end as a share of the full length, and dividing by it scales a
        // measurement up. A range end of 300000000 in a video of 1200000000 gives 0.25, so 5000000
        // bytes become an estimate of 20000000 and 8000 ms become 32000 ms. With companion output,
        // video and audio are held against their own lengths; otherwise the longer of the two
        // counts. The casts keep the division from dropping the fraction.
        if (CompanionOutputOn(settings)) {
            videoFactor = static_cast<double>(end) / static_cast<double>(videoLength);
            audioFactor = static_cast<double>(end) / static_cast<double>(audioLength);
        } else {
            videoFactor = static_cast<double>(end) / static_cast<double>(std::max(videoLength, audioLength));
        }
    }
    // The session titles its audio-only output with this text.
    const wxString audioTitle = LoadResourceString(IDS_RESULT_AUDIO);
    // The five lists run in parallel, and the shortest sets the count so that no index runs past
    // an end: three titles with two end times give two entries.
    const size_t count = std::min({session->entryStartTimes.size(), session->entryEndTimes.size(),
                                   session->outputSizes.size(), session->outputTitles.size(),
                                   session->outputFiles.size()});
    for (size_t i = 0; i < count; ++i) {
        const double factor = session->outputTitles[i] == audioTitle ? audioFactor : videoFactor;
        ProducedFileEntry entry;
        entry.kind = session->outputTitles[i];
        entry.path = session->outputFiles[i];
        entry.producedDuration = settings.general.rangeEnd - settings.general.rangeStart;
        entry.size = session->outputSizes[i];
        entry.elapsedMs = session->entryEndTimes[i] - session->entryStartTimes[i];
        entry.estimatedSize = Truncated(static_cast<double>(entry.size) / factor);
        // Truncated comes first because casting an out-of-range double straight to uint32_t is
        // undefined, while the step from int64_t merely wraps.
        entry.estimatedElapsedMs = static_cast<uint32_t>(Truncated(entry.elapsedMs / factor));
        files.push_back(entry);
    }
    return true;
}

void ProductionRecord::WriteTo(MarkupDocument& document) const
{
    document.BeginElement(kElementName);
    document.WriteText("DisplayName", displayName);
    document.WriteText("OutputName", outputName);
    document.WriteText("OutputPath", outputPath);
    document.WriteValue("TimeStamp", MarkupValueType::Int64, timeStamp);
    for (const ProducedFileEntry& file : files) {
        document.BeginElement(kFileElement);
        document.WriteText("Kind", file.kind);
        document.WriteText("Path", file.path);
        document.WriteValue("ProducedDuration", MarkupValueType::Int64, file.producedDuration);
        document.WriteValue("Size", MarkupValueType::Int64, file.size);
        document.WriteValue("ElapsedMs", MarkupValueType::Word, file.elapsedMs);
        document.WriteValue("EstimatedSize", MarkupValueType::Int64, file.estimatedSize);
        document.WriteValue("EstimatedElapsedMs", MarkupValueType::Word, file.estimatedElapsedMs);
        document.EndElement(kFileElement);
    }
    // No path for the archive: it would write a file when destroyed.
    SettingsArchive archive(ArchiveMode::WriteDocument, wxString());
    ProductionSettings written = settings; // writing stamps the current version on it
    written.SerializeNoSource(archive);
    // The settings go in as the text of a separate document, not as child elements, so ReadFrom
    // has to parse that text a second time.
    document.WriteText("Settings", archive.FinishDocument().Text());
    document.EndElement(kElementName);
}

bool ProductionRecord::ReadFrom(const MarkupDocument& element, wxString* problem)
{
    int cursor = 0;
    // The results of these reads are not checked: a record counts as readable even when a name or
    // the time stamp is not found. Only the settings decide the return value, and problem must
    // point to a string because both failures write to it.
    element.ReadText("DisplayName", displayName, cursor);
    element.ReadText("OutputName", outputName, cursor);
    element.ReadText("OutputPath", outputPath, cursor);
    element.ReadValue64("TimeStamp", timeStamp, cursor);
    MarkupDocument fileElement;
    while (element.FindChild(kFileElement, fileElement, cursor)) {
        ProducedFileEntry file;
        // The fields of a file are read with a cursor of their own, so the outer cursor keeps its
        // place among the record's children.
        int at = 0;
        fileElement.ReadText("Kind", file.kind, at);
        fileElement.ReadText("Path", file.path, at);
        fileElement.ReadValue64("ProducedDuration", file.producedDuration, at);
        fileElement.ReadValue64("Size", file.size, at);
        fileElement.ReadValue("ElapsedMs", file.elapsedMs, at, MarkupValueType::Word);
        fileElement.ReadValue64("EstimatedSize", file.estimatedSize, at);
        fileElement.ReadValue("EstimatedElapsedMs", file.estimatedElapsedMs, at, MarkupValueType::Word);
        files.push_back(file);
    }
    wxString settingsText;
    if (!element.ReadText("Settings", settingsText, cursor)) {
        *problem = "no settings";
        return false;
    }
    SettingsArchive archive(ArchiveMode::ReadDocument);
    archive.Document() = MarkupDocument::FromText(settingsText);
    // Checked before anything is loaded, so a failure leaves settings as they were, although the
    // names and files above are already filled in.
    if (!archive.Document().IsWellFormed()) {
        *problem = "the settings cannot be read";
        return false;
    }
    settings.SerializeNoSource(archive);
    return true;
}
