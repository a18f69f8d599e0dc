/*
 * Lets the user edit captions as one continuous text that is divided into timed segments.
 * m_segments holds the division and m_text the text it fits, so the two have to change together:
 * calls from the program change m_segments and pass the new text to ReplaceText, while typing,
 * pasting and cutting end in FollowUserEdit, which compares the control's new text with m_text.
 * m_programmatic keeps OnText from handling such changes a second time. The listener hears of
 * keys, clicks, scrolling and segment changes, and also answers whether a sync is active or
 * paused.
 */
#include "ui/editors/captions/CaptionEditCtrl.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/dcclient.h>
#include <wx/utils.h>

#include "resources/StringTable.h"
#include "ui/editors/captions/CaptionEditListener.h"

namespace {

constexpr int kStrSampleText = 10348;
constexpr int kStrSampleLength = 10349;
const wxColour kOtherSegmentColour(0x80, 0x80, 0x80);
const wxColour kCurrentSegmentColour(0, 0, 0);
const wxColour kOverflowColour(0xFF, 0, 0);

// Clipboard text with its line ends made single breaks.
wxString PlainLines(wxString text)
{
    // The pairs go first; otherwise each "\r\n" would end up as two breaks.
    text.Replace(wxT("\r\n"), wxT("\n"));
    text.Replace(wxT("\r"), wxT("\n"));
    return text;
}

bool IsLetterKey(int code, char letter)
{
    return code == letter || code == letter - 'A' + 'a';
}

} // namespace

CaptionEditCtrl::CaptionEditCtrl(wxWindow* parent, wxWindowID id)
    : wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxTE_RICH2 | wxBORDER_SIMPLE)
{
    // m_text starts equal to the control's content, because the first edit is compared with it.
    m_text = GetValue();
    Bind(wxEVT_KEY_DOWN, &CaptionEditCtrl::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &CaptionEditCtrl::OnInputDone, this);
    Bind(wxEVT_TEXT, &CaptionEditCtrl::OnText, this);
    Bind(wxEVT_LEFT_DOWN, &CaptionEditCtrl::OnLeftDown, this);
    // A double click is kept from the control while a sync runs, so it selects no word then.
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) {
        if (!SyncRunning())
            event.Skip();
    });
    Bind(wxEVT_LEFT_UP, &CaptionEditCtrl::OnLeftUp, this);
    Bind(wxEVT_RIGHT_UP, &CaptionEditCtrl::OnRightUp, this);
    Bind(wxEVT_IDLE, &CaptionEditCtrl::OnIdle, this);
}

bool CaptionEditCtrl::IsSyncActive() const
{
    return m_listener && m_listener->IsSyncActive();
}

bool CaptionEditCtrl::IsSyncPaused() const
{
    return m_listener && m_listener->IsSyncPaused();
}

// Also false when the control has no coordinates for the character; *point has been overwritten
// with wxDefaultPosition in that case.
bool CaptionEditCtrl::GetSegmentPos(int index, wxPoint* point) const
{
    if (!m_segments.Exists(index))
        return false;
    *point = PositionToCoords(m_segments.FirstChar(m_text, index));
    return *point != wxDefaultPosition;
}

bool CaptionEditCtrl::GetSegmentTime(int index, int64_t* time) const
{
    if (!m_segments.Exists(index))
        return false;
    *time = m_segments.At(index).time;
    return true;
}

int CaptionEditCtrl::LineFromPoint(int x, int y) const
{
    long position = 0;
    if (HitTest(wxPoint(x, y), &position) == wxTE_HT_UNKNOWN)
        return -1;
    return CaptionSegments::LineOfChar(m_text, static_cast<int>(position));
}

int CaptionEditCtrl::GetSegmentLine(int index) const
{
    return m_segments.Exists(index) ? m_segments.At(index).firstLine : -1;
}

int CaptionEditCtrl::GetSegmentCharIndex(int index) const
{
    return m_segments.FirstChar(m_text, index);
}

