#pragma once
// Media files for the model's tests, written by the test into a temporary folder.
#include "tests/support/PathText.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A clip with a 440 Hz tone at amplitude (of full scale), or silence when 0.
inline std::filesystem::path WriteToneClip(const TempDir& folder, const std::string& name, double seconds,
                                           double amplitude, int frames = 0)
{
    testmedia::ClipSpec spec;
    spec.frameCount = frames;
    spec.audioRate = 44100;
    spec.audioChannels = 2;
    spec.audioSeconds = seconds;
    spec.toneAmplitude = amplitude;
    const std::filesystem::path path = folder / name;
    const std::string error = testmedia::WriteClip(path, spec);
    if (!error.empty())
        throw std::runtime_error(error);
    return path;
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A bitmap picture of 2 x 2 pixels with a palette, at 1 or 4 bits per pixel.
inline std::vector<uint8_t> PaletteBitmap(int bitsPerPixel)
{
    const int colours = 1 << bitsPerPixel;
    const uint32_t rowBytes = 4; // every row of 2 pixels fits in one padded 32-bit word
    const uint32_t pixelOffset = 14 + 40 + 4 * static_cast<uint32_t>(colours);
    const uint32_t fileSize = pixelOffset + 2 * rowBytes;
    std::vector<uint8_t> bytes;
    const auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    bytes.push_back('B');
    bytes.push_back('M');
    put(fileSize, 4);
    put(0, 4);
    put(pixelOffset, 4);
    put(40, 4); // header size
    put(2, 4);  // width
    put(2, 4);  // height
    put(1, 2);  // planes
    put(static_cast<uint32_t>(bitsPerPixel), 2);
    put(0, 4);  // no compression
    put(2 * rowBytes, 4);
    put(2835, 4);
    put(2835, 4);
    put(static_cast<uint32_t>(colours), 4);
    put(0, 4);
    for (int colour = 0; colour < colours; ++colour)
        put(colour == 0 ? 0x000000u : 0xFFFFFFu, 4);
    for (int row = 0; row < 2; ++row)
        put(bitsPerPixel == 1 ? 0x40u : 0x01u, 4);
    return bytes;
}
