/*
 * Turns list rows and typed text into whole frame rates and back. A rate of 0 doubles as the
 * answer for an unknown row, so callers cannot tell the two apart.
 */
#include "ui/wizards/core/FrameRateText.h"

#include <algorithm>
#include <array>

#include "resources/StringTable.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {
constexpr std::array<int, 9> kFrameRateRows = {0, 1, 2, 3, 5, 6, 10, 15, 30};
constexpr std::array<int, 8> kScreenFrameRateRows = {0, 1, 2, 4, 5, 8, 10, 20};
} // namespace

std::span<const int> FrameRateRows()
{
    return kFrameRateRows;
}

std::span<const int> ScreenFrameRateRows()
{
    return kScreenFrameRateRows;
}

int RateOfRow(std::span<const int> rows, int row)
{
    return row >= 0 && static_cast<size_t>(row) < rows.size() ? rows[static_cast<size_t>(row)] : 0;
}

int RowOfRate(std::span<const int> rows, int rate)
{
    const auto found = std::find(rows.begin(), rows.end(), rate);
    // A rate typed by hand that is not in the list selects row 0.
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin());
}

uint32_t LeadingNumber(const wxString& text)
{
    uint64_t value = 0;
    bool started = false;
    for (wxUniChar c : text) {
        // Blanks are skipped only before the first digit: " 25 fps" gives 25, "12.5" gives 12 and
        // "1 5" gives 1.
        if (!started && (c == ' ' || c == '\t'))
            continue;
        if (c < '0' || c > '9')
            break;
        started = true;
        // Capping at every digit keeps the 64-bit product from overflowing, however many digits
        // are typed.
        value = std::min<uint64_t>(value * 10 + (c - '0'), UINT32_MAX);
    }
    return static_cast<uint32_t>(value);
}

FrameRateEntry ReadFrameRateText(const wxString& text, uint32_t maximum)
{
    FrameRateEntry entry;
    entry.rate = LeadingNumber(text);
    // With a maximum of 60, "75" stores 60 and the field shows "60".
    if (entry.rate > maximum) {
        entry.rate = maximum;
        entry.shown = wxString::Format("%u", maximum);
    } else if (entry.rate == 0 && !text.empty()) {
        // A typed 0 is treated like text without a number; an empty field stores 0 and leaves the
        // display alone.
        entry.shown = LoadResourceString(WizardText::FrameRateUnreadable);
    }
    return entry;
}

wxString FrameRateTextAfterCommit(const wxString& text, uint32_t rate)
{
    if (rate != 0)
        return wxString::Format("%u", rate);
    return text.empty() ? LoadResourceString(WizardText::FrameRateUnreadable) : text;
}
