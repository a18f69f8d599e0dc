#pragma once
// The QuickTime export component's default settings: an atom container asking for
// H.264 video ("avc1") and AAC audio ("mp4a", 44100 Hz, mono). Its bytes are handed to
// the export back end as they stand, so the layout is exact: a 12-byte container
// header, then atoms of a 20-byte header (size, type, id, reserved, child count,
// reserved; big-endian) followed by their data or their children (AtomContainer).
#include <cstdint>
#include <vector>

#include "platform/movie/Atom.h"

// The default container, 1173 bytes.
std::vector<uint8_t> DefaultH264AtomContainer();

// The H.264 exporter's own atoms of "vide" that follow its quality atoms ("mpso" to
// "vers"), shared by every H.264 container; bFrames sets "bfra".
void AddH264ExporterAtoms(Atom& video, bool bFrames);
// The "soun" atoms of AAC at 44100 Hz, 16 bits, mono, with the codec's decompression
// settings ("cdec").
void AddAacSoundAtoms(Atom& root, std::vector<uint8_t> decompression);
