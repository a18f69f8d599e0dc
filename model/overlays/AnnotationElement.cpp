/*
 * Supplies an element's display text, the equality of sub-records and the limits of a stored
 * position.
 */
#include "model/overlays/AnnotationElement.h"

#include <algorithm>

// out must not be null: it is written first and then returned by reference.
wxString& GetAnnotationText(const AnnotationElement& element, wxString* out)
{
    *out = element.displayRecord ? element.displayRecord->displayText : wxString();
    return *out;
}

bool AnnotationSubRecord::operator==(const AnnotationSubRecord& other) const
{
    // ThreeStrings has no operator==, so rows are compared text by text; differing row counts make
    // the records unequal.
    auto same = [](const ThreeStrings& a, const ThreeStrings& b) {
        return a.first == b.first && a.second == b.second && a.third == b.third;
    };
    return std::equal(std::begin(texts), std::end(texts), std::begin(other.texts)) && lines == other.lines &&
           std::equal(rows.begin(), rows.end(), other.rows.begin(), other.rows.end(), same) && kind == other.kind &&
           marks == other.marks && usesElementOptions == other.usesElementOptions && options == other.options;
}

int ClampAnnotationPosition(int64_t stored)
{
    if (stored < 0)
        return kAnnotationCentred;
    // Limiting in 64 bits before the cast keeps huge values from wrapping: 20000 gives 16383.
    return static_cast<int>(std::min<int64_t>(stored, kMaxAnnotationPosition));
}
