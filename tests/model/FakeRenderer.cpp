/*
 * Answers the model's renderer calls without touching any media. Most operations append a line of
 * text to `calls` and return a fixed result or one a test has set; a few also store what they were
 * given. Tests compare these lines literally, so their wording and argument order are part of the
 * contract. Two styles exist: brackets with raw time units, and spaces with times in milliseconds.
 */
#include "FakeRenderer.h"

#include <string>

// The call is logged before the outcome is known, so a failed lookup shows up too. Without a track
// the caller gets a null pointer and E_FAIL.
HResult FakeRenderer::GetVideoTrack(int trackIndex, std::shared_ptr<RendererTrack>* out)
{
    calls.push_back("GetVideoTrack(" + std::to_string(trackIndex) + ")");
    *out = videoTrack;
    return videoTrack ? S_OK : E_FAIL;
}

HResult FakeRenderer::GetAudioTrack(int trackIndex, std::shared_ptr<RendererTrack>* out)
{
    calls.push_back("GetAudioTrack(" + std::to_string(trackIndex) + ")");
    *out = audioTrack;
    return audioTrack ? S_OK : E_FAIL;
}

HResult FakeRenderer::CutItemRange(int itemId, const TimelineItem&, int64_t from, int64_t to, CutOptions options)
{
    calls.push_back("CutItemRange(" + std::to_string(itemId) + "," + std::to_string(from) + "," + std::to_string(to) +
                    "," + std::to_string(options.trimFlag) + "," + std::to_string(options.rangeFlag) + "," +
                    std::to_string(options.keepFlag) + ")");
    return S_OK;
}

// The two levels are not part of the text, so a test can't check them through `calls`.
HResult FakeRenderer::WriteAudioLevel(int trackIndex, int64_t start, int64_t end, float, float)
{
    calls.push_back("WriteAudioLevel(" + std::to_string(trackIndex) + "," + std::to_string(start) + "," +
                    std::to_string(end) + ")");
    return S_OK;
}

// The path is left out of the logged line.
HResult FakeRenderer::AddMediaSegment(int stream, int itemId, int64_t start, int64_t end, int64_t mediaIn,
                                      int64_t mediaOut, const wxString&)
{
    calls.push_back("AddMediaSegment(" + std::to_string(stream) + "," + std::to_string(itemId) + "," +
                    std::to_string(start) + "," + std::to_string(end) + "," + std::to_string(mediaIn) + "," +
                    std::to_string(mediaOut) + ")");
    return S_OK;
}

// The new times go into the caller's record, where a test can read them; the log line carries no
// values.
void FakeRenderer::RetimeMediaRecord(ItemVisualProperties& record, int64_t start, int64_t end)
{
    record.firstTime = start;
    record.secondTime = end;
    calls.push_back("RetimeMediaRecord");
}

// The end is exclusive: a transition from 20 s to 21 s is found at 20 s but not at 21 s. Where
// transitions overlap, the one earlier in the list wins, and -1 means there is none.
int FakeRenderer::FindTransitionAt(int64_t time)
{
    for (size_t index = 0; index < transitions.size(); ++index)
        if (transitions[index].EffectiveStart() <= time && time < transitions[index].EffectiveEnd())
            return static_cast<int>(index);
    return -1;
}

HResult FakeRenderer::SetGroupOutputFrameRate(RendererGroup group, double rate)
{
    // Indexed by the enum's value, so the names must stay in the order of RendererGroup. The rate
    // is cut to a whole number in the text: 29.97 is logged as 29.
    const char* names[] = {"Editing", "SecondTimeline", "Video"};
    calls.push_back(std::string("SetGroupOutputFrameRate(") + names[static_cast<int>(group)] + "," +
                    std::to_string(static_cast<int>(rate)) + ")");
    // A test can set the results for the editing and video groups; the second timeline has the
    // fixed answer S_FALSE.
    switch (group) {
    case RendererGroup::Editing: return editingGroupResult;
    case RendererGroup::SecondTimeline: return S_FALSE;
    case RendererGroup::Video: return videoGroupResult;
    }
    return E_FAIL;
}

