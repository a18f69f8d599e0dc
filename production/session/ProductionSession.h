#pragma once
// One production run: builds the task list of the settings' output type on a progress
// task list (the render entry of the export job, the preparation tasks that make
// render copies of the project, the back end's entry and those of the extra outputs),
// runs it on a batch thread, keeps or discards what a stopped run made, and records
// the times, titles, files and sizes of its outputs.
//
// Threads: built, run and destroyed on the caller's thread. While the list runs, the
// batch thread (RunBatch and every entry's routine, one at a time) uses the session;
// the caller's thread only waits in the modal run. The live project model is only
// read by the batch thread; render copies are private to the export job.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/string.h>

#include "document/output/OutputFileSet.h"
#include "document/settings/ProductionSettings.h"
#include "document/output/TypeDefaultsSession.h"
#include "platform/base/HResult.h"
#include "production/session/ProductionBackEnds.h"
#include "production/finishing/ResultReport.h"
#include "ui/toolkit/core/ProgressDialogEntry.h"

class AddInHostCallbacks;
class AddInManager;
class ProductionExportJob;
class ProgressTaskList;
class SummaryWriters;
class TimelineModel;

class ProductionSession : public TypeDefaultsSession {
public:
    // Where the profile keeps the most recent outputs, newest first.
    static constexpr const char* kRecentOutputsSection = "RecentOutputs";
    static constexpr const char* kRecentOutputsKey = "Paths";
    static constexpr int kRecentOutputsMaximum = 50;

    ProductionSession(const wxString& outputPath, TimelineModel* model, ProductionExportJob* exportJob,
                      ProductionSettings* settings, const OutputFileSet* sourceFileSet = nullptr);
    ~ProductionSession() override;
    ProductionSession(const ProductionSession&) = delete;
    ProductionSession& operator=(const ProductionSession&) = delete;

    // ----- Set by the caller before Run -----
    ProgressTaskList* progressDialog = nullptr; // not owned; Run does nothing without it
    ProductionBackEnds* backEnds = nullptr;     // not owned; null: back-end entries fail
    // Shows the list until its run has ended (the dialog's modal run); the default
    // drives it without a window.
    std::function<void(ProgressTaskList&)> runModal;
    // Further finishing work after Finish, on a run that kept its outputs; none by default.
    std::function<void()> finishStage;
    // The result report's settings summary; none: the summary is left out.
    SummaryWriters* summaryWriters = nullptr;
    // The result report names the preset in use.
    bool callerValue = false;
    bool recordedProduction = false;

    // ----- Production add-ins -----
    // The manager whose add-ins the production runs; the holder keeps it alive while
    // the session holds it. giveCallbacks tells the manager about this production.
    void SetAddInManager(AddInManager* manager, std::shared_ptr<AddInManager> holder, bool giveCallbacks);
    // kinds: a bit set of AddInManager::Kind. S_OK when every add-in asked for ran (a
    // recorded production runs none); E_FAIL without a manager, or when loading or a
    // run failed.
    HResult LoadAndRunAddIns(int kinds);
    HResult RunAddIns(int kinds);
    AddInManager* addInManager = nullptr; // not owned
    std::shared_ptr<AddInManager> addInManagerHolder;
    std::unique_ptr<AddInHostCallbacks> hostCallbacks;

    // Derives the title, the sub-folder and the effective output path; with create,
    // makes the sub-folder.
    void ComputeOutputPaths(bool create);
    // Builds the task list and runs it: modally, or with noDialog directly on this
    // thread. 1 when the outputs were made (or a stopped run's kept), 0 when stopped
    // and discarded or when there is no progress list.
    int Run(bool noDialog);
    // The batch routine (on the batch thread, or directly).
    int RunBatch();
    unsigned BatchThread();
    // After a stop: keep what was made (1) or discard it (0).
    int AskKeepPartial();
    // Deletes the files this run made, and nothing else.
    void DiscardOutputs();
    // The finishing stage (ProductionSession_Finish.cpp): the documents beside the
    // outputs, the package picture and copied file, publishing into the output list,
    // the result report and the metadata of produced files. On the batch thread.
    void Finish();
    // Finish, then the caller's finishing work: at the end of the batch, or in the
    // add-in finishing entry when one is queued.
    void RunFinishingStage();
    // Shows what the production made when the settings ask for it (on the UI thread).
    void ShowResult();

    // ----- Paths -----
    wxString outputTitle, tempPath, outputPath, effectiveOutputPath, subfolderName, outputFolder, outputFileName;
    wxString resultReport;
    // Set by the re-compression: the report's document mode, duration and statistics.
    bool useCompressionValues = false;
    bool separateAudio = false;
    int64_t totalDurationMs = 0;
    std::vector<CompressionStatistics> statisticsRecords;

