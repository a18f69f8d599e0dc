/*
 * Builds the video pane's format controls and turns their choices into the capture settings that
 * the base hands to its recorders. The base drives the rest through the overrides here: it lists
 * devices, asks whether a recording may start, asks for the sound source, and at the end passes
 * the captured file over to be saved and placed. The sound device list is shared state, since the
 * choice's rows and the source given to the base both index it, so the list and the control change
 * together.
 */
#include "ui/panes/recording/VideoRecordPane.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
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
// Formatted with two paths, the chosen one first and then the captured file's.
constexpr int kStrMoveFailed = 27418;
constexpr int kStrVideoFilter = 27419;
constexpr int kStrFormat = 27421;
constexpr int kStrFrameRate = 27422;
constexpr int kStrFrameSize = 27423;
constexpr int kStrWithSound = 27424;
constexpr int kStrSoundFormat = 27425;
constexpr int kStrDeviceSize = 27426;
constexpr int kStrMono = 27427;
constexpr int kStrStereo = 27428;
constexpr int kStrPerSecond = 27429;
constexpr const char* kDefaultRecordingName = "Recording.mkv";

constexpr int kFrameRates[] = {10, 15, 25, 30};
// An index into kFrameRates, not a rate: 2 picks 25, and a rate inserted before it would change
// the default.
constexpr int kDefaultFrameRate = 2;
// Picture sizes besides the device's own (the whole screen, or the camera's default).
struct CaptureFrameSize {
    int width;
    int height;
};
// Row n of the size choice is entry n - 1 here, because row 0 is the device's own size.
constexpr CaptureFrameSize kFrameSizes[] = {{1280, 720}, {640, 480}, {320, 240}};


} // namespace

VideoRecordPane::VideoRecordPane(wxWindow* parent) : RecordingPaneBase(parent, kStrVideoPaneTitle, true)
{
    // Called from this constructor because the callback fills members of this class, which do not
    // exist while the base is being constructed.
    BuildControls([this](wxWindow* body, wxBoxSizer* sizer) { AddFormatControls(body, sizer); });
}

void VideoRecordPane::AddFormatControls(wxWindow* body, wxBoxSizer* sizer)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, body, LoadResourceString(kStrFormat));
    // The controls are children of the static box itself, as wxWidgets expects for the contents of
    // a wxStaticBoxSizer.
    wxWindow* parent = box->GetStaticBox();
    const int gap = FromDIP(3);
    auto* grid = new wxFlexGridSizer(2, gap, FromDIP(6));
    grid->AddGrowableCol(1);
    // Each choice sets its own part of the capture settings.
    const auto addRow = [&](wxWindow* label, wxChoice* choice, void (VideoRecordPane::*take)()) {
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(choice, 1, wxEXPAND);
        // take is captured by value because the handler outlives this call. It also runs once
        // right away, so the settings match the controls before the user touches them; a choice
        // therefore needs its selection before it is passed to addRow.
        choice->Bind(wxEVT_CHOICE, [this, take](wxCommandEvent&) { (this->*take)(); });
        (this->*take)();
    };
    m_frameRate = new wxChoice(parent, IdFrameRate);
    for (const int rate : kFrameRates)
        m_frameRate->Append(wxString::Format(LoadResourceString(kStrPerSecond), rate));
    m_frameRate->SetSelection(kDefaultFrameRate);
    addRow(new wxStaticText(parent, wxID_ANY, LoadResourceString(kStrFrameRate)), m_frameRate,
           &VideoRecordPane::TakeFrameRate);
    m_frameSize = new wxChoice(parent, IdFrameSize);
    m_frameSize->Append(LoadResourceString(kStrDeviceSize));
    for (const CaptureFrameSize& size : kFrameSizes)
        m_frameSize->Append(wxString::Format(L"%d \u00d7 %d", size.width, size.height));
    m_frameSize->SetSelection(0);
    addRow(new wxStaticText(parent, wxID_ANY, LoadResourceString(kStrFrameSize)), m_frameSize,
           &VideoRecordPane::TakeFrameSize);
    m_withSound = new wxCheckBox(parent, IdWithSound, LoadResourceString(kStrWithSound));
    m_withSound->SetValue(true);
    // The checkbox decides both whether the sound choices are usable and what SoundSource returns,
    // so the controls and the meter are both brought up to date.
    m_withSound->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        EnableOwnControls(!IsRecording() && SelectedSource());
        RestartMeter();
    });
    // Added without addRow because it changes no capture setting: the chosen device is read
    // through SoundSource. Its rows come later, from RefreshOwnDevices.
    m_soundDevice = new wxChoice(parent, IdSoundDevice);
    m_soundDevice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { RestartMeter(); });
    grid->Add(m_withSound, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_soundDevice, 1, wxEXPAND);
    m_soundFormat = new wxChoice(parent, IdSoundFormat);
    m_soundFormat->Append(LoadResourceString(kStrMono));
    m_soundFormat->Append(LoadResourceString(kStrStereo));
    m_soundFormat->SetSelection(0);
    addRow(new wxStaticText(parent, wxID_ANY, LoadResourceString(kStrSoundFormat)), m_soundFormat,
           &VideoRecordPane::TakeSoundFormat);
    box->Add(grid, 0, wxEXPAND | wxALL, gap);
    sizer->Add(box, 0, wxEXPAND | wxALL, FromDIP(6));
}

void VideoRecordPane::TakeFrameRate()
{
    // With nothing selected GetSelection gives -1, which is raised to 0 and so means 10 frames per
    // second.
    Settings().frameRate = kFrameRates[std::max(m_frameRate->GetSelection(), 0)];
}

