// The base's probes: answers from the media of the editing timeline's sources, used
// when a renderer has no model to ask (or the model has no answer).
#include <cmath>
#include <cstdlib>
#include <set>

#include "playback/renderer/MediaFileQueries.h"
#include "playback/renderer/RendererBase.h"

namespace {

// Walks the layer tree: a composition passes each of its layers back to this function, and a plain
// track ends the descent. Blank and unnamed sources are left out because there is no file to
// probe.
void CollectMediaNames(const EditLayer& layer, std::set<wxString>& names)
{
    if (const EditComposition* composition = layer.AsComposition()) {
        for (int priority = 0; priority < composition->LayerCount(); ++priority)
            CollectMediaNames(*composition->Layer(priority), names);
        return;
    }
    const EditTrack& track = *layer.AsTrack();
    for (size_t i = 0; i < track.SourceCount(); ++i)
        if (const EditSource* source = track.SourceAtIndex(i); !source->IsBlank() && !source->MediaName().empty())
            names.insert(source->MediaName());
}

void SetIfGiven(int* out, int value)
{
    if (out)
        *out = value;
}

} // namespace

// Each maximum is taken on its own, so the result need not match a single file: 1920x1080 at 25
// and 1280x720 at 60 give 1920x1080 at 60.
VideoFormat RendererBase::ProbeSources(const EditComposition& composition)
{
    std::set<wxString> names; // each file probed once
    CollectMediaNames(composition, names);
    VideoFormat largest;
    for (const wxString& name : names) {
        MediaPictureFormat format;
        // A file that cannot be probed is passed over; if none can be, the default VideoFormat is
        // returned.
        if (Failed(MediaFileQueries::PictureFormat(name, &format)))
            continue;
        largest.width = std::max(largest.width, format.width);
        // The height can carry a sign, and only its size matters in the comparison.
        largest.height = std::max(largest.height, std::abs(format.height));
        largest.frameRate = std::max(largest.frameRate, format.frameRate);
        largest.bitsPerPixel = std::max(largest.bitsPerPixel, format.bitsPerPixel);
    }
    return largest;
}

// Each output may be null. Success means only that the main clip composition exists, even when no
// file in it could be probed.
HResult RendererBase::GetVideoSize(int* width, int* height, double* rate, int* bits)
{
    const EditComposition* clips = MainComposition(kMainClipComposition);
    if (!clips)
        return E_FAIL;
    const VideoFormat format = ProbeSources(*clips);
    SetIfGiven(width, format.width);
    SetIfGiven(height, format.height);
    SetIfGiven(bits, format.bitsPerPixel);
    if (rate)
        *rate = format.frameRate;
    return S_OK;
}

int RendererBase::GetScaledAreaHeight()
{
    return outputSettings ? outputSettings->captionAreaHeight : 0;
}

// Unlike GetVideoSize, both pointers must be valid. They are zeroed first, so a failure leaves 0
// by 0.
HResult RendererBase::GetVideoSizeAtTime(int64_t time, int* width, int* height)
{
    *width = 0;
    *height = 0;
    const EditComposition* clips = MainComposition(kMainClipComposition);
    if (!clips)
        return E_FAIL;
    // The picture on top is the one shown.
    for (int priority = clips->LayerCount() - 1; priority >= 0; --priority) {
        const EditTrack* track = clips->Track(priority);
        const EditSource* source = track ? track->SourceAt(time) : nullptr;
        // A layer with nothing or only a blank at this time hides nothing, so the search goes on
        // to the layer below.
        if (!source || source->IsBlank())
            continue;
        MediaPictureFormat format;
        // A probe failure ends the search, since the size of a lower layer would describe a
        // picture that is not the one on top.
        if (Failed(MediaFileQueries::PictureFormat(source->MediaName(), &format)))
            return E_FAIL;
        *width = format.width;
        *height = std::abs(format.height);
        return S_OK;
    }
    return E_FAIL;
}

// Describes the audio group's rate and channels as 16-bit PCM. On failure the output is left
// untouched.
HResult RendererBase::GetProjectAudioFormat(WaveFormat* out)
{
    const EditGroup* group = AudioGroup();
    if (!out || !group)
        return E_FAIL;
    *out = WaveFormat::Pcm16(static_cast<uint32_t>(group->SampleRate()), static_cast<uint16_t>(group->Channels()));
    return S_OK;
}

// The rate is zeroed before the probe, and the probe's own result is passed on to the caller.
HResult RendererBase::GetMediaFrameRate(const wxString& path, double* rate)
{
    if (!rate)
        return E_POINTER;
    *rate = 0.0;
    MediaPictureFormat format;
    const HResult result = MediaFileQueries::PictureFormat(path, &format);
    *rate = format.frameRate;
    return result;
}

// The index picks a layer of the main clip composition. The path and size come from the track's
// first source, while start and end span the whole track. All the output pointers must be valid,
// as they are reset before the first check.
HResult RendererBase::GetMainVideoItem(int index, int* width, int* height, int64_t* start, int64_t* end,
                                       wxString* path)
{
    *width = *height = 0;
    *start = *end = 0;
    path->clear();
    const EditComposition* clips = MainComposition(kMainClipComposition);
    const EditTrack* track = clips ? clips->Track(index) : nullptr;
    const EditSource* source = track ? track->SourceAtIndex(0) : nullptr;
    if (!source)
        return E_FAIL;
    MediaPictureFormat format;
    MediaFileQueries::PictureFormat(source->MediaName(), &format);
    *width = format.width;
    *height = format.height;
    *start = track->Start();
    *end = track->Stop();
    *path = source->MediaName();
    return S_OK;
}