int CaptionEditCtrl::GetLineCount() const
{
    return CaptionSegments::LineCount(m_text);
}

wxPoint CaptionEditCtrl::GetTextEndPos() const
{
    const wxPoint end = PositionToCoords(static_cast<long>(m_text.length()));
    // wxDefaultPosition is passed on unchanged: with the line height added, (-1, -1) would become
    // something like (-1, 15) and no longer be recognised as no position.
    return end == wxDefaultPosition ? end : end + wxPoint(0, GetCharHeight());
}

wxString CaptionEditCtrl::GetSegmentText(int index) const
{
    return m_segments.Text(m_text, index);
}

std::vector<wxString> CaptionEditCtrl::GetSegmentLines(int index) const
{
    return m_segments.Lines(m_text, index);
}

// The line starts are found within the segment's own text and then moved to positions in the whole
// text: for a segment starting at character 40, starts of 0 and 12 become 40 and 52. A line
// breaker, when set, decides the lines in place of CaptionSegments.
std::vector<int> CaptionEditCtrl::SegmentLineStarts(int index) const
{
    if (!m_segments.Exists(index))
        return {};
    int first = 0, end = 0;
    m_segments.CharRange(m_text, index, &first, &end);
    const wxString text = m_text.Mid(static_cast<size_t>(first), static_cast<size_t>(end - first));
    std::vector<int> starts = m_lineBreaker ? m_lineBreaker(text) : CaptionSegments::LineStarts(text);
    for (int& start : starts)
        start += first;
    return starts;
}

// Puts text into the control and m_text without reporting an edit. Callers change m_segments
// first, so that it already fits text. The caret is limited to the new length, since the text may
// have become shorter.
void CaptionEditCtrl::ReplaceText(const wxString& text, long caret)
{
    m_programmatic = true;
    ChangeValue(text);
    m_text = text;
    SetInsertionPoint(std::clamp(caret, 0L, static_cast<long>(text.length())));
    m_programmatic = false;
}

void CaptionEditCtrl::Reset()
{
    m_segments.Reset();
    ReplaceText(wxString(), 0);
    m_current = 0;
}

void CaptionEditCtrl::ClearAll()
{
    m_highlighted = -1;
    m_segments.Clear();
    ReplaceText(wxString(), 0);
    m_current = 0;
    // Resets the modified flag, so the emptied control does not count as edited.
    DiscardEdits();
}

int CaptionEditCtrl::AddSegmentSorted(const wxString& text, int64_t time)
{
    wxString changed = m_text;
    const int index = m_segments.AddSorted(changed, text, time);
    // The caret keeps its character number, not its place in the words: text added before it moves
    // the words along under it.
    ReplaceText(changed, GetInsertionPoint());
    return index;
}

int CaptionEditCtrl::InsertSegmentAtCaret(int64_t time)
{
    wxString changed = m_text;
    const int index = m_segments.SplitAt(changed, GetCaretChar(), time);
    // A negative index leaves the control as it is and goes back to the caller; otherwise the
    // caret moves to the start of the new segment.
    if (index >= 0)
        ReplaceText(changed, m_segments.FirstChar(changed, index));
    return index;
}

int CaptionEditCtrl::CutTailAndAppend(int charIndex, int64_t time, bool inclusive)
{
    wxString changed = m_text;
    // Read before the text is replaced, because setting a new value moves the caret.
    const long caret = GetInsertionPoint();
    const int index = m_segments.CutTailAndAppend(changed, charIndex, time, inclusive);
    ReplaceText(changed, caret);
    if (IsSyncActive())
        SetCurrentSegment(index);
    return index;
}

void CaptionEditCtrl::SetSegmentLine(int index, int line)
{
    m_segments.SetFirstLine(index, line);
}

void CaptionEditCtrl::SetCurrentSegment(int index)
{
    m_current = index;
    Recolour();
}

