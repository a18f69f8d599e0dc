#pragma once
// An annotation element of the renderer's list: a point in time owned by an item,
// holding sub-records of texts.
#include <cstdint>
#include <vector>

#include <wx/string.h>

// Three texts; the second starts as the default caption of a new row.
struct ThreeStrings {
    ThreeStrings() : second(wxT("Text")) {}
    wxString first;
    wxString second;
    wxString third;
};

struct AnnotationSubRecord {
    wxString texts[8];
    std::vector<wxString> lines;
    std::vector<ThreeStrings> rows;
};

class AnnotationElement {
public:
    virtual ~AnnotationElement() = default;
    virtual int GetId() const { return id; }
    virtual int64_t GetTime() const { return time; }

    int id = -1;
    int ownerItemId = -1;
    int64_t time = 0;
    std::vector<AnnotationSubRecord> subRecords;
};
