// Produce and record: a production started from the wizard runs into a new folder of
// the history and leaves its record there.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include <wx/datetime.h>

#include "document/output/FileNameText.h"
#include "document/output/OutputTypeTable.h"
#include "document/settings/SettingsRoles.h"
#include "model/markers/ChapterEntries.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/history/HistorySettingsRoles.h"
#include "production/session/ProductionExportJob.h"
#include "production/history/ProductionHistory.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"

namespace {

// What follows the folder name in the output's file name.
const char* const kOutputSuffix = "";
// Chapters of every kind of named point.
constexpr int kAllChapterKinds = 3;

// The output name as one file-name component: no separators, controls or NULs, not
// "." or "..", never empty.
wxString SafeNameComponent(const wxString& name)
{
    wxString safe;
    for (wxUniChar c : name)
        safe += (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) ? wxUniChar('_') : c;
    safe.Trim().Trim(false);
    // Tested after the trim, so a name of blanks alone also becomes "production".
    if (safe.empty() || safe == "." || safe == "..")
        safe = "production";
    constexpr size_t kMaxNameLength = 120; // leaves room for the stamp and counter
    return safe.Left(kMaxNameLength);
}

int64_t SaturatingAdd(int64_t a, int64_t b)
{
    // Only the upper end needs a guard: LimitRange uses the sum only with a limit above 0.
    if (b > 0 && a > std::numeric_limits<int64_t>::max() - b)
        return std::numeric_limits<int64_t>::max();
    return a + b;
}

// The production range of the copy, cut to the length limit (none when it is 0 or less).
void LimitRange(const ProductionSettings& settings, ProductionSettings& copy, int64_t totalDuration)
{
    const int limitMs = ProductionLengthLimitMs(settings);
    const bool limited = limitMs > 0;
    // Milliseconds to the 100 ns units of the range. The widening comes first, since in a 32-bit
    // int a limit above 214,748 ms would overflow.
    const int64_t limit = static_cast<int64_t>(limitMs) * 10'000;
    const int64_t start = settings.general.rangeStart, end = settings.general.rangeEnd;
    // -1 marks an open end, and one open end is enough to drop both and take the whole project.
    // With a limit of 60,000 ms, or 600,000,000 units, a range from 100,000,000 to 900,000,000
    // ends at 700,000,000.
    if (start != -1 && end != -1) {
        copy.general.rangeStart = start;
        copy.general.rangeEnd = limited ? std::min(end, SaturatingAdd(start, limit)) : end;
    } else {
        copy.general.rangeStart = 0;
        copy.general.rangeEnd = limited ? std::min(limit, totalDuration) : totalDuration;
    }
}

// Fills what the copy leaves open from the export job's source.
void FillFromSource(ProductionSettings& copy, ProductionExportJob& job)
{
    int width = 0, height = 0, bits = 0;
    double rate = 0;
    job.GetFrameSize(&width, &height);
    rate = job.GetFrameRate();
    // The depth of the main video, as the size and rate (the second video's when there is none).
    if (TimelineRenderer* renderer = job.Renderer()) {
        int probedWidth = 0, probedHeight = 0;
        double probedRate = 0;
        // Only bits is wanted here; the probed size and rate are dropped, as the job has been
        // asked for both. Without a renderer bits stays 0.
        renderer->GetVideoSize(&probedWidth, &probedHeight, &probedRate, &bits);
    }
    OutputFormatRecord& format = copy.output.format;
    if (format.sizeMode == 0) {
        format.sizeMode = 2;
        format.customWidth = width;
        format.customHeight = height;
    }
    const CodecSettings& frameRate = format.videoFrameRate;
    // The divisor is tested first, so that a zero never divides.
    if (frameRate.divisor == 0 || frameRate.rate / frameRate.divisor == 0) {
        const double rounded = std::floor(rate + 0.5);
        // A rate of 29.97 becomes 30. Rates that round to 0 or reach a million give 0, which also
        // keeps the cast within range.
        format.videoFrameRate.Assign(rounded > 0 && rounded < 1e6 ? static_cast<uint32_t>(rounded) : 0);
    }
    if (format.colourDepth == 0)
        format.colourDepth = bits;
}

// The project's length: its stored duration, or its longest stream when that is longer.
int64_t TotalDuration(const TimelineModel& model)
{
    int64_t total = model.GetDuration();
    for (int stream : {0, 1, 2, 6, 7, 12})
        total = std::max(total, model.GetStreamLength(stream));
    return total;
}

} // namespace

