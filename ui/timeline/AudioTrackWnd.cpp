/*
 * Connects the generic track window to an audio clip editor and to a worker that decodes sound
 * levels. A clip's request goes to the worker with its item id, and the finished levels come back
 * as a repaint of the clip with that id.
 */
#include "ui/timeline/AudioTrackWnd.h"

#include "model/timeline/TimelineModel.h"

namespace {

// The window's first height; as a pane it takes the default preferred height.
constexpr int kAudioTrackHeight = 40;
constexpr int kDefaultPaneHeight = 1000;

} // namespace

AudioTrackWnd::AudioTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale,
                             const wxString& caption)
    : AudioTrackWnd(parent, listener, timeScale, caption, 0)
{
}

AudioTrackWnd::AudioTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale,
                             const wxString& caption, int category)
    : ClipTrackWnd(parent, listener, timeScale, caption, kAudioTrackHeight), m_editor(*this, *this, category),
      m_levelWorker([this](int itemId) {
          // Looked up by id when the levels are ready, since the clip may have been removed since
          // the request.
          if (TrackElement* clip = FindAudioElement(itemId))
              clip->Invalidate();
      })
{
    SetPreferredHeight(kDefaultPaneHeight);
}

std::optional<ClipTrackWnd::Report> AudioTrackWnd::ClipReport(const TrackElement* hit) const
{
    // An empty report stands for a hit on no element, while nullopt is for an element that is not
    // a clip.
    if (hit == nullptr)
        return Report{};
    if (m_editor.IsClip(*hit))
        return Report{hit->GetItemId(), 0};
    return std::nullopt;
}

int AudioTrackWnd::ReportKind(const TrackElement* hit) const
{
    if (hit == nullptr || !m_editor.IsClip(*hit))
        return GetTrackKind();
    // The cast relies on the IsClip test above. An item without a model, or no longer found in it,
    // falls back to the track's own kind.
    const ItemHandle& item = static_cast<const ItemElement*>(hit)->GetItemHandle();
    TimelineItem* record = nullptr;
    if (item.GetModel() == nullptr || !item.GetModel()->FindItem(item.GetId(), &record))
        return GetTrackKind();
    return record->stream;
}

void AudioTrackWnd::RequestSoundLevels(const ItemHandle& item)
{
    m_levelWorker.Request(item.GetId(), item.GetLevelSourcePaths());
}
