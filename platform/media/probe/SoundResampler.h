#pragma once
// The one way sound changes rate, sample format and channel count in this program: a
// mix down to fewer channels is scaled so that no output channel can pass full scale,
// so a stereo mix heard in one channel is as loud as each of its channels was, never
// louder; one channel is heard in every channel at its own level. Readers of media
// files and the encoders of productions both use it.
#include "platform/media/probe/FfmpegHandles.h"

// An initialised converter; null when the formats cannot be converted.
SwrContextPtr MakeSoundResampler(const AVChannelLayout& outputLayout, AVSampleFormat outputFormat, int outputRate,
                                 const AVChannelLayout& inputLayout, AVSampleFormat inputFormat, int inputRate);
