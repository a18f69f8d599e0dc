#pragma once
// The switchable pane that records microphone sound into one sound stream of the
// project while the project plays: into the main audio, the audio track, the extra
// audio track or the second video's audio (the last only while the second video has
// clips). Sound is captured as 16-bit stereo at 44100 Hz; the finished file lands in
// the media library and on the chosen track where recording began, as one undo step.
#include "ui/panes/recording/RecordingPaneBase.h"

class RecordPaneHost;
class wxRadioButton;

class RecordPane : public RecordingPaneBase {
public:
    enum : int {
        IdTargetMainAudio = 1735,
        IdTargetAudio = 1737,
        IdTargetExtraAudio = 1739,
        IdTargetSecondAudio = 1738,
    };

    explicit RecordPane(wxWindow* parent);

    void SetHost(RecordPaneHost* host);
    // The stream that receives the recording: 1, 2, 12 or 7.
    int GetRecordTarget() const { return m_target; }
    void SetRecordTarget(int stream);

private:
    std::vector<CaptureSource> ListSources() const override;
    wxString FileExtension() const override { return "wav"; }
    bool CheckStart(int64_t start, int64_t end) override;
    int RangeStream() const override { return m_target; }
    void PlaceRecording(const wxString& path, int64_t start, int64_t length) override;
    int RecordedStream() const override { return m_target; }
    void OnClose() override;
    void EnableOwnControls(bool idle) override;

    RecordPaneHost* m_host = nullptr;
    std::vector<std::pair<wxRadioButton*, int>> m_targets; // radio, stream
    int m_target = 1;
};
