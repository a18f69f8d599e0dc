#pragma once
// Measures of a tone in rendered or decoded sound, for tests that check a sound's
// pitch and level: interleaved samples, the first channel measured.
#include <cstdint>
#include <vector>

namespace testmedia {

// The frequency of the tone, from the sign changes of its samples; 0 for silence.
double ToneFrequency(const std::vector<float>& samples, int channels, int sampleRate);
// The root mean square of the samples (full scale 1; a sine of amplitude a gives a / √2).
double ToneLevel(const std::vector<float>& samples, int channels);
// The amplitude of the sine at frequency hz in the samples (one bin of a Fourier sum over
// them, Hann-windowed against the other tones): a tone of amplitude a mixed with others
// a few bins away in frequency gives about a.
double ToneAmplitude(const std::vector<float>& samples, int channels, int sampleRate, double hz);
// 16-bit samples at full scale 1.
std::vector<float> ToFloatSamples(const std::vector<int16_t>& samples);

} // namespace testmedia
