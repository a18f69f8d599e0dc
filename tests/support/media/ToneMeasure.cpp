#include "tests/support/media/ToneMeasure.h"

#include <cmath>

namespace testmedia {

double ToneFrequency(const std::vector<float>& samples, int channels, int sampleRate)
{
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    int crossings = 0;
    float previous = 0.0f;
    for (size_t i = 0; i < frames; ++i) {
        const float sample = samples[i * static_cast<size_t>(channels)];
        if (sample == 0.0f)
            continue;
        if ((previous < 0.0f && sample > 0.0f) || (previous > 0.0f && sample < 0.0f))
            ++crossings;
        previous = sample;
    }
    return frames == 0 ? 0.0 : crossings / 2.0 * sampleRate / static_cast<double>(frames);
}

double ToneLevel(const std::vector<float>& samples, int channels)
{
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    double squares = 0.0;
    for (size_t i = 0; i < frames; ++i)
        squares += samples[i * static_cast<size_t>(channels)] * samples[i * static_cast<size_t>(channels)];
    return frames == 0 ? 0.0 : std::sqrt(squares / static_cast<double>(frames));
}

std::vector<float> ToFloatSamples(const std::vector<int16_t>& samples)
{
    std::vector<float> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<float>(samples[i]) / 32767.0f;
    return out;
}

} // namespace testmedia
