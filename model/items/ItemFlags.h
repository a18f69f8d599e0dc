#pragma once
// Bits of TimelineItem::flags.

enum ItemFlags : int {
    ItemFlagAsIsUnbound = 0x1,     // source times as they are; length not tied to the media range
    ItemFlagAsIs = 0x2,            // source times as they are
    ItemFlagRecording = 0x4,       // the path names a numbered recording
    ItemFlagMarkedPath = 0x8,      // the path contains the marker text
    ItemFlagOuterInOffset = 0x10,  // outer in reported relative to the outer in offset
    ItemFlagOuterOutOffset = 0x20, // outer out reported relative to the outer out offset
};
