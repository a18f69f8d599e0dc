#pragma once
// What the main window needs of the preview canvas docked beside the panes.
#include <cstdint>

class ProjectDocument;

class PreviewCanvasSlot {
public:
    // Locks the canvas's own play and navigation commands while a pane drives it.
    virtual void LockCommands(bool locked) = 0;
    virtual void SetNavigationBlocked(bool blocked) = 0;
    // Lets a pane move the preview while the canvas's own navigation would not.
    virtual void SetNavigationOverride(bool on) = 0;
    // Whether the media library is the shown pane.
    virtual void SetLibraryShown(bool shown) = 0;
    // The current position in 100-ns units.
    virtual int64_t GetPosition() const = 0;
    virtual void Stop() = 0;
    // Plays from the current position.
    virtual void Play() = 0;
    virtual void SeekTo(int64_t time) = 0;
    // Shows the frame at time while playback moves the selection.
    virtual void ShowClipAt(int64_t time) = 0;
    virtual void Pause() = 0;
    // Drops whatever the canvas shows (a clip, a transition) for an empty picture.
    virtual void Reset() = 0;
    // Shows the project; withStop also stops a running playback first.
    virtual void ShowProjectPreview(bool withStop) = 0;
    virtual void SetProject(ProjectDocument* document) = 0;
    // Takes dx pixels more (or fewer) of the frame's width into the canvas's bar.
    virtual void ApplyBarLimits(int dx) = 0;

protected:
    ~PreviewCanvasSlot() = default;
};
