/*
 * Loads one file at a time into a private timeline. The open calls store the path and post a
 * request; OnRequest then stops playback and runs LoadMedia or LoadPicture. Both close the earlier
 * clip, gather the file's facts, add clips, call Update on the timeline and end in ShowLoaded,
 * which either plays or seeks to the start.
 */
#include "playback/preview/ClipPreviewPlayer.h"

#include <tuple>

#include "document/media/RecordingFileReader.h"
#include "model/ModelIds.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/thumbnails/MediaFileKind.h"
#include "resources/StringTable.h"

namespace {
// The length given to pictures and to media without a video duration.
constexpr int64_t kStillLength = UnitsPerSecond;
}

ClipPreviewPlayer::ClipPreviewPlayer(const PlaybackClock* clock) : VideoPreviewSource(clock) {}

void ClipPreviewPlayer::Post(int request, const wxString& path)
{
    // The path is in place before the request is posted, since the loads read it from m_path and
    // not from the request.
    m_path = path;
    m_requests.Post(request);
}

int ClipPreviewPlayer::OpenMedia(const wxString& path)
{
    Post(kMediaRequest, path);
    return 0;
}

int ClipPreviewPlayer::OpenPicture(const wxString& path)
{
    Post(kPictureRequest, path);
    return 0;
}

// The pointer is kept but not owned: Close hands it to the renderer again after each reset, so the
// settings must live until another call replaces them.
void ClipPreviewPlayer::ApplySettings(RendererOutputSettings* settings)
{
    m_settings = settings;
    m_timeline.Renderer().SetOutputType(settings);
}

void ClipPreviewPlayer::OnRequest(int request)
{
    switch (request) {
    case kMediaRequest:
    case kPictureRequest:
        if (IsPlaying())
            Stop();
        request == kMediaRequest ? LoadMedia() : LoadPicture();
        break;
    case PreviewRequestQueue::kCloseRequest: Close(); break;
    default: break;
    }
}

// The graph is closed before the timeline whose renderer it shows is reset. m_path stays, so Path
// still names the file last asked for.
void ClipPreviewPlayer::Close()
{
    CloseGraph();
    m_timeline.Reset();
    m_timeline.Renderer().SetOutputType(m_settings);
    m_videoWidth = m_videoHeight = 0;
}

void ClipPreviewPlayer::JumpBack()
{
    if (CanStepBack())
        Seek(0, true);
}

void ClipPreviewPlayer::JumpForward()
{
    if (CanStepForward())
        Seek(GetDuration(), true);
}

void ClipPreviewPlayer::Refuse(const wxString& text)
{
    GetUserPrompt().Ask(text, PromptOk | PromptIconError);
    Close();
}

// Needs only videoPresent, while LoadMedia also insists on videoUsable for a file with video.
// Update gets a rate of 0.0 for the still.
HResult ClipPreviewPlayer::LoadPicture()
{
    Close();
    timeShownFirst = 0;
    MediaFileFacts facts;
    if (GetMediaFileInfo(m_path, &facts) < 0 || !facts.videoPresent) {
        Refuse(FormatResourceString(IDS_MEDIA_NOT_USABLE, m_path));
        return E_FAIL;
    }
    m_timeline.AddClip(StreamMainVideo, m_path, 0, kStillLength, facts);
    m_stillPicture = true;
    m_videoWidth = facts.width;
    m_videoHeight = facts.height;
    if (HResult result = m_timeline.Update(0.0); Failed(result)) {
        Close();
        return result;
    }
    return ShowLoaded(false);
}

void ClipPreviewPlayer::AddWithSound(int videoStream, int soundStream, const wxString& path, int64_t end,
                                     const MediaFileFacts& facts)
{
    m_timeline.AddClip(videoStream, path, 0, end, facts);
    if (facts.hasAudio)
        m_timeline.AddClip(soundStream, path, 0, end, facts);
}

