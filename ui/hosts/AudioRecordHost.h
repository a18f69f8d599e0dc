#pragma once
// What the audio recording pane asks of the main window.
#include <cstdint>

class AudioRecordHost {
public:
    virtual int64_t GetPreviewPosition() = 0;
    virtual void SetTrackToolMode(bool on) = 0;
    virtual void OnAudioRecordClosed() = 0;

protected:
    ~AudioRecordHost() = default;
};
