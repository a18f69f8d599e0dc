#pragma once
// Where a preview shows its video inside its window: the video's native size scaled by
// the fit (or 1 without scale-to-fit) times the user's scale, centred where it is
// smaller than the window. Computed in floating point; a video of no size fills the
// window.
struct VideoRect {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

VideoRect PlaceVideo(int clientWidth, int clientHeight, int nativeWidth, int nativeHeight, bool scaleToFit,
                     double scale = 1.0);

// A scroll position along one axis that keeps the view over the content: 0 when the
// content fits the view.
int ClampScrollPosition(int position, int contentExtent, int viewExtent);
