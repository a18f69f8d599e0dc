#pragma once
// The QuickTime export component's default settings: an atom container asking for
// H.264 video ("avc1") and AAC audio ("mp4a", 44100 Hz, mono). Its bytes are handed to
// the export back end as they stand, so the layout is exact: a 12-byte container
// header, then atoms of a 20-byte header (size, type, id, reserved, child count,
// reserved; big-endian) followed by their data or their children (AtomContainer).
#include <cstdint>
#include <vector>

// The default container, 1173 bytes.
std::vector<uint8_t> DefaultH264AtomContainer();
