/*
 * Builds a throwaway timeline: Reset pairs a new model with its renderer, AddClip fills the model,
 * and Update carries the items to the renderer, so it has to follow the last AddClip.
 */
#include "playback/preview/PreviewModel.h"

void PreviewModel::Reset()
{
    m_model = std::make_unique<TimelineModel>(false);
    auto renderer = std::make_unique<TimelineRenderer>(m_model.get(), true, false);
    // Taken before the move below, which empties the local pointer.
    m_renderer = renderer.get();
    m_model->SetRenderer(std::move(renderer));
}

int PreviewModel::AddClip(int stream, const wxString& path, int64_t start, int64_t end, const MediaFileFacts& facts)
{
    auto item = std::make_unique<TimelineItem>();
    item->stream = stream;
    item->start = start;
    item->end = end;
    item->path = path;
    item->width = facts.width;
    item->height = facts.height;
    item->frameRate = facts.frameRate;
    item->mediaDuration = facts.duration;
    item->hasAudio = facts.hasAudio;
    return m_model->InsertItem(std::move(item));
}

HResult PreviewModel::Update(double frameRate)
{
    // A rate of 0 or less falls back to the renderer's default.
    m_model->SetFrameRate(frameRate > 0.0 ? frameRate : TimelineRenderer::kDefaultFrameRate);
    return m_renderer->Update(0);
}
