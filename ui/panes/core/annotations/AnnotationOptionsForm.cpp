/*
 * Carries annotation options into form fields and back. FieldsOf and ReadFields both ask
 * UsesOneRowText which stored text the row text box stands for, so they need the same variant and
 * context to return the text to where it came from. ReadFields writes to options even when it
 * returns an error, so a caller that may need the old values must copy them first.
 */
#include "ui/panes/core/annotations/AnnotationOptionsForm.h"

#include "model/TimeText.h"
#include "resources/StringTable.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"

namespace annotationoptions {

using namespace annotationids;

bool UsesOneRowText(const AnnotationOptions& options, const OptionsContext& context)
{
    return options.variant == 1 || !context.marksAllowed;
}

int64_t ClampTime(int64_t time, int64_t bound)
{
    // Only the upper end is limited: with bound 10, 12 becomes 10, while a negative time comes
    // back unchanged.
    return time >= bound ? bound : time;
}

OptionsFields FieldsOf(const AnnotationOptions& options, const OptionsContext& context)
{
    OptionsFields fields;
    fields.colour1 = options.colour1;
    fields.colour2 = options.colour2;
    fields.rowText = UsesOneRowText(options, context) ? options.variantRowText : options.markedRowText;
    fields.unmarkedText = options.unmarkedRowText;
    fields.rowTextEnabled = options.rowTextFlag != 0;
    fields.choice = options.choice;
    fields.marksChecked = options.sourceFlag != 0 && context.marksAllowed;
    fields.rowTextChecked = options.rowTextFlag != 0;
    fields.timeMode = options.timeMode;
    FormatTimeText(options.time, &fields.timeText, 1);
    fields.timeEnabled = true;
    return fields;
}

wxString ReadFields(const OptionsFields& fields, const OptionsContext& context, AnnotationOptions& options)
{
    // Each failed check replaces the message before it, so the last one is returned; empty means
    // that all passed.
    wxString error;
    const bool oneRowText = UsesOneRowText(options, context);
    options.colour1 = fields.colour1;
    options.colour2 = fields.colour2;
    (oneRowText ? options.variantRowText : options.markedRowText) = fields.rowText;
    options.unmarkedRowText = fields.unmarkedText;
    // The percentage is not among the fields, so it must already be in options before the call.
    if (options.percentValue < 1 || options.percentValue > 100)
        error = LoadResourceString(kStrPercentRange);
    // This tests the text just copied from the fields. An empty one counts only while its box is
    // enabled, whether or not the row text is checked.
    if (oneRowText && fields.rowTextEnabled && options.variantRowText.empty())
        error = LoadResourceString(kStrNoRowText);
    options.choice = fields.choice;
    // Where marks are not allowed the stored flag is cleared, even if the field is checked.
    options.sourceFlag = fields.marksChecked && context.marksAllowed ? 1 : 0;
    options.rowTextFlag = fields.rowTextChecked ? 1 : 0;
    // Text that is no time leaves the stored time as it was; only an edit the user can
    // reach is blamed for it, while the time kept is still checked against the bound.
    int64_t typed = 0;
    const bool readable = ParseTimeText(fields.timeText, &typed);
    const int64_t time = readable ? typed : options.time;
    if (!readable && fields.timeEnabled) {
        error = LoadResourceString(kStrBadTime);
    } else if (time < 0 || time > context.timeBound) {
        wxString first, last;
        FormatTimeText(0, &first, 1);
        FormatTimeText(context.timeBound, &last, 1);
        error = FormatResourceString(kStrTimeRange, first, last);
    }
    // A time outside the range is stored as well, alongside the error.
    options.time = time;
    options.timeMode = fields.timeMode;
    options.resetWord = 0;
    return error;
}

} // namespace annotationoptions