    // ----- Shared with the tasks -----
    TimelineModel* const model;          // not owned; read only
    ProductionExportJob* const exportJob; // not owned
    ProductionSettings* settings;        // not owned
    int startValue = 0, endValue = 0;
    bool outputListFlag = true;
    bool produceAudio = true;
    bool mainOutputEntry = false;
    bool addInsInDialog = true;
    bool addInFinishing = true;
    // The finishing stage runs in the list's last entry rather than after the list.
    bool addInEntryQueued = false;
    bool keepPartial = false;
    bool usesSecondVideo = false;
    std::unique_ptr<ProductionSettings> savedSettings;
    std::unique_ptr<ProductionSettings> entrySettings;
    std::unique_ptr<OutputFileSet> fileSet;

    // ----- Results, filled by the batch routine -----
    std::vector<uint32_t> entryStartTimes; // ms ticks
    std::vector<uint32_t> entryEndTimes;
    std::vector<int64_t> outputSizes;
    std::vector<wxString> outputTitles;
    std::vector<wxString> outputFiles;
    // Every file the recorded outputs wrote (all the pieces of an output split per
    // chapter), in order.
    std::vector<wxString> producedFiles;

    // ----- TypeDefaultsSession -----
    ProductionSettings& OwnSettings() override { return *settings; }
    ExportJob* GetExportJob() override;
    bool TimelineHasAudio() const override;
    bool IsNoAudio() const override { return !produceAudio; }
    wxString MakeTemporaryPath() override;
    void SetRecompressionFlags(const RecompressionFlags&) override {}
    FrameExportRecord* GetFrameExportRecord() override { return &m_frameExportRecord; }
    void SetEncoderTexts(const std::array<wxString, 3>&) override {}
    void SetMovieJobSettings(const ProductionSettings&) override {}
    bool IsEncoderLibraryUsable() override { return true; }
    void StartMovieExport() override {}
    bool CheckMovieExportAvailable() override { return true; }
    bool IsScreenCodecInstalled() override { return true; }
    bool CheckPlayerOutputLength() override { return true; }

private:
    // Run's steps (ProductionSession_Run.cpp).
    struct FileLists;
    // The work of a render: the project's length, and the main and second video's
    // for the renders of a packaged output and its companion.
    struct RenderLengths {
        int64_t project = 0;
        int64_t mainVideo = 0;
        int64_t secondVideo = 0;
    };
    FileLists BuildFileLists() const;
    // Per segment: every list holds one numbered name per kept segment.
    void NumberPerSegment(FileLists& lists, size_t segmentCount) const;
    void AppendEntries(const FileLists& lists, const RenderLengths& lengths, int stageCount);
    void AppendBackEnd(ProgressDialogEntry entry, BackEndKind kind, const BackEndFiles& files);
    ProgressDialogEntry AddInFinishingEntry(int stageCount);
    std::function<unsigned()> TaskRoutine(std::function<int()> body);
    // The player page's steps (ProductionSession_PlayerPage.cpp). The page beside video
    // with its annotations and the files it shows, all counted with the run's outputs;
    // false when one cannot be written.
    bool WritePlayerPageOf(const wxString& video, const wxString& companion);
    // The annotations script beside a player page (none without annotations).
    bool WritePlayerAnnotations(const wxString& video, int width, int height);
    // The pictures and the closing page the page shows, made beside it.
    bool WritePlayerPageFiles(const wxString& video);
    // A file this run writes: removed again when the run is discarded, unless it was
    // there before.
    void CountRunTarget(const wxString& path);
    // The batch routine's steps (ProductionSession_Batch.cpp).
    int StopBatch();
    int EndBatch(int result);
    void RestoreEntrySettings();
    void RecordOutput(int index);
    void RestoreProject();
    // Finish's steps.
    void WriteChapterDocuments();
    void WriteDescriptions();
    // The listing page of a player output whose pages the production writes, beside
    // its description (in the sub-folder).
    void WriteListingPage(const MarkupDocument& description, const wxString& path);
    // The page, data and file list of an output that is not a player's but has a
    // listing, where the file list names them.
    void WriteListingFiles(const MarkupDocument& description);
    wxString ListingPageOf(const MarkupDocument& description, const wxString& pagePath, const wxString& folder) const;
    // The description the packaged player's configuration carries, as text.
    std::string PlayerDescriptionText() const;
    // The package page of a production that has one among its outputs.
    void WriteTransformedDescription();
    void WritePackagePicture();
    // The player's picture when it is to be taken from the video: the project's
    // picture at the start of the range, written beside the outputs.
    void WritePictureFromVideo();
    void CopyChosenFile();
    // The add-in's template file, copied beside the outputs.
    void CopyTemplateFile();
    // Outputs that can be played or published again go to the head of the profile's
    // recent outputs: the description when there is one, else every output file.
    void RememberRecentOutputs();
    // The add-ins the settings ask to finish the production with, when they run at
    // the end of the production's own list.
    void RunFinishingAddIns();
    void PublishToOutputList();

    FrameExportRecord m_frameExportRecord;
    // Every file name this run's entries write and move to, and the targets that
    // existed before the run (never deleted by a discard).
    std::vector<wxString> m_runSources, m_runTargets;
    std::set<wxString> m_targetsBefore;
};
