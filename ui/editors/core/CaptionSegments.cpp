/*
 * Keeps timed caption segments in step with a text the caller owns: a segment stores only its time
 * and first line, and character positions are worked out from the text on each call. The text
 * passed in therefore has to be the one the stored lines were last matched to. Methods that take a
 * changeable text insert breaks and shift the later segments in the same call, while FollowEdit
 * matches the segments to an edit already made.
 */
#include "ui/editors/core/CaptionSegments.h"

#include <algorithm>

namespace {

int CountBreaks(const wxString& text, size_t from, size_t length)
{
    int breaks = 0;
    for (size_t i = from; i < from + length; ++i)
        breaks += text[i] == '\n';
    return breaks;
}

} // namespace

int CaptionSegments::LineCount(const wxString& text)
{
    return CountBreaks(text, 0, text.length()) + 1;
}

int CaptionSegments::LineStart(const wxString& text, int line)
{
    if (line <= 0)
        return 0;
    int seen = 0;
    for (size_t i = 0; i < text.length(); ++i) {
        if (text[i] == '\n' && ++seen == line)
            return static_cast<int>(i) + 1;
    }
    return static_cast<int>(text.length());
}

std::vector<int> CaptionSegments::LineStarts(const wxString& text)
{
    std::vector<int> starts{0};
    for (size_t i = 0; i < text.length(); ++i)
        if (text[i] == '\n')
            starts.push_back(static_cast<int>(i) + 1);
    return starts;
}

int CaptionSegments::LineOfChar(const wxString& text, int charIndex)
{
    const size_t end = std::min(static_cast<size_t>(std::max(charIndex, 0)), text.length());
    return CountBreaks(text, 0, end);
}

// The segment keeps its place in the list, so the caller has to keep the times ascending, which
// the search in AddSorted relies on.
bool CaptionSegments::SetTime(int index, int64_t time)
{
    if (!Exists(index) || m_segments[static_cast<size_t>(index)].time == time)
        return false;
    m_segments[static_cast<size_t>(index)].time = time;
    return true;
}

void CaptionSegments::SetFirstLine(int index, int line)
{
    if (Exists(index))
        m_segments[static_cast<size_t>(index)].firstLine = line;
}

// Stops at the first segment past line, which needs the first lines in ascending order. When two
// segments share a line, the later one is found.
int CaptionSegments::SegmentAtLine(int line) const
{
    int found = -1;
    for (int i = 0; i < Count() && At(i).firstLine <= line; ++i)
        found = i;
    return found;
}

int CaptionSegments::SegmentAtChar(const wxString& text, int charIndex) const
{
    return SegmentAtLine(LineOfChar(text, charIndex));
}

// index has to exist; it is not tested here. Two segments can share a line after CutTailAndAppend,
// which would put the end before the start, so the earlier one gets an empty range.
void CaptionSegments::CharRange(const wxString& text, int index, int* first, int* end) const
{
    *first = LineStart(text, At(index).firstLine);
    *end = Exists(index + 1) ? LineStart(text, At(index + 1).firstLine) - 1 : static_cast<int>(text.length());
    *end = std::max(*end, *first);
}

int CaptionSegments::FirstChar(const wxString& text, int index) const
{
    return Exists(index) ? LineStart(text, At(index).firstLine) : -1;
}

wxString CaptionSegments::Text(const wxString& text, int index) const
{
    if (!Exists(index))
        return {};
    int first = 0, end = 0;
    CharRange(text, index, &first, &end);
    return text.Mid(static_cast<size_t>(first), static_cast<size_t>(end - first));
}

int CaptionSegments::LastLine(const wxString& text, int index) const
{
    return Exists(index + 1) ? At(index + 1).firstLine - 1 : LineCount(text) - 1;
}

std::vector<wxString> CaptionSegments::Lines(const wxString& text, int index) const
{
    std::vector<wxString> lines;
    if (!Exists(index))
        return lines;
    const int first = At(index).firstLine;
    // Empty lines are left out below but still use up one of the kShownLines places.
    const int last = std::min(LastLine(text, index), first + kShownLines - 1);
    for (int line = first; line <= last; ++line) {
        const int start = LineStart(text, line);
        int end = LineStart(text, line + 1);
        // The next line's start lies past the break, so the break is taken off, except on the
        // text's last line, which has none.
        if (end > start && line + 1 < LineCount(text))
            --end; // the break
        if (end > start)
            lines.push_back(text.Mid(static_cast<size_t>(start), static_cast<size_t>(end - start)));
    }
    return lines;
}

// An index of -1 shifts the whole list, which AddSorted needs when it inserts at the front.
void CaptionSegments::ShiftLinesAfter(int index, int delta)
{
    for (size_t i = static_cast<size_t>(std::max(index + 1, 0)); i < m_segments.size(); ++i)
        m_segments[i].firstLine += delta;
}

