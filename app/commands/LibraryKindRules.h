#pragma once
// Whether the file selected in the media library may go onto a track of the
// timeline, by its media kind, the open header groups and the pair links.
#include "app/commands/LinkedStreams.h"

// The targets the library offers.
enum class LibraryTarget { MainTrack = 0, MainAudio = 1, AudioTrack = 2, SecondVideo = 5, SecondAudio = 6, ExtraAudio = 9 };

struct LibrarySelection {
    int selectedCount = 0;
    int mediaKind = 0;           // of the selected file: 2, 3 still pictures, 4 video, 5 audio
    bool acceptsAudio = false;   // the media layer can play the file as audio
    bool hasMainClips = false;
    HeaderState header;
};

bool CanAddLibraryFilesAs(LibraryTarget target, const LibrarySelection& selection);
