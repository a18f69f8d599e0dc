#pragma once
// What a progress run needs of the job whose work it shows (the export job): its
// position, its render segments, and a way to stop it. Called on the UI thread,
// except SetCurrentOutputPath, which runs where the entry starts.
#include <cstdint>
#include <vector>

#include <wx/string.h>

// Render graph events that end a render.
enum RenderEventCode : int {
    RenderEventComplete = 1,
    RenderEventUserAbort = 2,
    RenderEventErrorAbort = 3,
};

class ProgressOwner {
public:
    virtual ~ProgressOwner() = default;

    // 0: position holds a new position in the running entry's units; 1 or a negative
    // code: nothing new this time.
    virtual int GetProgress(int64_t& position) = 0;
    // Start time of render segment n; 0 when unknown.
    virtual int64_t GetSegmentStart(int segment) = 0;
    virtual void Stop() = 0;
    virtual void SetCurrentOutputPath(const wxString& path) = 0;

    // The render graph: its pending events, taken one by one; false when none is left.
    virtual bool TakeRenderEvent(int& eventCode) = 0;
    virtual int64_t GetRenderLength() = 0;
    // Times of the renderer's segment marks, in order.
    virtual std::vector<int64_t> GetSegmentMarks() = 0;
    // True while further segments remain to be rendered.
    virtual bool HasMoreWork() = 0;
    virtual void SetNextOutput(const wxString& target, const wxString& source) = 0;
    virtual void ClearProgressWord() = 0;
    // Renders the current output range on the calling thread (to the current output
    // path when toFile is set).
    virtual void RunRender(bool toFile) = 0;
    // A batch of files: adds a finished file's length to the job's accumulated length.
    virtual void AddToAccumulatedLength(int64_t length) { (void)length; }
};
