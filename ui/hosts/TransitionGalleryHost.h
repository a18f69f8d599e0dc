#pragma once
// What the transition gallery asks of the main window.
class TransitionGalleryHost {
public:
    // The gallery closed itself: back to the library and the view the timeline had.
    virtual void OnGalleryClosed() = 0;

protected:
    ~TransitionGalleryHost() = default;
};
