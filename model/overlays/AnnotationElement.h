#pragma once
// An annotation element of the renderer's list: a point in time owned by an item,
// holding sub-records of texts that the task panels edit. Its time is kept in the
// owner's media time (OwnedRecordTime.h).
#include "model/overlays/AnnotationOptions.h"
#include "model/markers/OwnedRecordTime.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

class TimelineItems;

// Three texts; the second starts as the default caption of a new row.
struct ThreeStrings {
    ThreeStrings() : second(wxT("Text")) {}
    wxString first;
    wxString second;
    wxString third;
};

// One entry of an element. Kind 0 holds rows, one of which may carry a check mark;
// kind 1 holds accepted answers (its lines); kind 2 holds its text alone.
struct AnnotationSubRecord {
    wxString texts[8];              // the text first, then the kind's type name
    std::vector<wxString> lines;    // kind 1: the accepted answers
    std::vector<ThreeStrings> rows; // kind 0: text, mark text, extra text
    int kind = 2;
    uint32_t marks = 0;             // bit (i mod 32): row i is checked
    int usesElementOptions = 1;     // the element's options apply, not options below
    AnnotationOptions options;

    wxString& Text() { return texts[0]; }
    const wxString& Text() const { return texts[0]; }
    wxString& TypeName() { return texts[1]; }
    bool operator==(const AnnotationSubRecord& other) const;
};

// The shared record whose display text an element shows.
struct AnnotationDisplayRecord {
    wxString displayText;
};

class AnnotationElement {
public:
    virtual ~AnnotationElement() = default;
    AnnotationElement() = default;
    AnnotationElement(const AnnotationElement&) = default;
    AnnotationElement& operator=(const AnnotationElement&) = default;

    // Whether the user may change the element's text.
    virtual bool IsEditable() const { return locked == 0; }
    virtual int GetId() const { return id; }
    // The time on the timeline.
    virtual int64_t GetTime() const { return OwnedTimeToTimeline(host, ownerItemId, time); }
    // A further text of the element; plain elements have none.
    virtual wxString GetExtraText() const { return wxString(); }
    void SetTime(int64_t timelineTime) { time = TimelineToOwnedTime(host, ownerItemId, timelineTime); }

    void SetTextIfAllowed(const wxString& value)
    {
        if (IsEditable())
            text = value;
    }
    int GetFirstWord() const { return words[0]; }
    int GetSecondWord() const { return words[1]; }
    void SetSecondWord(int value) { words[1] = value; }

    int id = -1;
    int ownerItemId = -1;
    int64_t time = 0;      // stored: in the owner's media time
    int64_t savedTime = 0; // kept around a production
    int savedOwnerItemId = -1;
    int locked = 0;
    std::vector<AnnotationSubRecord> subRecords;
    // The seven texts.
    wxString text;
    wxString title; // the name shown in the annotation list
    wxString description;
    wxString link;
    wxString category;
    wxString style;
    wxString note;
    AnnotationOptions options;
    std::shared_ptr<AnnotationDisplayRecord> displayRecord;
    int words[2] = {0, 0};
    // Where the packaged player shows the element: the top left corner in pixels of
    // the output frame, kAnnotationCentred on either axis for the frame's centre.
    int positionX = -1;
    int positionY = -1;
    TimelineItems* host = nullptr;
};

inline constexpr int kAnnotationCentred = -1;
// Larger than any output frame: a stored position beyond it cannot be real.
inline constexpr int kMaxAnnotationPosition = 16383;

// A position read from outside: negative means centred, and nothing lies past the
// largest frame.
int ClampAnnotationPosition(int64_t stored);

// The display text of the record the element refers to (empty without one).
wxString& GetAnnotationText(const AnnotationElement& element, wxString* out);
