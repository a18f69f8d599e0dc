/*
 * Decides from media kinds, link state and open header groups whether a drag may drop on a track,
 * and then where each dropped file goes. FindDropTarget settles the lanes and the linked-pair
 * hints first, asks AllowedFor next, and picks the highlights last; FindDropTargetForAnyFile runs
 * it for one kind at a time. PlaceDroppedFile works from kind and track alone and repeats none of
 * the link or group checks, so those belong before it. No state is kept between calls.
 */
#include "ui/timeline/core/editing/MediaDropRules.h"

#include <optional>

namespace MediaDrop {

namespace {

// Header groups of the tracks.
constexpr int kMainGroup = 0, kMainAudioGroup = 1, kSecondGroup = 2, kSecondAudioGroup = 3, kAudioGroup = 4,
              kExtraAudioGroup = 5;

// Audio may go on the audio tracks: the pair audio tracks only while unlinked.
bool AudioTrackTakes(int over, const Conditions& c)
{
    switch (over) {
    case kMainAudio: return !c.mainPairLinked && c.IsOpen(kMainAudioGroup);
    case kSecondAudio: return !c.secondPairLinked && c.IsOpen(kSecondAudioGroup);
    case kAudio: return c.IsOpen(kAudioGroup);
    case kExtraAudio: return c.IsOpen(kExtraAudioGroup);
    default: return false;
    }
}

bool MainVideoOpen(int over, const Conditions& c)
{
    return over == kMainVideo && c.IsOpen(kMainGroup);
}

// A video also passes over an audio track, under the same link and group conditions as plain
// audio. The second video takes one only once the main video has content.
bool VideoAllowed(int over, const Conditions& c)
{
    if (over == kSecondVideo)
        return !c.mainVideoEmpty && c.IsOpen(kSecondGroup);
    return MainVideoOpen(over, c) || AudioTrackTakes(over, c);
}

// Each test can only refuse, so a mixed drag passes only where all its kinds fit. Audio together
// with a still picture fits no track: the one needs an audio track, the other a video track.
bool AllowedFor(const DragContents& d, int over, const Conditions& c)
{
    if (d.hasObjectFile && !(MainVideoOpen(over, c) && !c.mainVideoEmpty))
        return false;
    if ((d.hasRecording || d.hasCatalogued) && !MainVideoOpen(over, c))
        return false;
    // Unlike a video, a picture may go on the second video while the main video is still empty.
    if (d.hasPicture && !(MainVideoOpen(over, c) || (over == kSecondVideo && c.IsOpen(kSecondGroup))))
        return false;
    if (d.hasAudio && !AudioTrackTakes(over, c))
        return false;
    // Convertible files become videos.
    if ((d.hasVideo || d.hasConvertible) && !VideoAllowed(over, c))
        return false;
    return true;
}

bool CarriesOnlyPictures(const DragContents& d)
{
    return d.hasPicture && !d.hasAudio && !d.hasVideo && !d.hasCatalogued && !d.hasRecording && !d.hasObjectFile &&
           !d.hasConvertible;
}

void Highlight(Target* target, int first, int second, int snap)
{
    target->highlight = {first, second};
    target->snapTrack = snap;
}

} // namespace

Target FindDropTarget(const DragContents& contents, int over, const Conditions& c)
{
    Target target;
    if (!contents.IsUsable() || over == kOverNothing)
        return target;
    // Lanes are answered here because AllowedFor compares track ids only and would refuse
    // kOverLane for every kind.
    if (over == kOverLane) {
        // Pictures alone become objects in the lanes, on a clip of the main video.
        if (CarriesOnlyPictures(contents) && !c.mainVideoEmpty) {
            target.allowed = true;
            Highlight(&target, kLanes, kNoTrack, kNoTrack);
        }
        return target;
    }
    const bool sound = contents.hasAudio || contents.hasVideo;
    // This has to come before AllowedFor, which refuses a linked audio track as well but without
    // giving a hint.
    if (sound && over == kMainAudio && c.mainPairLinked) {
        target.hintString = kStringMainPairLinkedHint;
        target.revealAudioTrack = true;
        return target;
    }
    if (sound && over == kSecondAudio && c.secondPairLinked) {
        target.hintString = kStringSecondPairLinkedHint;
        return target;
    }
    if (!AllowedFor(contents, over, c))
        return target;
    target.allowed = true;
    // A track of a linked pair lights up its partner too; the drop snaps on the video.
    const auto pair = [&target](int track, int video, int audio, bool linked) {
        // Over the main audio while linked, both main tracks light up and the drop snaps on the
        // video; unlinked, the audio track alone lights up and is snapped on.
        Highlight(&target, track, linked ? (track == video ? audio : video) : kNoTrack, linked ? video : track);
    };
    // Object files light up the lanes and leave the time unsnapped, unless a video in the same
    // drag keeps the main video as the target.
    if (over == kMainVideo && contents.hasObjectFile && !contents.hasVideo)
        Highlight(&target, kLanes, kNoTrack, kNoTrack);
    else if (over == kMainVideo || over == kMainAudio)
        pair(over, kMainVideo, kMainAudio, c.mainPairLinked);
    else if (over == kSecondVideo || over == kSecondAudio)
        pair(over, kSecondVideo, kSecondAudio, c.secondPairLinked);
    else
        Highlight(&target, over, kNoTrack, over);
    return target;
}

Target FindDropTargetForAnyFile(int over, const Conditions& conditions)
{
    // Video is tried first, so its refusal, with any linked-pair hint, is the one kept. The list
    // of kinds is never empty, so refused holds a value once the loop ends without an allowed
    // target.
    std::optional<Target> refused;
    for (const MediaKind kind : {MediaKind::Video, MediaKind::StillPicture, MediaKind::Audio, MediaKind::Recording,
                                 MediaKind::Other}) {
        DragContents one;
        one.Add(kind, false, false);
        const Target target = FindDropTarget(one, over, conditions);
        if (target.allowed)
            return target;
        if (!refused)
            refused = target;
    }
    return *refused;
}

FilePlacement PlaceDroppedFile(MediaKind kind, int over)
{
    const auto audioPlacement = [over]() -> FilePlacement {
        for (int track : {kMainAudio, kAudio, kExtraAudio, kSecondAudio})
            if (over == track)
                return {FileAction::Insert, track};
        // The default placement is Skip, so sound over a track that is not an audio track is left
        // out.
        return {};
    };
    switch (kind) {
    case MediaKind::Audio: return audioPlacement();
    case MediaKind::Video:
        if (over == kMainVideo || over == kSecondVideo)
            return {FileAction::Insert, over};
        return audioPlacement();
    case MediaKind::StillPicture:
        if (over == kOverLane)
            return {FileAction::AddPictureObject, kLanes};
        [[fallthrough]];
    // Apart from the second video, the track is left open as kNoTrack, even when the pointer was
    // over the main video.
    default: return {FileAction::Insert, over == kSecondVideo ? kSecondVideo : kNoTrack};
    }
}

bool IsRecordingPartKind(int part, MediaKind kind)
{
    // The sound part may be a video file as well as an audio file. Any other part number is judged
    // as a picture part.
    if (part == 2)
        return kind == MediaKind::Audio || kind == MediaKind::Video;
    return kind == MediaKind::Video || kind == MediaKind::StillPicture;
}

} // namespace MediaDrop
