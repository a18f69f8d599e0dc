/*
 * Builds the readout's text and works out its box from plain numbers, keeping no state between
 * calls. Text joins the formatted times, ShortenFirstLine trims a long title, and BoxSize gives
 * the width that BoxLeft can place.
 */
#include "ui/timeline/core/layout/ReadoutLayout.h"

#include "model/TimeText.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <algorithm>

const wxChar* const ReadoutLayout::kShortenedJoin = wxT("...");

namespace {

// Between the time and the range label, and between that label and the range.
const wxChar* const kTimeSeparator = wxT("  ");
const wxChar* const kRangeSeparator = wxT(" ");

wxString TimeText(int64_t time)
{
    wxString text;
    FormatTimeText(time, &text, 1);
    return text;
}

} // namespace

wxString ReadoutLayout::ShortenFirstLine(const wxString& text)
{
    const size_t lineFeed = text.find(wxT('\n'));
    // A text without a line feed is returned whole, however long it is.
    if (lineFeed == wxString::npos || lineFeed <= kMaxFirstLine)
        return text;
    wxString title;
    wxString extension;
    SplitFileTitle(text.Left(lineFeed), &title, &extension);
    // Only the title is cut, so the line can pass the limit: 60 characters, the join and ".mp4"
    // make 67.
    wxString shortened = title.Left(kMaxFirstLine) + kShortenedJoin;
    if (!extension.empty())
        shortened += wxT(".") + extension;
    return shortened + text.Mid(lineFeed);
}

TrackPoint ReadoutLayout::BoxSize(TrackPoint textExtent, int edge)
{
    return {textExtent.x + 3 * (edge + 1), textExtent.y + edge + 1};
}

int ReadoutLayout::BoxLeft(int x, int clientWidth, int boxWidth)
{
    // The inner max keeps the bounds in order for a negative client width, which clamp does not
    // allow.
    x = std::clamp(x, 0, std::max(clientWidth, 0));
    const int left = x + kPointerGap;
    // In a client 800 wide, a box of 100 at x 750 would end at 865, so it starts at 635 instead.
    return left + boxWidth > clientWidth ? x - boxWidth - kPointerGap : left;
}

wxString ReadoutLayout::Text(int64_t time, bool showRange, int64_t rangeStart, int64_t rangeEnd)
{
    wxString text = TimeText(time);
    if (!showRange)
        return text;
    // A range dragged backwards is put in order, so the length is not negative.
    if (rangeStart > rangeEnd)
        std::swap(rangeStart, rangeEnd);
    const wxString range = FormatResourceString(kStringItemTimes, TimeText(rangeStart), TimeText(rangeEnd),
                                                TimeText(rangeEnd - rangeStart));
    return text + kTimeSeparator + LoadResourceString(kStringSelectionRange) + kRangeSeparator + range;
}
