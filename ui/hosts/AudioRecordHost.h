#pragma once
// What the audio recording pane asks of the main window.
#include "ui/hosts/PreviewPositionHost.h"
#include "ui/hosts/TrackToolModeHost.h"

class AudioRecordHost : public PreviewPositionHost, public TrackToolModeHost {
public:
    virtual void OnAudioRecordClosed() = 0;

protected:
    ~AudioRecordHost() = default;
};
