#pragma once
// What the transition preview plays, without its window: one clip-to-clip transition
// of the chosen type, 2.5 s long, between two sample clips, in a private timeline.
// Choosing a type is a request served later on the UI thread; each one rebuilds the
// timeline from nothing and plays it from the frame before the transition.
//
// Threads: UI thread.
#include <wx/string.h>

#include "playback/preview/PreviewModel.h"
#include "playback/preview/PreviewRequestQueue.h"
#include "playback/preview/VideoPreviewSource.h"

class TransitionPreview : public VideoPreviewSource {
public:
    static constexpr int kLoadRequest = 4;
    static constexpr int64_t kTransitionDuration = 25'000'000;

    // The sample clips are the shipped transitions/sample-a.mkv and sample-b.mkv.
    explicit TransitionPreview(const PlaybackClock* clock = nullptr);

    void SetSampleClips(const wxString& first, const wxString& second);
    // Queues the transition type (its index in the transition table; -1: none).
    void SetTransition(int typeIndex);
    void ServeRequests() { m_requests.ServePending(); }
    TimelineModel& Model() { return m_timeline.Model(); }
    // The time the transition starts at in the built timeline; -1 before a build.
    int64_t TransitionStart() const { return m_transitionStart; }

    // Builds the timeline of the chosen type; E_FAIL without a type or when a sample
    // clip cannot be read (the timeline is then empty).
    HResult Build();

    // PreviewSource
    void Close() override;

private:
    void OnRequest(int request);
    // The time shown first: one frame before the transition (the transition's start
    // for a rate of 0).
    void ShowFrameBeforeTransition(double frameRate);

    PreviewModel m_timeline;
    wxString m_sampleFirst, m_sampleSecond;
    int m_typeIndex = -1;
    int64_t m_transitionStart = -1;
    PreviewRequestQueue m_requests{[this](int request) { OnRequest(request); }};
};
