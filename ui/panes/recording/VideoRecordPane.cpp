#include "ui/panes/recording/VideoRecordPane.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include "model/StreamType.h"
#include "model/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "resources/AskUser.h"
#include "ui/hosts/AudioRecordHost.h"

namespace {

constexpr int kStrVideoPaneTitle = 686;
constexpr int kStrSecondVideoOccupied = 127;
constexpr int kStrSaveTitle = 1419;
constexpr int kStrNameRefused = 1420;
constexpr int kStrDiscard = 126;
constexpr int kStrMoveFailed = 27418;
constexpr int kStrVideoFilter = 27419;
constexpr const char* kDefaultRecordingName = "Recording.mkv";

} // namespace

VideoRecordPane::VideoRecordPane(wxWindow* parent) : RecordingPaneBase(parent, kStrVideoPaneTitle, false)
{
    BuildControls([](wxWindow*, wxBoxSizer*) {});
}

void VideoRecordPane::SetHost(AudioRecordHost* host)
{
    m_host = host;
    SetRecordingHost(host);
}

std::vector<CaptureSource> VideoRecordPane::ListSources() const
{
    return ListVideoSources();
}

bool VideoRecordPane::CheckStart(int64_t start)
{
    if (Model()->FindItemAtTime(StreamSecondVideo, start) < 0)
        return true;
    AskUser(PromptOk | PromptIconWarning, kStrSecondVideoOccupied);
    return false;
}

wxString VideoRecordPane::SaveRecording(const wxString& captured)
{
    for (;;) {
        FileChoice choice;
        choice.save = true;
        choice.title = LoadResourceString(kStrSaveTitle);
        choice.folder = m_lastFolder.empty() ? GetUserDocumentsFolder() : m_lastFolder;
        choice.fileName = kDefaultRecordingName;
        choice.filter = LoadResourceString(kStrVideoFilter) + " (*.mkv)|*.mkv";
        const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice);
        if (!chosen) {
            if (AskUser(PromptYesNo | PromptIconWarning | PromptDefaultSecondButton, kStrDiscard) == AnswerYes) {
                wxRemoveFile(captured);
                return {};
            }
            continue;
        }
        if (chosen->empty() || *chosen == captured || FolderExists(*chosen)) {
            AskUser(PromptOk | PromptIconWarning, kStrNameRefused);
            continue;
        }
        m_lastFolder = GetFolderOfPath(*chosen);
        // Rename falls back to a copy across file systems; the captured file stays
        // until the recording is safely in its place.
        bool moved = false;
        {
            const wxLogNull quiet; // the user is told below
            moved = wxRenameFile(captured, *chosen, true);
        }
        if (moved)
            return *chosen;
        AskUser(PromptOk | PromptIconWarning, kStrMoveFailed, *chosen, captured);
    }
}

void VideoRecordPane::PlaceRecording(const wxString& path, int64_t start, int64_t)
{
    const wxString saved = SaveRecording(path);
    if (saved.empty())
        return;
    if (Model()->GetItemCount(StreamMainVideo) > 0)
        ApplyPauses(0, false);
    if (!m_host || !m_host->InsertRecordedMedia(saved, start))
        AskUser(PromptOk | PromptIconWarning, kStrKeptAt, saved);
}

void VideoRecordPane::OnClose()
{
    if (m_host)
        m_host->OnAudioRecordClosed();
}
