#pragma once
// The switchable pane that records video from a capture device (a camera, or the
// screen) while the project plays, with the microphone's sound beside it when the
// user wants it, in the frame rate, picture size and sound format chosen here. When
// the recording ends the user chooses where to keep it; the file goes into the media
// library and onto the second video track where recording began (its sound onto the
// second video's audio), as one undo step. A recording is never lost on the way: a
// failed move keeps the captured file and asks again, and a cancelled choice asks
// before the recording is thrown away.
#include "ui/panes/recording/RecordingPaneBase.h"

class AudioRecordHost;

class VideoRecordPane : public RecordingPaneBase {
public:
    enum : int {
        IdWithSound = 1440,
        IdFrameSize = 1394,
        IdFrameRate = 1395,
        IdSoundDevice = 1396,
        IdSoundFormat = 1397,
    };

    explicit VideoRecordPane(wxWindow* parent);

    void SetHost(AudioRecordHost* host);
    const std::vector<CaptureSource>& GetSoundSources() const { return m_soundSources; }

private:
    void AddFormatControls(wxWindow* body, wxBoxSizer* sizer);
    void TakeFrameRate();
    void TakeFrameSize();
    void TakeSoundFormat();
    std::vector<CaptureSource> ListSources() const override;
    void RefreshOwnDevices() override;
    const CaptureSource* SoundSource() const override;
    wxString FileExtension() const override { return "mkv"; }
    bool CheckStart(int64_t start, int64_t end) override;
    void PlaceRecording(const wxString& path, int64_t start, int64_t length) override;
    int RecordedStream() const override;
    void OnClose() override;
    void EnableOwnControls(bool idle) override;
    // Moves the captured file where the user chooses; that path, or empty when the
    // user threw the recording away.
    wxString SaveRecording(const wxString& captured);

    AudioRecordHost* m_host = nullptr;
    wxString m_lastFolder;
    std::vector<CaptureSource> m_soundSources;
    wxChoice* m_frameRate = nullptr;
    wxChoice* m_frameSize = nullptr;
    wxCheckBox* m_withSound = nullptr;
    wxChoice* m_soundDevice = nullptr;
    wxChoice* m_soundFormat = nullptr;
};
