#include "ui/panes/recording/RecordPane.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "model/media/RecordingRules.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "resources/AskUser.h"
#include "ui/hosts/RecordPaneHost.h"

namespace {

constexpr int kStrSoundPaneTitle = 1383;
constexpr int kStrTarget = 27417;
constexpr int kStrUnlinkMainAudio = 1507;
constexpr int kStrCannotStartHere = 1034;

struct SoundTargetRow {
    int id;
    int stream;
    int captionId;
};

// The question asked before a recording goes over sound already in its stream; 0: none.
int RecordOverQuestion(int stream)
{
    switch (stream) {
    case StreamAudio: return 281;
    case StreamMainAudio: return 2811;
    case StreamExtraAudio: return 2812;
    default: return 0;
    }
}

constexpr SoundTargetRow kSoundTargetRows[] = {
    {RecordPane::IdTargetMainAudio, StreamMainAudio, 27413},
    {RecordPane::IdTargetAudio, StreamAudio, 27414},
    {RecordPane::IdTargetExtraAudio, StreamExtraAudio, 27415},
    {RecordPane::IdTargetSecondAudio, StreamSecondAudio, 27416},
};

} // namespace

RecordPane::RecordPane(wxWindow* parent) : RecordingPaneBase(parent, kStrSoundPaneTitle, true)
{
    BuildControls([this](wxWindow* body, wxBoxSizer* sizer) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, body, LoadResourceString(kStrTarget));
        for (const SoundTargetRow& row : kSoundTargetRows) {
            auto* radio = new wxRadioButton(box->GetStaticBox(), row.id, LoadResourceString(row.captionId),
                                            wxDefaultPosition, wxDefaultSize, m_targets.empty() ? wxRB_GROUP : 0);
            radio->Bind(wxEVT_RADIOBUTTON, [this, stream = row.stream](wxCommandEvent&) { m_target = stream; });
            box->Add(radio, 0, wxALL, FromDIP(3));
            m_targets.emplace_back(radio, row.stream);
        }
        sizer->Add(box, 0, wxEXPAND | wxALL, FromDIP(6));
    });
    SetRecordTarget(StreamMainAudio);
}

void RecordPane::SetHost(RecordPaneHost* host)
{
    m_host = host;
    SetRecordingHost(host);
}

void RecordPane::SetRecordTarget(int stream)
{
    m_target = stream;
    for (const auto& [radio, target] : m_targets)
        radio->SetValue(target == stream);
}

std::vector<CaptureSource> RecordPane::ListSources() const
{
    return ListSoundSources();
}

void RecordPane::EnableOwnControls(bool idle)
{
    const bool secondVideo = Model() && Model()->GetItemCount(StreamSecondVideo) > 0;
    // The second video's audio takes a recording only while the second video has clips.
    if (!secondVideo && m_target == StreamSecondAudio)
        SetRecordTarget(StreamMainAudio);
    for (const auto& [radio, stream] : m_targets)
        radio->Enable(idle && (stream != StreamSecondAudio || secondVideo));
}

bool RecordPane::CheckStart(int64_t start, int64_t end)
{
    TimelineModel* model = Model();
    // The main audio moves with the main video while the two are linked; a recording
    // goes into it only once the user lets them go their own ways (and so agreed to
    // record over what is there).
    bool overConfirmed = false;
    if (m_target == StreamMainAudio && model->IsStream1Linked()) {
        if (AskUser(PromptYesNo | PromptIconWarning, kStrUnlinkMainAudio) != AnswerYes)
            return false;
        if (m_host)
            m_host->SetStream1Coupled(false);
        overConfirmed = true;
    }
    const int question = RecordOverQuestion(m_target);
    if (!overConfirmed && question && model->FindItemAtTime(m_target, start) >= 0 &&
        !model->IsStreamLocked(m_target) && AskUser(PromptYesNo | PromptIconWarning, question) != AnswerYes)
        return false;
    // The audio that follows a video (the main audio, the second video's audio) has
    // further rules of its own.
    if (m_target != StreamMainAudio && m_target != StreamSecondAudio)
        return true;
    if (HasRecordBlockerAt(*model, m_target, start)) {
        AskUser(PromptOk, kStrCannotStartHere);
        return false;
    }
    return IsClipEndMode() || !m_host || !m_host->ConfirmRecordRange(start, end, m_target);
}

void RecordPane::PlaceRecording(const wxString& path, int64_t start, int64_t length)
{
    ApplyPauses(m_target, true);
    if (!m_host || !m_host->InsertRecordedFile(path, m_target, start, length))
        AskUser(PromptOk | PromptIconWarning, kStrKeptAt, path);
}

void RecordPane::OnClose()
{
    if (m_host)
        m_host->OnRecordPaneClosed();
}
