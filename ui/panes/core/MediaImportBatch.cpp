/*
 * Takes the convertible files out of a list, converts them one after another and puts the paths of
 * the results back. Run and RunInPlace differ in where the results go; both leave the work to
 * ConvertJobs, which runs ConvertAll behind the progress display, then removes and reports what
 * failed. A job starts as E_FAIL, so one that was never reached counts as not converted.
 */
#include "ui/panes/core/MediaImportBatch.h"

#include <fcntl.h>
#include <cerrno>
#include <algorithm>
#include <unistd.h>

#include <wx/filefn.h>

#include "ui/panes/core/ConvertibleFile.h"
#include "document/package/ModalProgressRun.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "production/encoding/IntermediateReencoder.h"
#include "resources/StringTable.h"
#include "ui/panes/core/PaneIds.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

const wxString kResultExtension = wxT("avi");
// Between a failed file's path and the reason in the report.
const wxString kReportSeparator = wxT(": ");
// Highest number tried after a title before giving up.
constexpr int kMaxResultNumber = 9999;

bool CreateExclusively(const wxString& path)
{
    // O_EXCL makes the test for a free name and the creation one step, so two callers cannot both
    // get the same name.
    const int fd = ::open(path.utf8_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

MediaImportBatch::MediaImportBatch() : m_converter(&MediaImportBatch::ConvertWithMediaLibraries) {}

MediaImportBatch::MediaImportBatch(Converter converter) : m_converter(std::move(converter)) {}

wxString MediaImportBatch::ClaimResultPath(const wxString& source)
{
    wxString folder, title;
    SplitFolderAndName(source, &folder, nullptr);
    SplitFileTitle(source, &title, nullptr);
    for (int number = 0; number <= kMaxResultNumber; ++number) {
        // Number 0 stands for the bare title: clip.fwcapture tries clip.avi, then clip1.avi, and
        // so on up to clip9999.avi.
        const wxString candidate =
            folder + title + (number ? wxString::Format(wxT("%d"), number) : wxString()) + wxT(".") + kResultExtension;
        if (CreateExclusively(candidate))
            return candidate;
        // Only a taken name is worth another number; after any other error the search ends.
        if (errno != EEXIST)
            return wxString();
    }
    return wxString();
}

HResult MediaImportBatch::ConvertWithMediaLibraries(const wxString& source, const wxString& result,
                                                    const std::function<void(int)>& progress,
                                                    const std::function<bool()>& stopped, wxString* error)
{
    EncoderSettings settings;
    settings.path = result;
    settings.container = wxT("avi");
    settings.videoCodec = wxT("zmbv");
    settings.withAudio = true;
    settings.audioCodec = wxT("pcm_s16le");
    // The braces take stopped before progress, the reverse of this function's own parameters.
    return ReencodeIntermediate(source, wxString(), settings, {stopped, progress}, error);
}

void MediaImportBatch::Run(std::vector<wxString>& paths)
{
    std::vector<Job> jobs;
    // Going backwards keeps the indexes still to come valid after an erase. It also reverses the
    // jobs: bundles a and b are converted, and their results appended, as b, a.
    for (size_t index = paths.size(); index-- > 0;) {
        if (IsConvertibleFile(paths[index])) {
            jobs.push_back({paths[index], wxString(), E_FAIL, wxString()});
            paths.erase(paths.begin() + static_cast<ptrdiff_t>(index));
        }
    }
    ConvertJobs(jobs);
    for (const Job& job : jobs)
        if (job.outcome == S_OK)
            paths.push_back(job.result);
}

void MediaImportBatch::RunInPlace(std::vector<wxString>& paths)
{
    std::vector<Job> jobs;
    for (const wxString& path : paths)
        if (IsConvertibleFile(path))
            jobs.push_back({path, wxString(), E_FAIL, wxString()});
    if (jobs.empty())
        return;
    ConvertJobs(jobs);
    std::vector<wxString> placed;
    // The jobs were collected in path order with the same test, so this iterator keeps in step as
    // long as each convertible path uses up one job, converted or not.
    auto job = jobs.cbegin();
    for (const wxString& path : paths) {
        if (!IsConvertibleFile(path)) {
            placed.push_back(path);
            continue;
        }
        const Job& converted = *job++;
        if (converted.outcome == S_OK)
            placed.push_back(converted.result);
    }
    paths = std::move(placed);
}

void MediaImportBatch::ConvertJobs(std::vector<Job>& jobs)
{
    if (jobs.empty())
        return;
    bool cancelled = false;
    // The lambda writes jobs and cancelled by reference, so the code after this call relies on the
    // run having finished when it returns.
    RunBehindProgress(LoadResourceString(paneids::kStrConvertTitle), LoadResourceString(paneids::kStrConvertStatus),
                      [&](ProgressTaskList& tasks) {
                          ConvertAll(jobs, tasks);
                          cancelled = tasks.IsStopRequested();
                      });
    wxString report;
    for (const Job& job : jobs) {
        if (job.outcome == S_OK)
            continue;
        // A result path means that ClaimResultPath created a file, which must not stay behind
        // after a failure. Without one there is nothing to remove.
        if (!job.result.empty())
            wxRemoveFile(job.result);
        // After a cancel no failure is named, not even one from before it.
        if (!cancelled) {
            const wxString reason = job.error.empty() ? LoadResourceString(paneids::kStrConvertFailed) : job.error;
            report += job.source + kReportSeparator + reason + wxT("\n");
        }
    }
    if (!report.empty())
        GetUserPrompt().Ask(LoadResourceString(paneids::kStrConvertReport) + report, PromptOk | PromptIconWarning);
}

void MediaImportBatch::ConvertAll(std::vector<Job>& jobs, ProgressTaskList& tasks)
{
    // Each file takes an equal part of the whole bar, however many there are.
    const auto count = static_cast<int64_t>(jobs.size());
    for (size_t index = 0; index < jobs.size(); ++index) {
        // The jobs left over keep E_FAIL and an empty result.
        if (tasks.IsStopRequested())
            return;
        Job& job = jobs[index];
        tasks.SetDetailText(FormatResourceString(paneids::kStrConvertingFile, GetFileNameOfPath(job.source)));
        job.result = ClaimResultPath(job.source);
        if (job.result.empty()) {
            job.error = LoadResourceString(paneids::kStrConvertFailed);
            continue;
        }
        const auto progress = [&](int percent) {
            // Each earlier file counts 100: with four files, 50 percent of the third gives (200 +
            // 50) / 4 = 62. The clamp keeps a file within its own share.
            const int64_t done = 100 * static_cast<int64_t>(index) + std::clamp(percent, 0, 100);
            m_percent = static_cast<int>(done / count);
            tasks.SetProgress(m_percent);
        };
        job.outcome = m_converter(job.source, job.result, progress, [&] { return tasks.IsStopRequested(); }, &job.error);
        // Fills this file's share even when the converter failed or stopped reporting early.
        progress(100);
    }
}

bool MediaImportBatch::RunOne(wxString& path)
{
    std::vector<wxString> paths{path};
    Run(paths);
    // Run leaves out a bundle that did not convert, so an empty list means failure, and path keeps
    // its old value.
    if (paths.empty())
        return false;
    path = paths.front();
    return true;
}
