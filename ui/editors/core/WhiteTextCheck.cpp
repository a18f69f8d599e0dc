/*
 * Converts the RTF to paragraphs and runs and stops at the first visible run with a fixed, nearly
 * white colour.
 */
#include "ui/editors/core/WhiteTextCheck.h"

#include <algorithm>

#include "document/richtext/RtfToRichText.h"

namespace {

// Each channel at least this bright reads as white on a white fill.
constexpr uint32_t kNearWhiteChannel = 0xE0;

bool IsNearWhite(uint32_t rgb)
{
    // All three channels must reach the limit: 0xE0F0FF counts as white, 0xFFFFDF does not.
    return ((rgb >> 16) & 0xFF) >= kNearWhiteChannel && ((rgb >> 8) & 0xFF) >= kNearWhiteChannel &&
           (rgb & 0xFF) >= kNearWhiteChannel;
}

} // namespace

bool HasWhiteText(std::string_view rtf)
{
    if (rtf.empty())
        return false;
    const RichText text = RtfToRichText(rtf);
    return std::any_of(text.paragraphs.begin(), text.paragraphs.end(), [](const RichTextParagraph& paragraph) {
        return std::any_of(paragraph.runs.begin(), paragraph.runs.end(), [](const RichTextRun& run) {
            const bool visible = !wxString(run.text).Trim(true).Trim(false).empty();
            // Blank runs show nothing, and an automatic colour is no fixed white.
            return visible && !run.format.autoColour && IsNearWhite(run.format.colour);
        });
    });
}
