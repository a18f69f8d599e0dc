#pragma once
// What the renderer asks of a media file itself: its length, whether it can be played,
// and its picture format. Every answer comes from opening the file with the media
// probe, so an unreadable file gives a clear "no" instead of a failure later in a render.
#include <cstdint>

#include <wx/string.h>

#include "platform/base/HResult.h"

struct MediaPictureFormat {
    int width = 0;
    int height = 0;
    double frameRate = 0.0;
    int bitsPerPixel = 0;
};

class MediaFileQueries {
public:
    // Length in 100-ns units; 0 when the file cannot be read (and for still pictures).
    static int64_t Duration(const wxString& path);
    // True when the file opens and holds pictures or sound a decoder can read.
    static bool IsUsable(const wxString& path);
    // The picture format of the file's first video stream; E_FAIL when it has none.
    static HResult PictureFormat(const wxString& path, MediaPictureFormat* out);
};
