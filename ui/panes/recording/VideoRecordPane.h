#pragma once
// The switchable pane that records video from a capture device (a camera, or the
// screen) while the project plays. When the recording ends the user chooses where to
// keep it; the file goes into the media library and onto the second video track where
// recording began, as one undo step. A recording is never lost on the way: a failed
// move keeps the captured file and asks again, and a cancelled choice asks before
// the recording is thrown away.
#include "ui/panes/recording/RecordingPaneBase.h"

class AudioRecordHost;

class VideoRecordPane : public RecordingPaneBase {
public:
    explicit VideoRecordPane(wxWindow* parent);

    void SetHost(AudioRecordHost* host);

private:
    std::vector<CaptureSource> ListSources() const override;
    wxString FileExtension() const override { return "mkv"; }
    bool CheckStart(int64_t start) override;
    void PlaceRecording(const wxString& path, int64_t start, int64_t length) override;
    void OnClose() override;
    void EnableOwnControls(bool) override {}
    // Moves the captured file where the user chooses; that path, or empty when the
    // user threw the recording away.
    wxString SaveRecording(const wxString& captured);

    AudioRecordHost* m_host = nullptr;
    wxString m_lastFolder;
};
