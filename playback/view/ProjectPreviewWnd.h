#pragma once
// The project preview's window: shows the open project's timeline through its
// renderer. The main frame binds the renderer whenever it gives the canvas a project,
// and brackets rebuilding the model with BeginUpdate and EndUpdate, which freeze the
// preview and let it catch up afterwards, at the position it had. Edits in between
// reach the preview through the renderer's rebuilds, which the source follows.
#include "playback/preview/PreviewCanvasEmptyRequest.h"
#include "playback/preview/ProjectPreviewSource.h"
#include "playback/view/VideoPreviewWindow.h"

class ProjectPreviewWnd : public VideoPreviewWindow {
public:
    explicit ProjectPreviewWnd(wxWindow* parent, const PlaybackClock* clock = nullptr);

    // The project's renderer; null unbinds. The renderer must stay until it is unbound.
    void BindRenderer(TimelineRenderer* renderer);
    // Nest as pairs.
    void BeginUpdate();
    void EndUpdate();
    void SetEmptyRequest(PreviewCanvasEmptyRequest* request)
    {
        m_emptyRequest = request;
        m_source.SetEmptyRequest(request);
    }
    void SetEvents(PreviewSourceEvents* events) { m_source.SetEvents(events); }
    PreviewSource& Source() { return m_source; }
    // The window that shows the second video's own pictures at the position (the
    // floating preview pane); null: none.
    void SetSecondVideoTarget(VideoFrameTarget* target) { m_source.SetSecondFrameTarget(target); }

private:
    void Rebind();

    ProjectPreviewSource m_source;
    TimelineRenderer* m_renderer = nullptr;
    int m_updateDepth = 0;
    PreviewCanvasEmptyRequest* m_emptyRequest = nullptr;
};
