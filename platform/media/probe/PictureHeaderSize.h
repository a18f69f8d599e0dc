#pragma once
// The size a picture file claims in its own header (PNG, JPEG, BMP, GIF), read without
// decoding, so that a picture the decoder refuses for its size can be named with it.
// Only the first kPictureHeaderBytes of a file are read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct PictureSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

constexpr size_t kPictureHeaderBytes = 256 * 1024;

// The size the header in bytes claims; nothing for another format or a damaged header.
std::optional<PictureSize> ParsePictureHeaderSize(std::span<const uint8_t> bytes);
// The same for the start of the file at path (UTF-8).
std::optional<PictureSize> ReadPictureHeaderSize(const std::string& path);
