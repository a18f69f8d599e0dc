#pragma once
// What a track row reports to the control that owns it: mouse clicks (true lets the
// row go on with its own handling) and context-menu requests at a screen point.

class TrackEventSink {
public:
    virtual ~TrackEventSink() = default;
    // itemId: the model item of the element concerned, or -1; extra: kind-specific.
    virtual bool OnTrackMouseButton(int trackKind, int itemId, int extra, bool isLeft, bool isDoubleClick,
                                    bool isDown) = 0;
    virtual void OnTrackContextMenu(int trackKind, int itemId, int extra, int screenX, int screenY) = 0;
};
