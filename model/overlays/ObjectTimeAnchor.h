#pragma once
// What happens when a viewer of the packaged player clicks an object: one of four
// modes, with the time, text or mark the mode uses and two options. Objects hold one
// by value; the timing dialog edits a copy.
#include <cstdint>

#include <wx/string.h>

struct ObjectTimeAnchor {
    enum Mode : int {
        ModeContinue = 0, // playing goes on (only while the object pauses the player)
        ModeFixedTime = 1, // playing goes on from fixedTime
        ModeText = 2,      // the text (an address) opens
        ModeMark = 3,      // playing goes on from the mark markId
    };

    wxString text;
    int64_t fixedTime = 0;
    int64_t fixedTime2 = 0; // kept beside fixedTime, cleared with it
    int mode = ModeContinue;
    int markId = -1;
    int64_t markTime = 0;  // the mark's time when it was chosen
    int64_t markTime2 = 0;
    int flagA = 1; // the player pauses at the object's end; ModeContinue only while set
    int flagB = 0; // the text opens in a window of its own

    bool operator==(const ObjectTimeAnchor&) const = default;
};
