#pragma once
// One style of overlay objects: the picture an object of the style is drawn from (its
// key), the name shown for it, the nine-slice margins that keep the picture's edges
// unstretched, a marker point, the orientations it may be shown in, the colours it
// takes, its shape entries and default size. Read from and written to the style's
// definition file (document/assets/StyleFiles.h); kept in an array by the object editor.
#include <array>
#include <vector>

#include <wx/string.h>

// A file that belongs to the style and goes with it, and what the style carries along.
struct StyleResource {
    wxString file; // deleted with the style; empty for none
    wxString extra;
    bool operator==(const StyleResource&) const = default;
};

struct OverlayObjectRecord {
    static constexpr int kOrientationCount = 8;
    using ShapeEntry = std::array<int, 6>;

    wxString key;         // path of the style's picture
    wxString displayName; // shown in the style list; names the objects of the style
    int markerX = 0, markerY = 0; // picture pixels
    // Nine-slice margins in picture pixels, in the record's order.
    int sliceTop = 0, sliceLeft = 0, sliceBottom = 0, sliceRight = 0;
    int markerOn = 0;
    std::array<int, kOrientationCount> orientationAllowed{1, 0, 0, 0, 0, 0, 0, 0};
    int removeFlag = 0;
    int usesColourA = 0, usesColourB = 0;
    int extraA = 0xFFFFFF, extraB = 0; // carried along, not read by the editor
    int defaultWidth = -1, defaultHeight = -1; // frame pixels; -1: the object's own
    std::vector<ShapeEntry> shapes;
    StyleResource resource;

    bool operator==(const OverlayObjectRecord&) const = default;
};
