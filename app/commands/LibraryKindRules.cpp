/*
 * Decides whether the one selected library file may go onto a given track, combining its media
 * kind with the header group of that track and, for paired audio, the link.
 */
#include "app/commands/LibraryKindRules.h"

namespace {

bool IsSoundKind(int kind)
{
    // Video (4) counts as sound beside audio (5), so a video file can be offered to an audio
    // track.
    return kind == 4 || kind == 5;
}

} // namespace

bool CanAddLibraryFilesAs(LibraryTarget target, const LibrarySelection& selection)
{
    // One file, and never the program's own recording.
    const int kind = selection.mediaKind;
    if (selection.selectedCount != 1 || kind == 1)
        return false;
    const HeaderState& header = selection.header;
    switch (target) {
    case LibraryTarget::MainTrack: return kind >= 2 && kind <= 4 && header.IsOpen(0);
    case LibraryTarget::MainAudio:
        // While the pair is linked the audio track takes no file of its own, even when its group
        // is open.
        return !header.mainPairLinked && IsSoundKind(kind) && header.IsOpen(1) && selection.acceptsAudio;
    case LibraryTarget::AudioTrack: return IsSoundKind(kind) && header.IsOpen(4) && selection.acceptsAudio;
    // The second video takes no file until the main track holds a clip.
    case LibraryTarget::SecondVideo: return (kind == 3 || kind == 4) && selection.hasMainClips && header.IsOpen(2);
    case LibraryTarget::SecondAudio:
        return !header.secondPairLinked && IsSoundKind(kind) && header.IsOpen(3) && selection.acceptsAudio;
    case LibraryTarget::ExtraAudio: return IsSoundKind(kind) && header.IsOpen(5) && selection.acceptsAudio;
    }
    return false;
}
