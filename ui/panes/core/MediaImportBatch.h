#pragma once
// Converts the capture bundles among files on their way into the media library or
// onto the timeline: each bundle becomes an AVI file beside it (the lossless screen
// codec, sound as PCM), one file at a time on a worker behind one progress run, and
// its path is replaced by the result's. Files of every other type pass unchanged. A
// failed file is left out and named in one report at the end; cancelling stops
// before the next file and keeps the results made so far. The result's name is the
// bundle's title with the AVI extension, or with the first free number after the
// title; it is taken exclusively, so two runs never write one file.
//
// Threads: Run and RunOne on the UI thread; the conversions on the progress run's worker.
#include <atomic>
#include <functional>
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"

class ProgressTaskList;

class MediaImportBatch {
public:
    // Converts source into result (created empty already), reporting percent done and
    // polling stopped; S_OK, E_ABORT when stopped, else E_FAIL with error set.
    using Converter = std::function<HResult(const wxString& source, const wxString& result,
                                            const std::function<void(int percent)>& progress,
                                            const std::function<bool()>& stopped, wxString* error)>;

    MediaImportBatch();
    explicit MediaImportBatch(Converter converter);

    // Afterwards paths holds the paths that needed no conversion, in their order,
    // followed by the results of the converted ones (the last bundle's first).
    void Run(std::vector<wxString>& paths);
    // The same, each result taking its bundle's place, so the files keep their order.
    void RunInPlace(std::vector<wxString>& paths);
    // Run on one path: false when it was a bundle that did not convert; otherwise path
    // is the result (or unchanged) and true.
    bool RunOne(wxString& path);

    // The first free name for the result of source: its folder and title with the AVI
    // extension, else with the numbers 1, 2, 3 ... after the title. The file is
    // created empty, so the name stays taken; empty when none could be created.
    static wxString ClaimResultPath(const wxString& source);
    // The conversion every batch uses unless given another.
    static HResult ConvertWithMediaLibraries(const wxString& source, const wxString& result,
                                             const std::function<void(int)>& progress,
                                             const std::function<bool()>& stopped, wxString* error);

private:
    struct Job {
        wxString source;
        wxString result;
        HResult outcome = E_FAIL;
        wxString error;
    };
    // Converts every job behind one progress run; failed results are removed and, unless
    // the run was cancelled, named in one report.
    void ConvertJobs(std::vector<Job>& jobs);
    void ConvertAll(std::vector<Job>& jobs, ProgressTaskList& tasks);

    Converter m_converter;
    std::atomic<int> m_percent{0}; // of the whole run; written by the worker
};
