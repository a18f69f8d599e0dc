#pragma once
// The project preview's source: the project's renderer played like any video preview,
// with the clip boundaries of the main video as the places jump back and forward go.
// UI thread only.
#include <vector>

#include "playback/VideoPreviewSource.h"

class ProjectPreviewSource : public VideoPreviewSource {
public:
    using VideoPreviewSource::VideoPreviewSource;

    // Shows the renderer and reads its clip boundaries.
    HResult ShowProject(TimelineRenderer& renderer);

    // PreviewSource: the first boundary after t, or t when there is none; the last
    // boundary before t, or 0.
    int64_t NextBoundary(int64_t t) override;
    int64_t PreviousBoundary(int64_t t) override;
    bool CanJumpForward() override { return HasContent(); }
    bool CanJumpBack() override { return HasContent(); }

private:
    std::vector<int64_t> m_boundaries; // ascending, each once
};
