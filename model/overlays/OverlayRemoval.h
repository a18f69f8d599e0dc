#pragma once
// What removing an overlay object does besides taking it out of the renderer's list.
// The defaults are what every caller asks for.
struct OverlayRemoval {
    // Destroy the object; without it the model keeps it alive for a caller that holds it.
    bool destroy = true;
    // Also remove the object-layer item that refers to it.
    bool removeItem = true;
};