void VideoRecordPane::TakeFrameSize()
{
    const int size = m_frameSize->GetSelection();
    // Row 1 gives entry 0, 1280 by 720; row 0 or no selection gives 0 by 0, which stands for the
    // device's own size.
    Settings().width = size > 0 ? kFrameSizes[size - 1].width : 0;
    Settings().height = size > 0 ? kFrameSizes[size - 1].height : 0;
}

void VideoRecordPane::TakeSoundFormat()
{
    Settings().soundChannels = m_soundFormat->GetSelection() == 1 ? 2 : 1;
}

// Runs with the base's repeated device check, so an unchanged list returns early and leaves the
// selection and the running meter alone.
void VideoRecordPane::RefreshOwnDevices()
{
    std::vector<CaptureSource> sources = ListSoundSources();
    // Without a microphone the recording has no sound.
    if (sources.empty())
        m_withSound->SetValue(false);
    if (sources == m_soundSources)
        return;
    const int index = m_soundDevice->GetSelection();
    // Copied before the list is replaced, so that the same device can be found again at another
    // row; without a valid selection an empty source is searched for instead.
    const CaptureSource before = index >= 0 && index < static_cast<int>(m_soundSources.size())
                                     ? m_soundSources[static_cast<size_t>(index)]
                                     : CaptureSource{};
    m_soundSources = std::move(sources);
    m_soundDevice->Clear();
    for (const CaptureSource& source : m_soundSources)
        m_soundDevice->Append(wxString::FromUTF8(source.label));
    // If the selected device is gone the first one takes its place. With devices B and C left of
    // A, B and C, a selected C moves from row 2 to row 1.
    const auto kept = std::ranges::find(m_soundSources, before);
    if (!m_soundSources.empty())
        m_soundDevice->SetSelection(kept == m_soundSources.end() ? 0
                                                                  : static_cast<int>(kept - m_soundSources.begin()));
    // Needed even when the same device stays selected, since pointers that SoundSource gave out
    // earlier went with the old list.
    RestartMeter();
}

// The pointer leads into m_soundSources and holds only until RefreshOwnDevices replaces the list.
const CaptureSource* VideoRecordPane::SoundSource() const
{
    const int index = m_soundDevice->GetSelection();
    if (!m_withSound->GetValue() || index < 0 || index >= static_cast<int>(m_soundSources.size()))
        return nullptr;
    return &m_soundSources[static_cast<size_t>(index)];
}

void VideoRecordPane::EnableOwnControls(bool idle)
{
    m_frameRate->Enable(idle);
    m_frameSize->Enable(idle);
    // Depends on the device list as well, so the box cannot be ticked while there is nothing to
    // record from.
    m_withSound->Enable(idle && !m_soundSources.empty());
    m_soundDevice->Enable(idle && m_withSound->GetValue());
    m_soundFormat->Enable(idle && m_withSound->GetValue());
}

void VideoRecordPane::SetHost(AudioRecordHost* host)
{
    // Kept here with its full type for placing and closing; the base gets the same host as a
    // RecordingHost.
    m_host = host;
    SetRecordingHost(host);
}

std::vector<CaptureSource> VideoRecordPane::ListSources() const
{
    return ListVideoSources();
}

// Only the start is tested against the second video track; a clip that begins later within the
// range does not refuse the recording.
bool VideoRecordPane::CheckStart(int64_t start, int64_t)
{
    if (Model()->FindItemAtTime(StreamSecondVideo, start) < 0)
        return true;
    AskUser(PromptOk | PromptIconWarning, kStrSecondVideoOccupied);
    return false;
}

// Loops until the file has been moved or the user confirms the discard, so a cancelled dialog, a
// refused name or a failed move each lead back to the file dialog.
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
            // No is the default button, and any answer but yes shows the file dialog again; the
            // captured file is deleted only here.
            if (AskUser(PromptYesNo | PromptIconWarning | PromptDefaultSecondButton, kStrDiscard) == AnswerYes) {
                wxRemoveFile(captured);
                return {};
            }
            continue;
        }
        // The captured file's own path is refused because the move needs a different target.
        if (chosen->empty() || *chosen == captured || FolderExists(*chosen)) {
            AskUser(PromptOk | PromptIconWarning, kStrNameRefused);
            continue;
        }
        // Remembered before the move, so the next dialog opens in this folder even if the move
        // fails.
        m_lastFolder = GetFolderOfPath(*chosen);
        // Rename falls back to a copy across file systems; the captured file stays
        // until the recording is safely in its place.
        bool moved = false;
        {
            const wxLogNull quiet; // the user is told below
            // The last argument lets the move replace an existing file of that name.
            moved = wxRenameFile(captured, *chosen, true);
        }
        if (moved)
            return *chosen;
        AskUser(PromptOk | PromptIconWarning, kStrMoveFailed, *chosen, captured);
    }
}

// Saving comes first, so a discarded recording leaves the project untouched. The pauses are opened
// before the insertion, while the new clip is not yet on its track, and only when the main video
// has items.
void VideoRecordPane::PlaceRecording(const wxString& path, int64_t start, int64_t)
{
    const wxString saved = SaveRecording(path);
    if (saved.empty())
        return;
    if (Model()->GetItemCount(StreamMainVideo) > 0)
        ApplyPauses(0, false);
    // The file has already been moved by now, so the message names its saved path, where it stays.
    if (!m_host || !m_host->InsertRecordedMedia(saved, start))
        AskUser(PromptOk | PromptIconWarning, kStrKeptAt, saved);
}

int VideoRecordPane::RecordedStream() const
{
    return StreamSecondVideo;
}

void VideoRecordPane::OnClose()
{
    if (m_host)
        m_host->OnAudioRecordClosed();
}
