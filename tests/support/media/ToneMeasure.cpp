/*
 * Measures a tone in interleaved samples by walking whole frames and reading the first value of
 * each. The three measures share no state; they divide by the channel count, so it must be at
 * least 1, and they return 0 when there are no frames. 16-bit sound goes through ToFloatSamples
 * first.
 */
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
        // A zero has no sign: skipping it keeps the last real sign, so +, 0, - counts as one
        // crossing.
        if (sample == 0.0f)
            continue;
        if ((previous < 0.0f && sample > 0.0f) || (previous > 0.0f && sample < 0.0f))
            ++crossings;
        previous = sample;
    }
    // A cycle crosses zero twice: 880 crossings in 48000 frames at 48000 Hz give 440 Hz.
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

double ToneAmplitude(const std::vector<float>& samples, int channels, int sampleRate, double hz)
{
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    if (frames < 2)
        return 0.0;
    constexpr double kPi = 3.14159265358979323846;
    const double step = 2.0 * kPi * hz / sampleRate;
    double real = 0.0, imaginary = 0.0, weights = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        // The divisor frames - 1 is why fewer than two frames return early.
        const double window = 0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(i) / static_cast<double>(frames - 1));
        const double sample = window * samples[i * static_cast<size_t>(channels)];
        real += sample * std::cos(step * static_cast<double>(i));
        imaginary -= sample * std::sin(step * static_cast<double>(i));
        weights += window;
    }
    // A real sine puts half its amplitude in this bin, hence the 2; dividing by the summed window
    // undoes its damping.
    return 2.0 * std::sqrt(real * real + imaginary * imaginary) / weights;
}

std::vector<float> ToFloatSamples(const std::vector<int16_t>& samples)
{
    std::vector<float> out(samples.size());
    // 32767 becomes 1.0, so -32768 lands just below -1.
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<float>(samples[i]) / 32767.0f;
    return out;
}

} // namespace testmedia
