// Texts of the input-activity analysis, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// JoinedEntries places this list ahead of AppStrings, so on a shared id the text here would win.
// Texts 3145 and 3150 take two integers, width before height, and must go through
// FormatResourceString. The 64 x 64 in text 1463 is fixed wording and does not follow a changed
// limit.
std::span<const StringEntry> AnalysisStrings()
{
    // Static, because the returned span points into this list's array, which would otherwise end
    // with the call.
    static const std::initializer_list<StringEntry> entries = {
        {1445, "Find zoom regions in all clips"},
        {1460, "This clip already has zoom regions. Delete them and find new ones?"},
        {1463, "The output size is too small to find zoom regions in. Choose an output of at least 64 x 64 pixels."},
        {3143, "Find zoom regions"},
        {3144, "The recording of this clip holds no mouse or keyboard activity, so no zoom regions can be found."},
        {3145, "The recorded area fits into the output as it is, so there is nothing to zoom into.\nUse an output size of %d x %d pixels instead?"},
        {3146, "No zoom regions were found."},
        {3147, "No zoom regions were found: the recording never shows its whole recorded area for long enough."},
        {3148, "No zoom regions were found: there is no mouse or keyboard activity in the clip."},
        {3149, "No zoom regions were found: none of the recordings holds mouse or keyboard activity."},
        {3150, "The recorded area of some clips fits into the output as it is, so there was nothing to zoom into.\nUse an output size of %d x %d pixels instead?"},
    };
    return {entries.begin(), entries.end()};
}
