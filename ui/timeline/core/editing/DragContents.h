#pragma once
// What a drag over the timeline carries, by media kind: one flag per kind met among
// its files. Classified from the files' kinds alone, so it is decided headless.
#include "platform/media/probe/MediaKind.h"

struct DragContents {
    bool hasAudio = false;
    bool hasVideo = false;
    bool hasCatalogued = false;
    bool hasRecording = false;
    bool hasObjectFile = false;
    bool hasPicture = false;
    bool recordingHasSecondVideo = false;
    bool hasConvertible = false;

    // Adds one file: its kind, whether a file of no media kind can be converted on
    // import, and whether a recording holds a second video part.
    void Add(MediaKind kind, bool convertible, bool secondVideo);
    // Whether anything in the drag can go on the timeline.
    bool IsUsable() const;
};
