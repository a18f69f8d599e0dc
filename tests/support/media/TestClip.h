#pragma once
// Test clips made with the FFmpeg libraries: a number of frames of a pattern or a
// solid colour at a given size, rate and codec, optionally with a sine tone, and
// still pictures. The numbered pattern carries the frame index in large black and
// white cells along the top, so a test can tell which frame it got back even through
// a lossy codec (ReadFrameNumber).
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/media/probe/RgbFrame.h"

namespace testmedia {

enum class Codec {
    Default,   // H.264 when libavcodec has libx264, MPEG-4 part 2 otherwise
    H264,
    Mpeg4,
    Ffv1,      // lossless, for exact colour checks
    Png,       // lossless RGB (use a .mkv path)
};

enum class Pattern {
    Numbered, // frame index cells on top, a smooth gradient below that changes per frame
    Solid,    // every pixel `colour`
    Detailed, // fine stripes over saturated colour bars, moving per frame: hard to scale well
    Bars,     // eight flat bars of full colour (white, yellow, cyan, green, magenta, red, blue,
              // black): far apart in every colour matrix, and easy on every codec
};

struct ClipSpec {
    int width = 64;
    int height = 48;
    int rateNumerator = 25;
    int rateDenominator = 1;
    int frameCount = 10; // 0: sound only
    Codec codec = Codec::Default;
    Pattern pattern = Pattern::Numbered;
    uint32_t colour = 0xFF808080; // 0xAARRGGBB, for Pattern::Solid
    int blackFrames = 0; // the first frames are plain black (a video that fades in)
    int keyframeInterval = 12;
    bool bt709 = false;    // colour matrix of the YUV pictures (BT.601 otherwise)
    bool fullRange = false; // YUV range (limited otherwise)
    bool colourTags = true; // the file says its matrix and range (untagged: readers assume them)
    bool yuv444 = false;   // no chroma subsampling (lossless codecs)
    // Sound: a sine tone when audioRate > 0, as long as the video (or audioSeconds).
    int audioRate = 0;
    int audioChannels = 1;
    double toneHz = 440.0;
    double toneAmplitude = 0.5; // of full scale
    double toneFrom = 0.0;      // seconds of silence (or hiss alone) before the tone
    double hissAmplitude = 0.0; // steady white noise over the whole sound, peak of full scale
    // Loud stretches: the tone's first tenth of every burstPeriod seconds has this amplitude.
    double burstAmplitude = 0.0;
    double burstPeriod = 0.5;
    double audioSeconds = 0.0;
    int audioStreams = 1; // the same sound in this many streams (a file of many tracks)
};

// Writes the clip; the container follows the extension (.mp4, .mkv, .avi, .mov, .wav,
// .m4a). Returns an empty text on success, else what failed.
std::string WriteClip(const std::filesystem::path& path, const ClipSpec& spec);

// Writes a still picture of one colour; the format follows the extension (.png, .jpg,
// .bmp, .gif). Returns an empty text on success.
std::string WritePicture(const std::filesystem::path& path, int width, int height, uint32_t colour);

// The RGB picture that frame `index` of the clip was made from.
RgbFrame PatternFrame(const ClipSpec& spec, int index);

// The frame index carried by a numbered-pattern picture (whole frame, or the part of
// it given), -1 when the cells cannot be read.
int ReadFrameNumber(const RgbFrame& frame, int left = 0, int top = 0, int width = -1, int height = -1);

// Peak signal-to-noise ratio in dB over the RGB channels (99 for identical pictures).
double Psnr(const RgbFrame& a, const RgbFrame& b);

// b laid over a with the weight of b (0: a, 1: b), as a cross-fade mixes them.
RgbFrame Blend(const RgbFrame& a, const RgbFrame& b, double weightOfB);

// True when the two colours differ by at most tolerance in each of R, G and B.
bool ColourNear(uint32_t a, uint32_t b, int tolerance);

// Whether this libavcodec can encode H.264.
bool HasH264Encoder();

} // namespace testmedia
