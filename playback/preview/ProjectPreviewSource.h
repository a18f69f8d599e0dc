#pragma once
// The project preview's source: the project's renderer played like any video preview,
// with the clip boundaries of the main video as the places jump back and forward go.
// It follows the renderer's rebuilds: after an edit it shows the edited timeline from
// where it stood (clamped into the new length), playing on when it played.
// UI thread only.
#include <memory>
#include <vector>

#include "playback/preview/PreviewCanvasEmptyRequest.h"
#include "playback/renderer/RendererRebuildListener.h"
#include "playback/preview/VideoPreviewSource.h"

class ProjectPreviewSource : public VideoPreviewSource, private RendererRebuildListener {
public:
    using VideoPreviewSource::VideoPreviewSource;
    ~ProjectPreviewSource() override;

    // Shows the renderer, reads its clip boundaries and follows its rebuilds until
    // CloseGraph.
    HResult ShowProject(TimelineRenderer& renderer);
    void CloseGraph() override;
    // Asked to show the empty canvas when a rebuilt renderer cannot be shown.
    void SetEmptyRequest(PreviewCanvasEmptyRequest* request) { m_emptyRequest = request; }

    // PreviewSource: the first boundary after t, or t when there is none; the last
    // boundary before t, or 0.
    int64_t NextBoundary(int64_t t) override;
    int64_t PreviousBoundary(int64_t t) override;
    bool CanJumpForward() override { return HasContent(); }
    bool CanJumpBack() override { return HasContent(); }

private:
    void OnRendererRebuilding() override;
    void OnRendererRebuilt() override;
    void OnRendererOverlaysEdited() override;
    void Follow(TimelineRenderer* renderer);

    std::vector<int64_t> m_boundaries; // ascending, each once
    TimelineRenderer* m_followed = nullptr;
    std::weak_ptr<TimelineRenderer*> m_followedAlive;
    bool m_suspended = false;
    Standing m_standing;
    PreviewCanvasEmptyRequest* m_emptyRequest = nullptr;
};
