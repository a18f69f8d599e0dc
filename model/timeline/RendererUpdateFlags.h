#pragma once
// What a renderer update does besides rebuilding the editing timeline from the items.
struct RendererUpdateFlags {
    // Refresh the audio items afterwards (its result becomes the update's).
    bool refreshAudio = false;
    // Bring the renderer's own state up to date with the new sizes too.
    bool fullRefresh = false;
};
