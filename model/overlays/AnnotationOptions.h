#pragma once
// The options of an annotation element, and of each of its sub-records that uses
// options of its own: how its rows are marked and captioned, its time, colours and
// limits. Comparison covers every field.
#include <cstdint>

#include <wx/string.h>

struct AnnotationOptions {
    wxString firstText;
    int percentValue = 100;   // 1..100
    int resetWord = 0;        // cleared whenever the options are read from controls
    int firstValue = 0;
    int secondValue = 0;
    wxString secondText;
    int timeMode = 0;         // 1: time below applies
    int64_t time = 0;         // 100-ns units
    wxString thirdText;
    int choice = 0;
    uint32_t colour1 = 0x000000; // 0xRRGGBB
    uint32_t colour2 = 0xFFFFFF;
    wxString markedRowText;
    wxString unmarkedRowText;
    int variant = 0;          // 0 or 1, fixed when the element is made
    int sourceFlag = 0;       // rows carry check marks
    int rowTextFlag = 0;      // rows show a second text
    wxString variantRowText;
    int lastValue = 0;        // the most rows a sub-record may hold; below 1 means no limit

    bool operator==(const AnnotationOptions&) const = default;
};