bool CaptionSegments::FollowEdit(const wxString& before, const wxString& after, int hint)
{
    if (before == after || m_segments.empty())
        return false;
    const size_t shorter = std::min(before.length(), after.length());
    size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    // Equal characters can carry the prefix past the real edit. When "a\n\nb" becomes "a\nb", the
    // prefix is 2 and the second break seems deleted; a hint of 1 makes it the first.
    prefix = std::min(prefix, static_cast<size_t>(std::max(hint, 0)));
    size_t suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.length() - 1 - suffix] == after[after.length() - 1 - suffix])
        ++suffix;
    const int at = static_cast<int>(prefix);
    const int removedEnd = static_cast<int>(before.length() - suffix);
    const int shift = static_cast<int>(after.length()) - static_cast<int>(before.length());

    std::vector<int> starts;
    for (const CaptionSegment& segment : m_segments)
        starts.push_back(LineStart(before, segment.firstLine));

    // A deletion from a segment's first character through whole segments removes them;
    // a lone break is a join, handled below.
    size_t wholeFirst = m_segments.size(), wholeEnd = m_segments.size();
    // In "aa\nbb\ncc" with a segment on each line, deleting "bb\n" gives at 3 and removedEnd 6, so
    // the middle segment goes and the last one moves up to 3.
    if (removedEnd - at > 1) {
        const auto first = std::find(starts.begin(), starts.end(), at);
        const auto end = std::find(starts.begin(), starts.end(), removedEnd);
        if (first != starts.end() && end != starts.end() && end > first) {
            wholeFirst = static_cast<size_t>(first - starts.begin());
            wholeEnd = static_cast<size_t>(end - starts.begin());
        }
    }

    std::vector<CaptionSegment> kept;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const int start = starts[i];
        int moved = start;
        if (i >= wholeFirst && i < wholeEnd)
            continue;
        // Tested before the join rule, which would otherwise drop this segment because it starts
        // exactly at removedEnd.
        if (i == wholeEnd)
            moved = at;
        else if (start > at && start <= removedEnd)
            continue; // its starting break is gone: it joins the segment before
        else if (start > removedEnd)
            moved = start + shift;
        kept.push_back({m_segments[i].time, LineOfChar(after, moved)});
    }
    const bool merged = kept.size() != m_segments.size();
    m_segments = std::move(kept);
    // Text above the first segment would belong to none, so whichever segment is now first takes
    // the text from its top.
    if (!m_segments.empty())
        m_segments.front().firstLine = 0;
    return merged;
}

int CaptionSegments::AddSorted(wxString& text, const wxString& segmentText, int64_t time)
{
    int c = Count();
    // Searches from the end; with times 10, 20, 20 a new 20 gets index 1.
    while (c > 0 && At(c - 1).time >= time)
        --c;
    const int lines = LineCount(segmentText);
    if (c < Count()) {
        const int line = At(c).firstLine;
        text.insert(static_cast<size_t>(LineStart(text, line)), segmentText + wxT("\n"));
        ShiftLinesAfter(c - 1, lines);
        m_segments.insert(m_segments.begin() + c, CaptionSegment{time, line});
        return c;
    }
    int line = 0;
    if (m_segments.empty())
        text += segmentText; // the first segment holds whatever text there is
    else {
        text += wxT("\n") + segmentText;
        line = LineCount(text) - lines;
    }
    m_segments.push_back(CaptionSegment{time, line});
    return c;
}

int CaptionSegments::SplitAt(wxString& text, int charIndex, int64_t time)
{
    int caret = std::clamp(charIndex, 0, static_cast<int>(text.length()));
    const int g = SegmentAtChar(text, caret);
    // The time is tested only when a later segment exists; the last segment is split at whatever
    // time the caller gives.
    if (g < 0 || (Exists(g + 1) && !(At(g).time < time && time < At(g + 1).time)))
        return -1;
    if (caret == FirstChar(text, g)) {
        // The segment keeps an empty first line and the new one takes all of its text.
        text.insert(static_cast<size_t>(caret), wxT("\n"));
        ShiftLinesAfter(g, 1);
        ++caret;
    }
    int line = LineOfChar(text, caret);
    if (caret != LineStart(text, line)) {
        text.insert(static_cast<size_t>(caret), wxT("\n"));
        ShiftLinesAfter(g, 1);
        ++line;
    }
    m_segments.insert(m_segments.begin() + g + 1, CaptionSegment{time, line});
    return g + 1;
}

// Only segments are cut: the text after charIndex stays and becomes the new segment's text.
int CaptionSegments::CutTailAndAppend(wxString& text, int charIndex, int64_t time, bool inclusive)
{
    const int at = std::clamp(charIndex, 0, static_cast<int>(text.length()));
    int line = LineOfChar(text, at);
    // Done before the break goes in: the segments kept start on this line or above, so none of
    // them needs shifting.
    std::erase_if(m_segments, [&](const CaptionSegment& segment) {
        return inclusive ? segment.firstLine >= line : segment.firstLine > line;
    });
    if (at > 0 && at != LineStart(text, line)) {
        text.insert(static_cast<size_t>(at), wxT("\n"));
        ++line;
    }
    m_segments.push_back(CaptionSegment{time, line});
    return Count() - 1;
}
