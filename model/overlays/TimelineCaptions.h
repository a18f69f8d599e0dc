#pragma once
// The renderer's captions, as the model serves them.
#include <cstdint>

#include <wx/string.h>

struct CaptionRecord;

class TimelineCaptions {
public:
    virtual ~TimelineCaptions() = default;
    virtual int GetCaptionCount() const = 0;
    virtual bool GetCaption(int index, int64_t* time, wxString* text) const = 0;
    virtual int64_t GetCaptionTime(int index) const = 0;
    virtual CaptionRecord* GetCaptionAt(int index) const = 0;
    // The caption's text as shown: its first three line texts, or its laid-out text.
    virtual void GetCaptionText(int index, wxString* text) const = 0;
    virtual int64_t GetDuration() const = 0;
    virtual int FindItemAtTime(int stream, int64_t time) const = 0;
};
