#pragma once
// What every preview window offers the preview canvas, which drives whichever window
// is current through it. Times are 100-ns units. A window that offers no boundaries,
// jumps or frame steps answers false to their tests.
//
// Threads: the canvas calls every operation on the UI thread.
#include <cstdint>

class PreviewSource {
public:
    virtual ~PreviewSource() = default;

    virtual int64_t GetDuration() = 0;
    // Releases the loaded media; the window stays and shows nothing.
    virtual void Close() = 0;
    // Starts playing at the position; true when playback started.
    virtual bool Play() = 0;
    // Plays from the position and stops at end.
    virtual bool PlayUntil(int64_t end) = 0;
    virtual bool IsPlaying() = 0;
    // Media is loaded and playable.
    virtual bool CanPlay() = 0;
    virtual void Pause() = 0;
    // Enables the canvas's source command.
    virtual bool HasCapability() { return false; }
    virtual void Stop() = 0;
    // Stop is called only while this answers true.
    virtual bool IsRunning() = 0;
    // Check and enable state of the canvas's source option command.
    virtual bool IsOptionChecked() { return false; }
    virtual bool IsOptionAvailable() { return false; }
    virtual void JumpForward() {}
    virtual bool CanJumpForward() { return false; }
    virtual void JumpBack() {}
    virtual bool CanJumpBack() { return false; }
    // Where jump forward and back land when searching from t (project preview).
    virtual int64_t NextBoundary(int64_t t) { return t; }
    virtual int64_t PreviousBoundary(int64_t t) { return t; }
    virtual int64_t GetPosition() = 0;
    // The canvas always asks for a redraw.
    virtual void Seek(int64_t t, bool redraw) = 0;
    virtual bool CanSeek() = 0;
    // Media is loaded.
    virtual bool HasContent() = 0;
    virtual void StepForward() {}
    virtual bool CanStepForward() { return false; }
    virtual void StepBack() {}
    virtual bool CanStepBack() { return false; }
    // Frames per second; a window that cannot tell leaves *out as the caller set it.
    virtual void GetFrameRate(double* out) = 0;
    // The time at which the window's content starts.
    virtual void GetStartTime(int64_t* out) { *out = 0; }
    // Re-places the video after the window moved or changed size; 0 on success.
    virtual int32_t UpdateVideoRect() { return 0; }
    virtual void SetControlKeyState(bool /*down*/) {}
    // A key pressed over the preview; true when the window consumed it.
    virtual bool HandleKey(int /*keyCode*/) { return false; }
    // A request of the main frame, passed through unchanged (project preview only).
    virtual intptr_t ProjectRequest(int32_t /*value*/) { return 0; }
};
