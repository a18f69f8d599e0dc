#pragma once
// What the caption marker strip tells the editor window.
class CaptionMarkerListener {
public:
    virtual void OnMarkerContextMenu(int segment, int screenX, int screenY) = 0;
    virtual void OnMarkerClicked(int segment) = 0;
    virtual void OnMarkerDragStart(int segment) = 0;
    virtual void OnMarkerDragEnd(int segment) = 0;
    virtual void OnMarkerMoved(int segment, int line) = 0;

protected:
    ~CaptionMarkerListener() = default;
};
