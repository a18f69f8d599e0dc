#pragma once
// The segments of the caption text as the time column and the marker strip read them.
#include <cstdint>

#include <wx/gdicmn.h>

class CaptionSegmentSource {
public:
    virtual int GetSegmentCount() const = 0;
    // The client position of the segment's first character.
    virtual bool GetSegmentPos(int index, wxPoint* point) const = 0;
    virtual bool GetSegmentTime(int index, int64_t* time) const = 0;
    // The text line under the client point, or -1.
    virtual int LineFromPoint(int x, int y) const = 0;
    virtual int GetSegmentLine(int index) const = 0;
    virtual int GetLineCount() const = 0;
    virtual int GetCurrentSegment() const = 0;
    // The client position just below the text's last line.
    virtual wxPoint GetTextEndPos() const = 0;
    virtual bool IsSyncActive() const = 0;
    virtual bool IsSyncPaused() const = 0;

protected:
    ~CaptionSegmentSource() = default;
};
