#pragma once
// The main window's side of the preview canvas: what the frame asks of the canvas
// (PreviewCanvasSlot), what the canvas asks of the frame (PreviewCanvasHost) and the
// open project's model services the canvas's transport uses (PreviewProject). It binds
// the project preview to the renderer of the document's timeline model, so the canvas
// shows the project the frame has open. UI thread only.
#include <functional>
#include <vector>

#include <wx/string.h>

#include "playback/preview/PreviewCanvasHost.h"
#include "playback/preview/PreviewProject.h"
#include "ui/hosts/PreviewCanvasSlot.h"

class PreviewCanvas;
class ProductionSettings;
class TimelineModel;
class wxAuiManager;

class PreviewCanvasBinding : public PreviewCanvasSlot, public PreviewCanvasHost, public PreviewProject {
public:
    // The narrowest the canvas's bar gets, and the width it leaves the panes beside it.
    static constexpr int kMinBarWidth = 320;
    static constexpr int kMinPanesWidth = 200;
    // A selection shorter than this plays the whole project instead.
    static constexpr int64_t kMinPlayLength = 5'000'000;

    // bars manages the canvas's bar, named barName; dropFiles opens files dropped on the
    // canvas that it does not open itself.
    PreviewCanvasBinding(PreviewCanvas& canvas, const ProductionSettings& settings, wxAuiManager& bars,
                         const wxString& barName, std::function<bool(const std::vector<wxString>&)> dropFiles);
    // Lets go of the canvas and of the renderer it shows.
    ~PreviewCanvasBinding();
    PreviewCanvasBinding(const PreviewCanvasBinding&) = delete;
    PreviewCanvasBinding& operator=(const PreviewCanvasBinding&) = delete;

    PreviewCanvas& Canvas() { return m_canvas; }
    bool IsLibraryShown() const { return m_libraryShown; }
    ProjectDocument* GetProject() const { return m_document; }
    // The widest the canvas's bar may be docked: what the panes beside it leave.
    int MaxBarWidth() const;
    // Told after every change of what the canvas shows (true: the project preview).
    void SetModeListener(std::function<void(bool)> listener) { m_modeListener = std::move(listener); }
    // Freeze the project preview while the document's model is replaced; nest as pairs.
    void BeginUpdate();
    void EndUpdate();

    // PreviewCanvasSlot
    void LockCommands(bool locked) override;
    void SetNavigationBlocked(bool blocked) override;
    void SetNavigationOverride(bool on) override;
    void SetLibraryShown(bool shown) override { m_libraryShown = shown; }
    int64_t GetPosition() const override;
    void Stop() override;
    void Play() override;
    void SeekTo(int64_t time) override;
    void ShowClipAt(int64_t time) override;
    void Pause() override;
    void Reset() override;
    void ShowProjectPreview(bool withStop) override;
    // Shows the project when the canvas shows nothing though the project has content
    // (after a new project, a reset or a failed open), so the preview follows the
    // timeline again.
    void ShowProjectIfIdle();
    void SetProject(ProjectDocument* document) override;
    void ApplyBarLimits(int dx) override;

    // PreviewCanvasHost
    void OnPreviewModeChanged(bool projectPreviewShown) override;
    bool IsProjectReady() override { return GetProjectDuration() > 0; }
    void GetPlayRange(int64_t range[2]) override;
    int64_t GetProjectDuration() override;
    int64_t GetBoundaryStepOffset() override;
    void OnSliderSeek(int64_t) override {}
    void OnStopped() override {}
    void OnPlaybackStarted() override {}
    void OnPaused() override {}
    // The frame lets go of the binding before its windows go.
    void OnCanvasDestroyed() override {}
    void OnStopEntriesReached(const std::vector<int64_t>&) override {}
    bool StopsAtListEntries() override { return false; }
    int GetFixedFrameRate() override { return 0; }
    bool CanExtendSelection() override { return true; }
    DropEffect OnDragOver(const PreviewDropData& data) override;
    bool OnDrop(const PreviewDropData& data) override;

    // PreviewProject
    double GetFrameRate() override;
    void AdjustTimePair(int64_t* first, int64_t* second) override;
    int64_t NextListEntryTime(int64_t from, int64_t to) override;
    std::vector<int64_t> CollectListEntriesAt(int64_t time) override;
    bool GetRecordingName(int number, wxString* out) override;
    bool GetRecordingRegion(int number, RecordingRegion* out) override;

private:
    TimelineModel* Model() const;
    // Binds the project preview to the model's renderer (unbinds without one).
    void BindRenderer();

    PreviewCanvas& m_canvas;
    const ProductionSettings& m_settings;
    wxAuiManager& m_bars;
    wxString m_barName;
    std::function<bool(const std::vector<wxString>&)> m_dropFiles;
    std::function<void(bool)> m_modeListener;
    ProjectDocument* m_document = nullptr;
    bool m_libraryShown = false;
};

// Holds the preview still while it lives: for swapping the document's model.
class PreviewUpdateHold {
public:
    explicit PreviewUpdateHold(PreviewCanvasBinding& canvas) : m_canvas(canvas) { m_canvas.BeginUpdate(); }
    ~PreviewUpdateHold() { m_canvas.EndUpdate(); }
    PreviewUpdateHold(const PreviewUpdateHold&) = delete;
    PreviewUpdateHold& operator=(const PreviewUpdateHold&) = delete;

private:
    PreviewCanvasBinding& m_canvas;
};
