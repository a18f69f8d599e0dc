#pragma once
// The captions being written, as timed segments of one text: each segment is one
// caption that starts at a line of the text and lasts until the line before the next
// segment starts. Lines are separated by single '\n' characters. The segments follow
// every edit of the text (typing, deleting, pasting, line breaks) and make the edits
// the caption editor asks for (adding in time order, splitting, cutting the tail).
// Headless, so that every rule can be checked without a window.
#include <cstdint>
#include <limits>
#include <vector>

#include <wx/string.h>

struct CaptionSegment {
    int64_t time = 0; // 100 ns units
    int firstLine = 0;
};

class CaptionSegments {
public:
    static constexpr int kNoHint = std::numeric_limits<int>::max();
    static constexpr int kShownLines = 4; // a caption shows at most this many lines

    static int LineCount(const wxString& text);
    // The first character of line; the text length for a line past the end.
    static int LineStart(const wxString& text, int line);
    static int LineOfChar(const wxString& text, int charIndex);
    // The first character of every line.
    static std::vector<int> LineStarts(const wxString& text);

    int Count() const { return static_cast<int>(m_segments.size()); }
    bool Exists(int index) const { return index >= 0 && index < Count(); }
    const CaptionSegment& At(int index) const { return m_segments[static_cast<size_t>(index)]; }
    const std::vector<CaptionSegment>& All() const { return m_segments; }

    void Clear() { m_segments.clear(); }
    // Leaves one empty segment at time 0.
    void Reset() { m_segments.assign(1, CaptionSegment{}); }
    // True when the time changed.
    bool SetTime(int index, int64_t time);
    void SetFirstLine(int index, int line);

    // The last segment starting at or before line; -1 when there is none.
    int SegmentAtLine(int line) const;
    int SegmentAtChar(const wxString& text, int charIndex) const;
    // [first, end) characters of the segment; end is the break before the next one, or
    // the text length for the last.
    void CharRange(const wxString& text, int index, int* first, int* end) const;
    int FirstChar(const wxString& text, int index) const;
    wxString Text(const wxString& text, int index) const;
    // The segment's non-empty lines among its first four.
    std::vector<wxString> Lines(const wxString& text, int index) const;
    int LastLine(const wxString& text, int index) const;

    // Follows an edit that turned before into after. hint is where the edit began when
    // the caller knows it (the selection start, or the character a Backspace removed);
    // it decides between equal texts, e.g. which of two breaks was deleted. A segment
    // whose starting break was deleted joins the one before it; a deletion that spans
    // whole segments from the first character of one removes those segments instead.
    // True when segments were removed.
    bool FollowEdit(const wxString& before, const wxString& after, int hint = kNoHint);

    // Adds a segment with its text in time order (before segments of an equal time, on
    // its own lines) and changes text to match. Returns its index.
    int AddSorted(wxString& text, const wxString& segmentText, int64_t time);
    // Starts a segment at charIndex with time, the rest of the caret's segment becoming
    // its text. At a segment's first character that segment is left empty. -1 when the
    // time does not lie strictly between the caret segment's and the next one's.
    int SplitAt(wxString& text, int charIndex, int64_t time);
    // Drops the segments starting after the line of charIndex (inclusive: at or after
    // it) and starts a new last segment with time at charIndex. Returns its index.
    int CutTailAndAppend(wxString& text, int charIndex, int64_t time, bool inclusive);

private:
    void ShiftLinesAfter(int index, int delta);

    std::vector<CaptionSegment> m_segments;
};
