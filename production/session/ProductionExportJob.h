#pragma once
// The export job of a production: renders its own copy of the project's renderer
// (or a render copy that a preparation task hands it) over the production range into
// an output file, through the same render engine, compositor and overlay drawing as
// the preview and the still frame. The file is written by a FileWriterSink with the
// codecs the output type asks for (see EncoderChoice), so frames stream straight to
// the final encoder.
//
// Threads: set-up on the thread that builds the production. RenderThread runs on the
// batch thread and renders there; GetProgress and Stop come from the UI thread (the
// progress list's timer) while it runs; the shared values are atomic.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "document/output/ProductionEngine.h"
#include "playback/renderer/RendererOutputSettings.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/encoding/EncoderChoice.h"
#include "ui/toolkit/core/ProgressOwner.h"

class ExportFileList;
class ProductionSettings;
class ProgressTaskList;
class RenderEngine;
class TimelineModel;

class ProductionExportJob : public ExportJob, public ProgressOwner {
public:
    ProductionExportJob();
    ~ProductionExportJob() override;

    // ----- Set-up -----
    // Keeps a copy of renderer (none for null).
    void SetRenderer(const TimelineRenderer* renderer);
    TimelineRenderer* Renderer() const { return m_renderer.get(); }
    void SetProgressDialog(ProgressTaskList* list) { m_progress = list; }
    // The settings the next render encodes by; not owned.
    void SetEncodingSettings(const ProductionSettings* settings)
    {
        m_encoding = settings;
        m_pictureProblemTold = false;
    }
    // The output type of the task entry about to run (its type code), which the render
    // writes by; -1: the settings' own type.
    void SetEntryType(int type) { m_entryType = type; }
    void SetWorkingFolder(const wxString& folder) { m_workingFolder = folder; }
    void SetOutputTitle(const wxString& title) { m_outputTitle = title; }
    void SetOutputPath(const wxString& path) { m_outputPath = path; }
    const wxString& OutputPath() const { return m_outputPath; }
    // The production range in 100 ns; counts only when both ends are set (not -1).
    void SetRange(int64_t start, int64_t end);
    void ClearMarkers();
    void AddMarker(const ChapterEntry& marker);

    // ----- State the session reads and writes -----
    std::atomic<bool> failed{false};
    bool multipleOutputs = false;
    int outputParameter = 0;
    bool sizeFromSources = false;
    bool sizeFromRecord = false;
    // Kept by a preparation task, put back by the batch routine.
    std::unique_ptr<TimelineRenderer> savedRenderer;
    std::unique_ptr<TimelineModel> monoModel;
    // The render copy was made without sound: its output gets no sound stream.
    bool silentCopy = false;
    // A batch production of a file list: the list and the index of the file whose
    // render is under way; a file the batch marked (a failed check, an empty timeline)
    // is not rendered. Not owned; null outside a batch.
    const ExportFileList* batchFlags = nullptr;
    int segmentIndex = 0;
    // What failed last, for the message and the command line.
    wxString FailureText() const;
    // Marks the production failed, why (any thread).
    void Fail(const wxString& why);

    // ----- Rendering -----
    // The task routine of a render entry: renders the current range to the output path
    // (a new temporary file when it is empty) and ends the entry exactly once, also
    // when there is nothing to render.
    unsigned RenderThread();
    // The render itself; S_OK, S_FALSE when there was nothing to render, E_ABORT when
    // stopped, or the failure.
    HResult RenderRange(wxString& path);
    // The range about to be rendered, snapped to frames: [start, end); end 0 = the end.
    void RenderBounds(int64_t* start, int64_t* end) const;
    // Length to produce in 100 ns: the range, or the whole timeline.
    int64_t GetDuration() const;
    // The pieces of a production that writes one file per segment, snapped to frames:
    // one per segment the range keeps, the first from the range start (or 0), the last
    // to the range end (or the timeline's end).
    struct Piece {
        int64_t start = 0, end = 0;
    };
    std::vector<Piece> SegmentPieces() const;

    // ----- ExportJob (settings side) -----
    const ProductionRenderer* GetRenderer() const override;
    void GetFrameSize(int* width, int* height) const override;
    double GetFrameRate() const override;
    double GetRendererFrameRate() const override { return GetFrameRate(); }
    OutputGeometry ComputeOutputGeometry() const override;
    bool SetAudioFormat(const std::vector<uint8_t>& pcmFormat) override;
    void Configure(const ExportJobConfiguration& configuration) override;
    // The type the next render writes: the entry's, else the encoding settings' own, else
    // the configured one.
    uint32_t OutputType() const;

    // ----- ProgressOwner -----
    int GetProgress(int64_t& position) override;
    int64_t GetSegmentStart(int segment) override;
    void Stop() override;
    void SetCurrentOutputPath(const wxString& path) override { m_outputPath = path; }
    bool TakeRenderEvent(int& eventCode) override;
    int64_t GetRenderLength() override { return GetDuration(); }
    std::vector<int64_t> GetSegmentMarks() override;
    bool HasMoreWork() override { return multipleOutputs; }
    void SetNextOutput(const wxString& target, const wxString& source) override;
    void ClearProgressWord() override {}
    void RunRender(bool toFile) override;

private:
    class RendererView;
    int64_t SnapToFrame(int64_t time) const;
    // The whole production range (or timeline), snapped to frames.
    void WholeBounds(int64_t* start, int64_t* end) const;
    HResult RenderToFile(const wxString& path, int64_t start, int64_t end, wxString* error);
    EncoderSettings MakeEncoderSettings(const wxString& path, int width, int height) const;
    void PostEvent(int eventCode);

    std::unique_ptr<TimelineRenderer> m_renderer;
    std::unique_ptr<RendererView> m_view;
    RendererOutputSettings m_rendererSettings; // the renderer copy points here
    ProgressTaskList* m_progress = nullptr;
    const ProductionSettings* m_encoding = nullptr;
    wxString m_workingFolder, m_outputTitle, m_outputPath;
    int64_t m_rangeStart = -1, m_rangeEnd = -1;
    uint32_t m_configuredType = 0;
    int m_entryType = -1;
    std::vector<uint8_t> m_pcmFormat;
    bool m_pictureProblemTold = false; // the laid-over picture was refused and said so for these settings

    std::atomic<int64_t> m_position{0};
    std::atomic<bool> m_stopRequested{false};
    mutable std::mutex m_mutex;
    RenderEngine* m_engine = nullptr; // guarded by m_mutex; set while a render runs
    std::vector<int> m_events;        // guarded by m_mutex
    wxString m_failure;               // guarded by m_mutex
};
