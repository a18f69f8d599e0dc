#include "platform/capture/SoundLevel.h"

#include <cstdlib>

int StereoBufferLevel(const int16_t* frames, size_t frameCount)
{
    // The mean over all samples of both channels: dividing by half the number of frames
    // instead would show four times the mean and fill the meter with ordinary speech.
    const size_t samples = frameCount * 2;
    if (samples == 0)
        return 0;
    int64_t sum = 0;
    for (size_t index = 0; index < samples; ++index)
        sum += std::abs(frames[index] / 256);
    return static_cast<int>(sum / static_cast<int64_t>(samples));
}
