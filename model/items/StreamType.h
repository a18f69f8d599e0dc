#pragma once
// The stream an item belongs to (the item's stream field holds one of these codes).

enum StreamType : int {
    StreamMainVideo = 0,
    StreamMainAudio = 1,    // audio that follows the main video
    StreamAudio = 2,
    StreamOwnTracks = 3,
    StreamOverlayObject = 4,
    StreamTransition = 5,
    StreamSecondVideo = 6,
    StreamSecondAudio = 7,  // audio that follows the second video
    StreamMainVideoAlias = 11,
    StreamExtraAudio = 12,
};

constexpr bool IsMediaStream(int stream)
{
    return stream == 0 || stream == 1 || stream == 2 || stream == 6 || stream == 7 || stream == 12;
}

constexpr bool IsAudioStream(int stream)
{
    return stream == 1 || stream == 2 || stream == 7 || stream == 12;
}
