#include "platform/capture/SoundLevel.h"

#include <cstdlib>

int StereoBufferLevel(const int16_t* frames, size_t frameCount)
{
    const size_t halves = frameCount / 2;
    if (halves == 0)
        return 0;
    int64_t sum = 0;
    for (size_t index = 0; index < frameCount * 2; ++index)
        sum += std::abs(frames[index] / 256);
    return static_cast<int>(sum / static_cast<int64_t>(halves));
}
