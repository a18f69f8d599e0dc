#pragma once
// The facts of a media file as the model stores them in an item. Media files are
// outside input: they are read through the media probe, which opens them with the
// file protocol only and bounded probing and frame sizes.
#include "platform/base/HResult.h"
#include "platform/media/probe/WaveFormat.h"

#include <cstdint>

#include <wx/string.h>

struct MediaFileFacts {
    bool videoPresent = false;
    bool videoUsable = false;
    // The media kind word of an item: the bit depth of the coded pictures (1, 4 and 8
    // for palette and monochrome pictures, 24 or 32 otherwise), 0 without pictures.
    int mediaKind = 0;
    bool hasAudio = false;
    int height = 0;
    int width = 0;
    int64_t duration = 0;
    double frameRate = 0.0;
    WaveFormat audioFormat = WaveFormat::Unset();
    wxString videoCodecName;
    wxString audioCodecName;
};

// Probes path. A negative result when the file is missing or is no media we can read.
HResult GetMediaFileInfo(const wxString& path, MediaFileFacts* facts, int option = 0);

// The bit depth of the coded pictures of path (see MediaFileFacts::mediaKind); 0 when
// the file has no pictures or cannot be read.
int CodedPictureBitDepth(const wxString& path);
