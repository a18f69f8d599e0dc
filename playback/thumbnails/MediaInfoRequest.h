#pragma once
// One thumbnail request: what picture of which file, how to tint and turn it, and the
// result once made. Requests are equal when path, time, turn and the red, green and
// blue of both tint colours are (alpha does not count).
#include <cstdint>
#include <memory>

#include <wx/string.h>

#include "platform/media/probe/RgbFrame.h"

struct MediaInfoRequest {
    static constexpr uint32_t kNoTint = 0xFF000000;

    wxString path;
    // The picture; null when none could be made (a missing or damaged file).
    std::unique_ptr<RgbFrame> bitmap;
    int32_t option = 0; // rotate-or-flip code: 0 none, 1-3 quarter turns clockwise, +4 mirrored
    int32_t timeMs = 0;
    uint32_t colour1 = kNoTint;
    uint32_t colour2 = kNoTint;
    int32_t extra = 0;  // the requester's, passed through
    int32_t extra2 = 0; // the requester's second number, passed through

    bool SameAs(const MediaInfoRequest& other) const
    {
        constexpr uint32_t rgb = 0x00FFFFFF;
        return path == other.path && (colour1 & rgb) == (other.colour1 & rgb) &&
               (colour2 & rgb) == (other.colour2 & rgb) && timeMs == other.timeMs && option == other.option;
    }
};
