#pragma once
// Picture paths that settings, presets and projects name come from outside: before one
// is opened by a library or its bytes go into an output, it must be a regular file the
// user can read, of a sensible size, that starts as a picture (PNG, JPEG, GIF, BMP,
// TIFF or WebP). Anything else (a folder, a device, a pipe, a system file) is named in
// a message, never read.
#include <cstdint>
#include <optional>
#include <vector>

#include <wx/string.h>

inline constexpr int64_t kMaxPictureFileBytes = 64ll << 20;

// Why path cannot serve as a picture, naming it; empty when it can.
wxString PictureFileProblem(const wxString& path);
// The picture file's bytes, or nothing with problem (when given) saying why.
std::optional<std::vector<uint8_t>> ReadPictureFile(const wxString& path, wxString* problem = nullptr);
