#pragma once
// Measures of a cross-fade between two clips of distinct colours and tones, frame by
// frame: how much of the incoming clip B the picture shows and how much of B's tone
// the sound holds. Where each sound stays with its picture the two shares agree; a
// picture a frame ahead of or behind its sound moves them apart by a frame's step of
// the fade.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/media/probe/RgbFrame.h"
#include "tests/support/media/ToneMeasure.h"

struct CrossingSides {
    uint32_t colourA, colourB; // 0xAARRGGBB; their red parts differ
    double toneA, toneB;       // Hz
    int x, y;                  // a pixel of the picture that shows the clips' own colour
    int sampleRate;            // of the sound read, stereo
    double frameRate;
};

// Share of B in the picture (0: A's colour, 1: B's), by the pixel's red.
inline double PictureShareOfB(const CrossingSides& sides, const RgbFrame& picture)
{
    const double a = (sides.colourA >> 16) & 0xFF, b = (sides.colourB >> 16) & 0xFF;
    const double red = (picture.Pixel(sides.x, sides.y) >> 16) & 0xFF;
    return (a - red) / (a - b);
}

// Share of B's tone in the sound, of the two tones; -1 for silence.
inline double SoundShareOfB(const CrossingSides& sides, const std::vector<float>& samples)
{
    const double a = testmedia::ToneAmplitude(samples, 2, sides.sampleRate, sides.toneA);
    const double b = testmedia::ToneAmplitude(samples, 2, sides.sampleRate, sides.toneB);
    return a + b > 0.05 ? b / (a + b) : -1.0;
}

// Over frames [firstFrame, lastFrame): the picture at each frame's start against the
// sound of a window of one frame around it. Both shares agree to within a tolerance
// below one frame's step of a fade of fadeFrames, nothing is silent, and both turn to
// B (pass one half) on the same frame or one apart. Returns the frame the picture turns.
inline int ExpectSoundsCrossWithThePictures(const CrossingSides& sides, int firstFrame, int lastFrame,
                                            double fadeFrames, const std::function<RgbFrame(int64_t)>& pictureAt,
                                            const std::function<std::vector<float>(int64_t first, int count)>& soundFrom)
{
    constexpr int64_t kSecond = 10'000'000;
    const int window = static_cast<int>(sides.sampleRate / sides.frameRate);
    const double tolerance = 0.75 / fadeFrames;
    int pictureTurns = -1, soundTurns = -1;
    for (int frame = firstFrame; frame < lastFrame; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const auto time = static_cast<int64_t>(std::llround(frame * kSecond / sides.frameRate));
        const double picture = PictureShareOfB(sides, pictureAt(time));
        const double sound = SoundShareOfB(sides, soundFrom(time * sides.sampleRate / kSecond - window / 2, window));
        EXPECT_GE(sound, 0.0) << "silence";
        EXPECT_NEAR(sound, picture, tolerance) << "the sound's share of B against the picture's";
        if (pictureTurns < 0 && picture > 0.5)
            pictureTurns = frame;
        if (soundTurns < 0 && sound > 0.5)
            soundTurns = frame;
    }
    EXPECT_LE(std::abs(soundTurns - pictureTurns), 1) << "the picture turns to B at frame " << pictureTurns;
    return pictureTurns;
}
