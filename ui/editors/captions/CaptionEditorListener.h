#pragma once
// What the caption editor window tells the pane.
class CaptionEditorListener {
public:
    virtual void OnContextMenu(int segment, int screenX, int screenY, bool fromMarker) = 0;
    // Clicked at the start of a word while the captions are being timed.
    virtual void OnSyncClick(int line, int charIndex) = 0;
    // merged: segments were removed, so every caption is rebuilt.
    virtual void OnCaptionsEdited(bool merged) = 0;
    virtual void OnToggleKey() = 0;
    virtual void OnInsertKey() = 0;
    virtual void OnCurrentSegmentChanged(int segment) = 0;
    virtual void OnMarkerDragEnd(int segment) = 0;
    virtual bool IsSyncActive() const = 0;
    virtual bool IsSyncPaused() const = 0;

protected:
    ~CaptionEditorListener() = default;
};
