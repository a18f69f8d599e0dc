#pragma once
// Media kind codes as the model and the media views use them. The probe reports only
// what a file's content tells (unsupported, still picture, video, audio); the kinds
// that depend on the program's own file names (its recordings and the picture kind
// registered by extension) are decided by the model from the path.
#include <cstdint>

enum class MediaKind : int32_t {
    Unsupported = 0,
    Recording = 1,
    RegisteredPicture = 2,
    StillPicture = 3,
    Video = 4,
    Audio = 5,
    NeverAccepted = 6,
    Other = 7,
};