// Parts that are unnamed or unusable are skipped without failing the open. Once the recording
// itself has opened, only an empty main part name makes the result a failure.
HResult ClipPreviewPlayer::AddRecording(const wxString& path, double* frameRate)
{
    RecordingFileReader reader;
    if (HResult result = reader.Open(path); Failed(result))
        return result;
    wxString main, second, sound;
    reader.GetPart1(&main);
    reader.GetPart2(&second);
    reader.GetPart3(&sound);
    for (const auto& [part, videoStream, soundStream] :
         {std::tuple{main, StreamMainVideo, StreamMainAudio}, std::tuple{second, StreamSecondVideo, StreamSecondAudio}}) {
        MediaFileFacts facts;
        if (part.empty() || GetMediaFileInfo(part, &facts) < 0 || !facts.videoUsable)
            continue;
        AddWithSound(videoStream, soundStream, part, facts.duration, facts);
        // The frame rate and picture size follow the main part; a second video leaves them
        // unchanged.
        if (videoStream == StreamMainVideo) {
            *frameRate = facts.frameRate;
            m_videoWidth = facts.width;
            m_videoHeight = facts.height;
        }
    }
    // The recorded sound of its own plays with the main video.
    if (MediaFileFacts facts; !sound.empty() && GetMediaFileInfo(sound, &facts) >= 0 && facts.hasAudio)
        m_timeline.AddClip(StreamMainAudio, sound, 0, facts.duration, facts);
    m_stillPicture = false;
    return main.empty() ? E_FAIL : S_OK;
}

HResult ClipPreviewPlayer::LoadMedia()
{
    Close();
    timeShownFirst = 0;
    double frameRate = 0.0;
    if (GetMediaFileKind(m_path) == MediaKind::Recording) {
        if (HResult result = AddRecording(m_path, &frameRate); Failed(result)) {
            Close();
            return result;
        }
    } else {
        MediaFileFacts facts;
        if (GetMediaFileInfo(m_path, &facts) < 0 || (facts.videoPresent && !facts.videoUsable)) {
            // The path is an argument of the text, never its format.
            Refuse(FormatResourceString(IDS_MEDIA_NOT_USABLE, m_path));
            return E_FAIL;
        }
        if (facts.mediaKind == 1 || facts.mediaKind == 4) {
            Refuse(LoadResourceString(IDS_MEDIA_DEPTH_UNSUPPORTED));
            return E_FAIL;
        }
        // Video without a positive duration takes the still branch as well, since a clip over [0,
        // 0) would have no length to show.
        const bool video = facts.videoPresent && facts.duration > 0;
        if (video)
            AddWithSound(StreamMainVideo, StreamMainAudio, m_path, facts.duration, facts);
        else
            m_timeline.AddClip(StreamMainVideo, m_path, 0, kStillLength, facts);
        m_stillPicture = !video;
        frameRate = facts.frameRate;
        m_videoWidth = facts.width;
        m_videoHeight = facts.height;
    }
    // All clips must be in the timeline by now, because Update runs once for the whole load and
    // ShowLoaded follows it.
    if (HResult result = m_timeline.Update(frameRate); Failed(result)) {
        Close();
        return result;
    }
    return ShowLoaded(!m_stillPicture);
}

HResult ClipPreviewPlayer::ShowLoaded(bool play)
{
    if (HResult result = ShowRenderer(m_timeline.Renderer()); Failed(result))
        return result;
    // The test is stricter than Failed: a success code other than S_OK, such as S_FALSE, closes
    // the player too.
    if (HResult result = UpdateVideoRect(); result != 0) {
        Close();
        return result;
    }
    // The hook runs once the size and timeline are set but before playback or seeking, so it can
    // read both.
    if (m_loadedHook)
        m_loadedHook();
    if (play && CanPlay())
        Play();
    else
        Seek(0, true);
    return S_OK;
}
