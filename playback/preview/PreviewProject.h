#pragma once
// The project model's services that the preview canvas's transport uses, offered by
// the main frame for the open project. UI thread only.
#include <cstdint>
#include <vector>

#include <wx/string.h>

// A numbered recording's region: a rectangle in pixels of the recording's frame.
struct RecordingRegion {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    int frameWidth = 0, frameHeight = 0; // 0 × 0: the frame the player shows
};

class PreviewProject {
public:
    virtual ~PreviewProject() = default;
    // Frames per second of the project's model; 0 or less when it has none.
    virtual double GetFrameRate() = 0;
    // Lets the model move a pair of times onto what it can show (frame boundaries).
    virtual void AdjustTimePair(int64_t* first, int64_t* second) = 0;
    // The time of the next entry of the model's entry list after from and before to;
    // to when there is none.
    virtual int64_t NextListEntryTime(int64_t from, int64_t to) = 0;
    // The times of the entries at time.
    virtual std::vector<int64_t> CollectListEntriesAt(int64_t time) = 0;
    // The display name of the numbered recording; false when the model has none.
    virtual bool GetRecordingName(int number, wxString* out) = 0;
    // The region of the numbered recording; false when the model has none.
    virtual bool GetRecordingRegion(int /*number*/, RecordingRegion* /*out*/) { return false; }
};
