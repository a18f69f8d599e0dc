#pragma once
// The three words a cut hands to the renderer with its range. What the renderer
// makes of them is its own affair; the defaults are those of a stored cut.
struct CutOptions {
    // The end trim's own flag; a stored cut passes 1.
    int trimFlag = 1;
    // Set on every cut.
    int rangeFlag = 1;
    // A stored cut's keep bit (CutSegment::FlagKeep); an end trim passes 0.
    int keepFlag = 0;
};
