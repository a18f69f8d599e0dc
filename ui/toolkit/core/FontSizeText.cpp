/*
 * Converts between twips and the text of the font size box, and builds its list entries. Sizes are
 * compared by their shown text, so two twip values that round alike count as one size.
 */
#include "ui/toolkit/core/FontSizeText.h"

#include <array>
#include <cmath>
#include <map>

namespace FontSizeText {

wxString Format(int twips)
{
    if (twips < 0)
        return {};
    // Rounds to the nearest 10 twips, half a point: 204 gives 20 and shows "10", 205 gives 21 and
    // shows "10.5".
    const int halfPoints = (twips + 5) / 10;
    if (halfPoints % 2 == 0)
        return wxString::Format("%d", (twips + 5) / 20);
    return wxString::Format("%d.5", halfPoints / 2);
}

int Parse(const wxString& text)
{
    const auto isBlank = [](wxUniChar c) { return c == ' ' || c == '\t'; };
    size_t start = 0;
    while (start < text.length() && isBlank(text[start]))
        ++start;
    size_t end = text.length();
    while (end > start && isBlank(text[end - 1]))
        --end;
    if (start == end)
        return NoText;
    double points = 0;
    // The decimal sign is a point whatever the locale, and infinities and NaN are turned away
    // here.
    if (!text.Mid(start, end - start).ToCDouble(&points) || !std::isfinite(points))
        return NotANumber;
    if (points < 0)
        return 0;
    // The cap comes before the cast because converting a double too large for int is undefined.
    return static_cast<int>(std::min(points * TwipsPerPoint, 1e9));
}

int InsertIndex(std::span<const int> itemTwips, int twips)
{
    const wxString text = Format(twips);
    int index = static_cast<int>(itemTwips.size());
    // Going backwards leaves index at the first larger item: 220 in 160, 200, 240 gives 2. The
    // scan runs on after that to look for a duplicate.
    for (int i = static_cast<int>(itemTwips.size()) - 1; i >= 0; --i) {
        if (Format(itemTwips[static_cast<size_t>(i)]) == text)
            return -1;
        if (itemTwips[static_cast<size_t>(i)] > twips)
            index = i;
    }
    return index;
}

std::span<const int> ScalablePointSizes()
{
    // These are points, not twips, so they need scaling before InsertIndex; static storage keeps
    // the returned span valid.
    static constexpr std::array<int, 16> sizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return sizes;
}

} // namespace FontSizeText

std::vector<wxString> FontListTexts(std::span<const FontFace> faces)
{
    std::map<wxString, int> counts;
    for (const FontFace& face : faces)
        ++counts[face.face];
    std::vector<wxString> texts;
    for (const FontFace& face : faces)
        texts.push_back(counts[face.face] > 1 && !face.script.empty() ? face.face + " (" + face.script + ")"
                                                                     : face.face);
    return texts;
}