bool CaptionEditCtrl::SelectSegment(int index)
{
    if (!m_segments.Exists(index))
        return false;
    // A caret already inside the segment stays where it is instead of jumping to the segment's
    // start.
    if (m_segments.SegmentAtChar(m_text, GetCaretChar()) != index) {
        SetInsertionPoint(m_segments.FirstChar(m_text, index));
        SetFocus();
    }
    SetCurrentSegment(index);
    return true;
}

void CaptionEditCtrl::ScrollToSegment(int index)
{
    if (!m_segments.Exists(index))
        return;
    // The segment's end first, then its start, so that as much of it as fits shows.
    ShowPosition(CaptionSegments::LineStart(m_text, m_segments.LastLine(m_text, index)));
    ShowPosition(m_segments.FirstChar(m_text, index));
}

void CaptionEditCtrl::SetHighlightedSegment(int index)
{
    m_highlighted = index;
}

// Colours the whole text as other segments, then the current segment, then its lines beyond
// kLinesShown; each step paints over the one before, so the order matters. Returns whether there
// were such lines. Without a current segment the colours stay as they are.
bool CaptionEditCtrl::Recolour()
{
    if (!m_segments.Exists(m_current))
        return false;
    int first = 0, end = 0;
    m_segments.CharRange(m_text, m_current, &first, &end);
    const std::vector<int> lines = SegmentLineStarts(m_current);
    // Counted from zero, entry kLinesShown is the first line too many. If no line is too many,
    // overflow equals end and nothing is marked.
    const int overflow = lines.size() > static_cast<size_t>(kLinesShown) ? lines[kLinesShown] : end;
    m_programmatic = true;
    SetStyle(0, static_cast<long>(m_text.length()), wxTextAttr(kOtherSegmentColour));
    SetStyle(first, end, wxTextAttr(kCurrentSegmentColour));
    const bool marked = overflow < end;
    if (marked)
        SetStyle(overflow, end, wxTextAttr(kOverflowColour));
    // The flag is a plain bool, not a count: calling Recolour inside another block that has set it
    // would end that block's protection early.
    m_programmatic = false;
    return marked;
}

bool CaptionEditCtrl::CanPasteText() const
{
    if (!IsEditable() || !wxTheClipboard->Open())
        return false;
    const bool text = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT);
    wxTheClipboard->Close();
    return text;
}

void CaptionEditCtrl::PastePlainText()
{
    if (!IsEditable() || !wxTheClipboard->Open())
        return;
    wxTextDataObject data;
    const bool read = wxTheClipboard->GetData(data);
    // The clipboard is shared by all programs, so it is closed before the text is used and also
    // when the read failed.
    wxTheClipboard->Close();
    if (!read)
        return;
    long from = 0, to = 0;
    GetSelection(&from, &to);
    // The text event of Replace is ignored, and the edit is followed once below with the exact
    // place where it began.
    m_programmatic = true;
    Replace(from, to, PlainLines(data.GetText()));
    m_programmatic = false;
    FollowUserEdit(static_cast<int>(from));
}

// Copy takes the selection, so everything is selected for a moment and the user's own selection is
// put back afterwards.
void CaptionEditCtrl::CopyAll()
{
    long from = 0, to = 0;
    GetSelection(&from, &to);
    SelectAll();
    Copy();
    SetSelection(from, to);
}

// Unlike ReplaceText this counts as a user's edit: m_text keeps the old text, so FollowUserEdit
// can compare the two and fit the segments. ChangeValue sends no text event, hence the direct
// call.
void CaptionEditCtrl::SetAllText(const wxString& text)
{
    m_programmatic = true;
    ChangeValue(text);
    m_programmatic = false;
    FollowUserEdit(0);
}

