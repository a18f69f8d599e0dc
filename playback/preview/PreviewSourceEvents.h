#pragma once
// How a preview window tells the canvas that its playback ended: at the end of its
// media or at the end given to PlayUntil. Called on the UI thread.
class PreviewSource;

class PreviewSourceEvents {
public:
    virtual ~PreviewSourceEvents() = default;
    virtual void OnPlaybackEnded(PreviewSource* source) = 0;
};
