/*
 * Builds a private timeline of two overlapping sample clips with a transition over the overlap and
 * plays it through the base class. SetTransition stores the type and posts a request; serving it
 * stops playback, rebuilds and plays. Build begins by closing the previous timeline and closes
 * again when updating or showing the new one fails, so no half-built timeline stays behind.
 */
#include "playback/preview/TransitionPreview.h"

#include <algorithm>

#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/items/TransitionTypeTable.h"
#include "platform/files/UserFolders.h"

TransitionPreview::TransitionPreview(const PlaybackClock* clock) : VideoPreviewSource(clock)
{
    const wxString folder = GetShippedDataFolder() + wxT("/transitions/");
    SetSampleClips(folder + wxT("sample-a.mkv"), folder + wxT("sample-b.mkv"));
}

void TransitionPreview::SetSampleClips(const wxString& first, const wxString& second)
{
    m_sampleFirst = first;
    m_sampleSecond = second;
}

void TransitionPreview::SetTransition(int typeIndex)
{
    // Build reads this when the request is served, so after several quick choices it uses the
    // latest.
    m_typeIndex = typeIndex;
    m_requests.Post(kLoadRequest);
}

void TransitionPreview::OnRequest(int request)
{
    if (request == PreviewRequestQueue::kCloseRequest) {
        Close();
        return;
    }
    if (request != kLoadRequest)
        return;
    if (IsPlaying())
        Stop();
    if (Succeeded(Build()) && CanPlay())
        Play();
}

void TransitionPreview::Close()
{
    // The graph plays the timeline's renderer, so it has to let go before the timeline is reset.
    CloseGraph();
    m_timeline.Reset();
    m_transitionStart = -1;
}

HResult TransitionPreview::Build()
{
    Close();
    if (m_typeIndex < 0 || m_typeIndex >= TransitionTypeCount)
        return E_FAIL;
    MediaFileFacts first, second;
    if (GetMediaFileInfo(m_sampleFirst, &first) < 0 || !first.videoUsable || first.duration <= 0 ||
        GetMediaFileInfo(m_sampleSecond, &second) < 0 || !second.videoUsable || second.duration <= 0)
        return E_FAIL;
    // The second clip starts under the end of the first; the transition covers the
    // overlap, which leaves each clip a part of its own.
    const int64_t overlap = std::min({kTransitionDuration, first.duration / 2, second.duration / 2});
    // For clips of 10 s and 4 s the overlap is min(2.5, 5, 2) = 2 s: the transition runs from 8 s
    // to 10 s and the second clip ends at 12 s.
    m_transitionStart = first.duration - overlap;
    m_timeline.AddClip(StreamMainVideo, m_sampleFirst, 0, first.duration, first);
    const int secondId =
        m_timeline.AddClip(StreamMainVideo, m_sampleSecond, m_transitionStart, m_transitionStart + second.duration, second);
    TimelineItem* item = nullptr;
    if (m_timeline.Model().FindItem(secondId, &item))
        item->reference = 1;
    MediaFileFacts none;
    const int transitionId = m_timeline.AddClip(StreamTransition, wxString(), m_transitionStart, first.duration, none);
    if (m_timeline.Model().FindItem(transitionId, &item))
        item->transitionType = m_typeIndex;
    if (HResult result = m_timeline.Update(first.frameRate); Failed(result)) {
        Close();
        return result;
    }
    // This must come before ShowRenderer, which seeks to timeShownFirst.
    ShowFrameBeforeTransition(first.frameRate);
    if (HResult result = ShowRenderer(m_timeline.Renderer()); Failed(result)) {
        Close();
        return result;
    }
    return S_OK;
}

void TransitionPreview::ShowFrameBeforeTransition(double frameRate)
{
    // At 25 frames per second a frame lasts 400,000 units.
    const int64_t frame = frameRate > 0.0 ? static_cast<int64_t>(UnitsPerSecond / frameRate) : 0;
    timeShownFirst = std::max<int64_t>(m_transitionStart - frame, 0);
}