// Takes the average character width from a sample text, then adds one character and a small margin
// on both sides. If 10 sample characters measure 60 pixels, n = 40 gives 6 * 41 + 2 * 4 = 254
// pixels at normal display scaling.
int CaptionEditCtrl::WidthForChars(int n) const
{
    wxClientDC dc(const_cast<CaptionEditCtrl*>(this));
    dc.SetFont(GetFont());
    const wxString sample = LoadResourceString(kStrSampleText);
    // At least 1, since a resource that is no number reads as 0 and the length is divided by
    // below.
    const int length = std::max(1, wxAtoi(LoadResourceString(kStrSampleLength)));
    const double charWidth = static_cast<double>(dc.GetTextExtent(sample.Left(static_cast<size_t>(length))).x) / length;
    return static_cast<int>(charWidth * (n + 1)) + 2 * FromDIP(4);
}

// Brings the segments into line with what the control now holds. hint is the character where the
// edit probably began. m_text must still hold the text from before the edit when this is called.
void CaptionEditCtrl::FollowUserEdit(int hint)
{
    const wxString after = GetValue();
    const bool merged = m_segments.FollowEdit(m_text, after, hint);
    m_text = after;
    // With no segment left, the listener is asked for one in the same way as by the insert key.
    if (m_segments.Count() == 0 && m_listener)
        m_listener->OnInsertKey();
    // Merging can leave fewer segments: with current 2 and two segments left it becomes 1, and
    // with none left -1.
    m_current = std::min(m_current, m_segments.Count() - 1);
    CheckCurrentSegment();
    // Needed even after CheckCurrentSegment, which returns without colouring when the caret stayed
    // in the same segment, though the edit may have changed its lines.
    Recolour();
    if (m_listener)
        m_listener->OnSegmentsChanged(merged);
}

// Makes the segment at the caret the current one. m_current is set before the listener is told, so
// a call back into this method with the same caret stops at the first test.
void CaptionEditCtrl::CheckCurrentSegment()
{
    const int segment = m_segments.SegmentAtChar(m_text, GetCaretChar());
    if (segment < 0 || segment == m_current)
        return;
    m_current = segment;
    Recolour();
    if (m_listener)
        m_listener->OnSelectionInSegment(segment);
}

void CaptionEditCtrl::OnText(wxCommandEvent&)
{
    if (m_programmatic)
        return;
    const int hint = m_editHint;
    // A hint serves one change; a later change that no key press announced must not be looked for
    // at the old place.
    m_editHint = CaptionSegments::kNoHint;
    FollowUserEdit(hint);
}

void CaptionEditCtrl::OnKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    long from = 0, to = 0;
    GetSelection(&from, &to);
    // Ctrl with Alt is left out because AltGr arrives as that pair on Windows and types
    // characters.
    if (event.ControlDown() && !event.AltDown()) {
        const bool enter = code == WXK_RETURN || code == WXK_NUMPAD_ENTER;
        if (code == WXK_SPACE && m_listener)
            m_listener->OnToggleKey();
        else if (enter && event.ShiftDown() && m_listener)
            m_listener->OnInsertKey();
        else if (IsLetterKey(code, 'C'))
            Copy();
        else if (IsLetterKey(code, 'V'))
            PastePlainText();
        else if (IsLetterKey(code, 'X') && IsEditable() && from != to) {
            // As with pasting, the event is ignored and the edit followed by hand, starting at the
            // selection's first character.
            m_programmatic = true;
            Cut();
            m_programmatic = false;
            // Ctrl+A and Ctrl+Z are not passed on, so the control does not act on them from here.
            FollowUserEdit(static_cast<int>(from));
        } else if (!IsLetterKey(code, 'A') && !IsLetterKey(code, 'Z'))
            event.Skip();
        return;
    }
    if (!SyncRunning() && FilterSegmentKey(event))
        return;
    // Backspace without a selection removes the character before the caret: at caret 12 the edit
    // begins at 11, but with 12 to 15 selected it begins at 12.
    m_editHint = static_cast<int>(code == WXK_BACK && from == to ? from - 1 : from);
    event.Skip();
}

