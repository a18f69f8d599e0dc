#pragma once
// Told when a timeline renderer rebuilds its editing timeline from the model (after
// every edit), so that whatever plays the renderer can let go of it and pick up the
// edited timeline.
class RendererRebuildListener {
public:
    virtual ~RendererRebuildListener() = default;
    // Before the timeline changes, when the rebuild runs on the UI thread: stop reading
    // the renderer.
    virtual void OnRendererRebuilding() {}
    // After the rebuild, on the UI thread (a rebuild on another thread posts it).
    virtual void OnRendererRebuilt() = 0;
    // After an edit step that may have changed the captions or objects alone, on the
    // UI thread.
    virtual void OnRendererOverlaysEdited() {}
};
