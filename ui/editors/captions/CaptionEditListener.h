#pragma once
// What the caption edit control tells its owner.
class CaptionEditListener {
public:
    // fromMarker: the menu was asked for on the marker strip rather than the text.
    virtual void OnContextMenu(int segment, int screenX, int screenY, bool fromMarker) = 0;
    virtual void OnToggleKey() = 0;
    virtual void OnInsertKey() = 0;
    // The caret moved into another segment.
    virtual void OnSelectionInSegment(int segment) = 0;
    virtual void OnScrolled() = 0;
    // The text changed; merged: segments were removed.
    virtual void OnSegmentsChanged(bool merged) = 0;
    // A press on the text, at the start of the word under it.
    virtual void OnClick(int line, int charIndex) = 0;
    virtual bool IsSyncActive() const = 0;
    virtual bool IsSyncPaused() const = 0;

protected:
    ~CaptionEditListener() = default;
};