// Returns true for a key the control must not get, either because it is refused or because it was
// carried out here. It keeps Backspace, Delete and Shift with the arrow keys from reaching across
// a segment's border; with fewer than two segments there is none.
bool CaptionEditCtrl::FilterSegmentKey(const wxKeyEvent& event)
{
    if (m_segments.Count() < 2)
        return false;
    long from = 0, to = 0;
    GetSelection(&from, &to);
    const int caret = GetCaretChar();
    const int segment = m_segments.SegmentAtChar(m_text, caret);
    if (segment < 0)
        return false;
    int first = 0, end = 0;
    m_segments.CharRange(m_text, segment, &first, &end);
    const bool hasNext = m_segments.Exists(segment + 1);
    const bool none = from == to;
    const int line = CaptionSegments::LineOfChar(m_text, caret);
    switch (event.GetKeyCode()) {
    // An empty segment has end equal to first, so Backspace still works there.
    case WXK_BACK: return none && caret == first && end > first; // segments are not joined by Backspace
    case WXK_DELETE: return none && hasNext && caret == end;
    default: break;
    }
    if (!event.ShiftDown())
        return false;
    switch (event.GetKeyCode()) {
    case WXK_LEFT: return caret == first;
    case WXK_RIGHT: return hasNext && caret == end;
    case WXK_UP:
        if (line != m_segments.At(segment).firstLine)
            return false;
        // Extends the selection to the segment's start instead of into the line above: 20 to 25 in
        // a segment starting at 10 becomes 10 to 25. Shift+Down does the same towards the
        // segment's end.
        SetSelection(std::max(from, to), first);
        return true;
    case WXK_DOWN:
        if (!hasNext || line != m_segments.LastLine(m_text, segment))
            return false;
        SetSelection(std::min(from, to), end);
        return true;
    default: return false;
    }
}

int CaptionEditCtrl::CharAt(const wxPoint& point) const
{
    long position = 0;
    // A point the control cannot place counts as the end of the text, whereas LineFromPoint
    // answers -1 for it.
    if (HitTest(point, &position) == wxTE_HT_UNKNOWN)
        position = static_cast<long>(m_text.length());
    return std::clamp(static_cast<int>(position), 0, static_cast<int>(m_text.length()));
}

void CaptionEditCtrl::OnLeftDown(wxMouseEvent& event)
{
    const int at = CharAt(event.GetPosition());
    const int line = CaptionSegments::LineOfChar(m_text, at);
    const int lineStart = CaptionSegments::LineStart(m_text, line);
    if (SyncRunning() && at <= m_segments.FirstChar(m_text, m_segments.Count() - 1)) {
        wxBell(); // only words after the last mark can start the next caption
        return;
    }
    // Goes back to the start of the clicked word, stopping after a space or at the line start. In
    // a line "one two" starting at 30, a click at 36 gives 34.
    int word = at;
    while (word > lineStart && m_text[static_cast<size_t>(word) - 1] != ' ')
        --word;
    if (m_listener)
        m_listener->OnClick(line, word);
    // While a sync runs the control does not see the press, so the click moves no caret.
    if (!SyncRunning())
        event.Skip();
}

void CaptionEditCtrl::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    // The control handles the release after this handler, so the check waits until the caret has
    // settled.
    CallAfter([this] { CheckCurrentSegment(); });
}

void CaptionEditCtrl::OnInputDone(wxEvent& event)
{
    event.Skip();
    CheckCurrentSegment();
}

void CaptionEditCtrl::OnRightUp(wxMouseEvent& event)
{
    if (IsSyncActive() || !m_listener)
        return;
    const wxPoint screen = ClientToScreen(event.GetPosition());
    m_listener->OnContextMenu(m_segments.SegmentAtChar(m_text, CharAt(event.GetPosition())), screen.x, screen.y,
                              false);
}

// Notices scrolling by the height of the first character, which moves whatever caused the scroll:
// one line of 16 pixels down takes it from 2 to -14. Several scrolls before the next idle event
// are reported as one.
void CaptionEditCtrl::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    const int y = PositionToCoords(0).y;
    if (y != m_lastScrollY) {
        m_lastScrollY = y;
        if (m_listener)
            m_listener->OnScrolled();
    }
}
