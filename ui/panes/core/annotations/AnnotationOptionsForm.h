#pragma once
// The rules behind the annotation options control: which layout it takes, how the
// time it opens on is kept within the project, and how the values of its controls
// become an options record. Window-free, so that every rule is tested without a
// display.
#include <cstdint>

#include <wx/string.h>

#include "model/overlays/AnnotationOptions.h"

namespace annotationoptions {

// What the owner of the control tells it: the latest time an annotation may take,
// whether rows may be marked right or wrong (variant 0 only) and whether the action
// after answering may be chosen.
struct OptionsContext {
    int64_t timeBound = 0;
    bool marksAllowed = true;
    bool actionAllowed = true;
};

// The values of the control's fields as the user left them.
struct OptionsFields {
    uint32_t colour1 = 0;
    uint32_t colour2 = 0;
    wxString rowText;      // the marked rows' text, or every row's in the other layout
    wxString unmarkedText;
    bool rowTextEnabled = true;
    int choice = 0;
    bool marksChecked = false;
    bool rowTextChecked = false;
    int timeMode = 0;
    wxString timeText;
    bool timeEnabled = true;
};

// One text for every row: the element is a survey, or its rows cannot be marked.
bool UsesOneRowText(const AnnotationOptions& options, const OptionsContext& context);
// The time an options record opens on: never past the bound.
int64_t ClampTime(int64_t time, int64_t bound);
// The fields as the control shows options.
OptionsFields FieldsOf(const AnnotationOptions& options, const OptionsContext& context);
// Reads fields into options; every rule is checked and the message of the last one
// broken is answered (empty when none is). A time text that cannot be read keeps the
// time options hold.
wxString ReadFields(const OptionsFields& fields, const OptionsContext& context, AnnotationOptions& options);

} // namespace annotationoptions
