#pragma once
// What a reflow does besides renumbering the streams and rebuilding the renderer's
// state. The defaults are the everyday reflow that ends an edit.
struct ReflowOptions {
    // Hand the renderer update to the model's own thread later (false: apply it now).
    bool queueUpdate = true;
    // Passed on with the renderer update.
    int updateWord = 0;
    // Read the renderer's frame size, rate and audio format again.
    bool refreshFormat = false;
    // Drop main-stream items shorter than a frame and close the gaps.
    bool compact = true;
    // Round the cuts of the two video streams to frame boundaries.
    bool applyCuts = true;
};