void ProductionHistory::ComposeProductionFolderName(const ProductionSettings& settings, const wxString& outputName,
                                                    const wxString& historyFolder, wxString* folderName,
                                                    wxString* displayName)
{
    // Without folderName the call does nothing, and displayName is left as it was too.
    if (!folderName)
        return;
    wxString base = SafeNameComponent(outputName);
    const CodecSettings& frameRate = settings.output.format.videoFrameRate;
    // 30000 over 1001 is 29.97 and the cast below cuts it to 29, so the name Trip with the
    // extension mp4 gives "Trip 29fps (MP4)". A divisor of 0 gives rate 0, which leaves the rate
    // out of the name.
    const double rate = frameRate.divisor ? static_cast<double>(frameRate.rate) / frameRate.divisor : 0.0;
    if (rate != 0)
        base += wxString::Format(" %dfps", static_cast<int>(std::min(rate, 1e6)));
    base += wxString::Format(" (%s)", OutputExtension(OutputTypeOf(settings)).Upper());
    // The stamp goes to whole seconds, so a production of the same name, rate and type within one
    // second meets an existing folder and needs the counter.
    const wxString stamp = wxDateTime::Now().Format(" %Y-%m-%d %H-%M-%S");
    wxString display = base;
    wxString folder = base + stamp;
    const wxString parent = WithTrailingSeparator(historyFolder);
    if (FolderExists(parent + folder)) {
        // The counter goes on both names, so that the display names, which lack the stamp, differ
        // as well; the first clash adds " 1".
        for (int n = 1;; ++n) {
            const wxString counter = wxString::Format(" %d", n);
            if (!FolderExists(parent + folder + counter)) {
                folder += counter;
                display += counter;
                break;
            }
        }
    }
    *folderName = folder;
    if (displayName)
        *displayName = display;
}

bool ProductionHistory::ProduceAndRecord(const wxString& outputName, ProductionSettings& settings,
                                         TimelineModel* model, ProductionExportJob& exportJob,
                                         const PrepareSession& prepare, const ShowResult& showResult)
{
    // current is reused from one production to the next, so the files of the run before are
    // dropped first.
    current.files.clear();
    wxString folderName, displayName;
    const wxString productionFolder = MakeProductionFolder(settings, outputName, &folderName, &displayName);
    wxString outputPath = productionFolder + folderName + kOutputSuffix;
    SetOutputExtension(outputPath, OutputTypeOf(settings), true);

    // This changes the caller's settings, and has to come before the copy is taken for the copy to
    // have it as well.
    if (OutputTypeOf(settings) == OutputType::Player || OutputTypeOf(settings) == OutputType::PlayerStream)
        SetCompanionFile(settings, true);
    if (TimelineRenderer* renderer = exportJob.Renderer())
        BuildChapterEntries(*renderer, kAllChapterKinds);

    // copy below is a reference to current.settings, not a further object: the session runs on the
    // very settings that Record then saves. The size, rate, range and folder filled in there do
    // not reach the caller's settings.
    current.settings = settings;
    ProductionSettings& copy = current.settings;
    FillFromSource(copy, exportJob);
    LimitRange(settings, copy, model ? TotalDuration(*model) : 0);
    // The outputs land in the production folder, as one file whatever the chapters.
    copy.outputList.companionRequested = 0;
    copy.outputList.outputInOwnFolder = 0;
    SetFilePerSegment(copy, false);
    copy.output.format.outputFolder = productionFolder;

    bool recorded = false;
    {
        // The session is given the address of copy, so current must not be replaced during the
        // run. It ends with this block, after Record and showResult have been called.
        ProductionSession session(outputPath, model, &exportJob, &copy);
        session.recordedProduction = true;
        if (prepare)
            prepare(session);
        const int result = session.Run(false);
        // Reset whatever the result, so that no range of this run stays on the job.
        exportJob.SetRange(-1, -1);
        // Any result but 0 is a success. After a failure the new folder is not removed here, and
        // without a record file Merge passes over it.
        if (result != 0) {
            recorded = Record(session, model, productionFolder, displayName, outputName);
            wxString shown = outputPath;
            // With the companion file on, the page is shown in place of the video: Trip.mp4
            // becomes Trip.html.
            if (CompanionFileOn(copy))
                shown = SetFileExtension(shown, kCompanionFileExtension);
            if (showResult)
                showResult(shown, copy);
        }
    }
    return recorded;
}

wxString ProductionHistory::MakeProductionFolder(const ProductionSettings& settings, const wxString& outputName,
                                                 wxString* folderName, wxString* displayName)
{
    CreateFolderPath(m_folder);
    ComposeProductionFolderName(settings, outputName, m_folder, folderName, displayName);
    // The trailing separator matters, because the callers append file names to this path directly.
    const wxString productionFolder = WithTrailingSeparator(m_folder + *folderName);
    CreateFolderPath(productionFolder);
    return productionFolder;
}

bool ProductionHistory::Record(const ProductionSession& session, const TimelineModel* model,
                               const wxString& productionFolder, const wxString& displayName,
                               const wxString& outputName)
{
    const int64_t videoLength = model ? model->GetStreamLength(StreamMainVideo) : 0;
    int64_t audioLength = 0;
    for (int stream : {1, 7, 2, 12})
        audioLength = std::max(audioLength, model ? model->GetStreamLength(stream) : 0);
    current.FillFromSession(&session, videoLength, audioLength, displayName, outputName);
    const bool recorded = SaveFile(current, productionFolder + kRecordFileName);
    // Listed whether or not the file was written; the return value tells the two cases apart, and
    // an unwritten record lasts no longer than this object.
    AppendRecord(current);
    return recorded;
}

bool ProductionHistory::RecordProduction(const ProductionSession& session, const TimelineModel* model,
                                         const wxString& outputName)
{
    // Tested before a folder is made, so a session without settings leaves nothing new on disk.
    if (!session.settings)
        return false;
    current.files.clear();
    current.settings = *session.settings;
    wxString folderName, displayName;
    const wxString productionFolder = MakeProductionFolder(current.settings, outputName, &folderName, &displayName);
    return Record(session, model, productionFolder, displayName, outputName);
}