bool FakeRenderer::FixTimesToFrames(int64_t* from, int64_t* to)
{
    // Without a video group the times stay as they are and nothing is logged.
    if (!hasVideoGroupObject)
        return false;
    // The check keeps a snap of 0 from dividing by zero. With a snap of 400000, a time of 1000000
    // becomes 800000.
    if (frameSnap > 0) {
        *from -= *from % frameSnap;
        *to -= *to % frameSnap;
    }
    calls.push_back("FixTimesToFrames");
    return true;
}

// Wraps the text with the values it was laid out with, so "Hi" with 3 and 2 becomes "[Hi|3|2]". No
// call is logged.
void FakeRenderer::LayOutCaptionText(wxString* text, uint32_t layoutWord, int lineCount)
{
    *text = wxString::Format("[%s|%u|%d]", *text, layoutWord, lineCount);
}

namespace {

// Joins the values with commas and no spaces, as in "1,20"; the empty check keeps a comma from
// leading the text.
std::string Numbers(std::initializer_list<int64_t> values)
{
    std::string text;
    for (int64_t value : values)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

} // namespace

HResult FakeRenderer::DeleteRange(int stream, int64_t from, int64_t to, int option1, int option2, int option3)
{
    calls.push_back("DeleteRange(" + Numbers({stream, from, to, option1, option2, option3}) + ")");
    return S_OK;
}

// Uses the same two tracks as GetVideoTrack and GetAudioTrack but logs under other names, so tests
// can tell which way the model went.
HResult FakeRenderer::GetTrackObject(bool video, int trackIndex, std::shared_ptr<RendererTrack>* out)
{
    calls.push_back(std::string(video ? "GetVideoTrackObject(" : "GetAudioTrackObject(") +
                    std::to_string(trackIndex) + ")");
    *out = video ? videoTrack : audioTrack;
    return *out ? S_OK : E_FAIL;
}

HResult FakeRenderer::RemoveTrackSpan(RendererTrack& track, int64_t time, int64_t span)
{
    // Tracks are told apart by address: whatever is not the video track object is logged as audio.
    calls.push_back(std::string(&track == videoTrack.get() ? "RemoveVideoSpan(" : "RemoveAudioSpan(") +
                    Numbers({time, span}) + ")");
    return S_OK;
}

HResult FakeRenderer::RebuildGroup(int index, int option)
{
    calls.push_back("RebuildGroup(" + Numbers({index, option}) + ")");
    // Neither answer is S_OK, and group 1 differs from the others, so a caller's handling of each
    // can be told apart.
    return index == 1 ? 0x2 : 0x1;
}

HResult FakeRenderer::RebuildTransition(int index, int option1, int option2, int option3)
{
    // The clip speed tests count the exact text "RebuildTransition(0,0,0,1)", so a change of
    // format here breaks them.
    calls.push_back("RebuildTransition(" + Numbers({index, option1, option2, option3}) + ")");
    return S_OK;
}

HResult FakeRenderer::SetSourceSpeed(RendererTrack& track, int sourceIndex, double speed)
{
    calls.push_back(std::string(&track == videoTrack.get() ? "SetVideoSourceSpeed(" : "SetAudioSourceSpeed(") +
                    std::to_string(sourceIndex) + ")");
    // An index outside 0 to sourceCount - 1 fails after it was logged, and its speed is not
    // stored.
    if (sourceIndex < 0 || sourceIndex >= sourceCount)
        return E_FAIL;
    // The speed is missing from the log text and is found here with its full precision.
    sourceSpeeds.emplace_back(sourceIndex, speed);
    return S_OK;
}

HResult FakeRenderer::GetItemSourceLength(int itemId, const TimelineItem&, int64_t* length)
{
    calls.push_back("GetItemSourceLength(" + std::to_string(itemId) + ")");
    // On a failure the caller's length is left untouched.
    if (Succeeded(itemSourceResult))
        *length = itemSourceLength;
    return itemSourceResult;
}

HResult FakeRenderer::FillAudioTrack(RendererTrack&, int64_t end, int64_t delta, int mode)
{
    calls.push_back("FillAudioTrack(" + Numbers({end, delta, mode}) + ")");
    return S_OK;
}

HResult FakeRenderer::EnsureAudioGroup(const WaveFormat& format, double frameRate)
{
    calls.push_back("EnsureAudioGroup");
    // The first call decides the format and rate; later ones get S_FALSE and change nothing.
    if (hasAudioGroup)
        return S_FALSE;
    hasAudioGroup = true;
    audioGroupFormat = format;
    audioGroupRate = frameRate;
    return S_OK;
}

HResult FakeRenderer::RunTimelineStep(TimelineStepData*, TimelineStepData*)
{
    calls.push_back("RunTimelineStep");
    return S_OK;
}

// Clearing the lowest bit rounds down, so 1281 x 721 becomes 1280 x 720.
void FakeRenderer::AdjustFrameSize(int* width, int* height)
{
    // Shown sizes are even.
    *width &= ~1;
    *height &= ~1;
}

namespace {

// A millisecond has 10000 time units. The division drops the rest, so 15000 is logged as "1", and
// differences below a millisecond don't show.
std::string MsText(int64_t time)
{
    return std::to_string(time / 10000);
}

} // namespace

HResult FakeRenderer::AddVideoSource(int stream, const wxString& path, int64_t start, int64_t end,
                                     int64_t mediaStart, int64_t mediaStop)
{
    calls.push_back("AddVideoSource " + std::to_string(stream) + " " + path.ToStdString() + " " + MsText(start) + "-" +
                    MsText(end) + " media " + MsText(mediaStart) + "-" + MsText(mediaStop));
    return S_OK;
}

// The "+" marks a length, where the other lines write an end time after "-".
HResult FakeRenderer::AddRecordingSource(const wxString& path, int64_t start, int64_t length)
{
    calls.push_back("AddRecordingSource " + path.ToStdString() + " " + MsText(start) + "+" + MsText(length));
    return S_OK;
}

HResult FakeRenderer::ReplaceSourceMedia(const wxString& path, int64_t start, int64_t end, int64_t mediaStart,
                                         int64_t mediaStop)
{
    calls.push_back("ReplaceSourceMedia " + path.ToStdString() + " " + MsText(start) + "-" + MsText(end) + " media " +
                    MsText(mediaStart) + "-" + MsText(mediaStop));
    return S_OK;
}

HResult FakeRenderer::ApplySnapshotEdit(int64_t from, int64_t to)
{
    calls.push_back("ApplySnapshotEdit " + MsText(from) + "-" + MsText(to));
    return S_OK;
}

HResult FakeRenderer::AddAudioSource(int trackIndex, const wxString& path, int64_t start, int64_t end,
                                     int64_t mediaStart, int64_t mediaStop)
{
    calls.push_back("AddAudioSource " + std::to_string(trackIndex) + " " + path.ToStdString() + " " + MsText(start) +
                    "-" + MsText(end) + " media " + MsText(mediaStart) + "-" + MsText(mediaStop));
    return S_OK;
}

HResult FakeRenderer::TrimItem(int itemId, int64_t from, int64_t to)
{
    calls.push_back("TrimItem " + std::to_string(itemId) + " " + MsText(from) + "-" + MsText(to));
    return S_OK;
}

HResult FakeRenderer::AddTransition(const TransitionUpdateRecord& record, int index, int option)
{
    calls.push_back("AddTransition " + std::to_string(index) + " clips " + std::to_string(record.clipBefore) + "," +
                    std::to_string(record.clipAfter) + " " + MsText(record.start) + "-" + MsText(record.end) + " " +
                    record.typeName.ToStdString());
    // After logging, the base class does the actual work and gives the result. The class name is
    // needed, as a plain call would come back to this method without end.
    return RendererSurface::AddTransition(record, index, option);
}

std::vector<std::string> FakeRenderer::CallsStartingWith(const std::string& prefix) const
{
    std::vector<std::string> out;
    for (const std::string& call : calls)
        if (call.rfind(prefix, 0) == 0)
            out.push_back(call);
    return out;
}
