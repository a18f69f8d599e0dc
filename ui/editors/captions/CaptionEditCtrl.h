#pragma once
// The text control in which captions are typed. Beside its text it keeps the timed
// segments (one caption each, starting at a line), follows every edit with them, keeps
// keys from joining segments by accident, shows the current segment in black among
// grey ones with what the video shows past its third line in red, and takes Unicode
// plain text from the clipboard. While captions are timed it is read-only and a press on a word reports
// that word instead of moving the caret.
#include <functional>
#include <vector>

#include <wx/textctrl.h>

#include "ui/editors/captions/CaptionSegmentSource.h"
#include "ui/editors/core/CaptionSegments.h"

class CaptionEditListener;

class CaptionEditCtrl : public wxTextCtrl, public CaptionSegmentSource {
public:
    // The video shows this many lines of a caption.
    static constexpr int kLinesShown = 3;
    // Where the lines of a caption's text start as the video shows it (characters of
    // the text, the first 0).
    using LineBreaker = std::function<std::vector<int>(const wxString& text)>;

    CaptionEditCtrl(wxWindow* parent, wxWindowID id);

    void SetListener(CaptionEditListener* listener) { m_listener = listener; }
    // Without one, a caption's lines are those of its text.
    void SetLineBreaker(LineBreaker breaker) { m_lineBreaker = std::move(breaker); }
    const CaptionSegments& Segments() const { return m_segments; }

    // CaptionSegmentSource
    int GetSegmentCount() const override { return m_segments.Count(); }
    bool GetSegmentPos(int index, wxPoint* point) const override;
    bool GetSegmentTime(int index, int64_t* time) const override;
    int LineFromPoint(int x, int y) const override;
    int GetSegmentLine(int index) const override;
    int GetLineCount() const override;
    int GetCurrentSegment() const override { return m_current; }
    wxPoint GetTextEndPos() const override;
    bool IsSyncActive() const override;
    bool IsSyncPaused() const override;

    // Segments and text: Reset leaves one empty segment, ClearAll none and no text.
    void Reset();
    void ClearAll();
    int AddSegmentSorted(const wxString& text, int64_t time);
    // Splits the caret's segment at the caret with time; -1 when the time is not
    // between the segment's and the next one's.
    int InsertSegmentAtCaret(int64_t time);
    int CutTailAndAppend(int charIndex, int64_t time, bool inclusive);
    bool SetSegmentTime(int index, int64_t time) { return m_segments.SetTime(index, time); }
    void SetSegmentLine(int index, int line);
    wxString GetSegmentText(int index) const;
    std::vector<wxString> GetSegmentLines(int index) const;
    // Where the segment's lines start as the video shows them, as characters of the
    // whole text; empty for an index outside the segments.
    std::vector<int> SegmentLineStarts(int index) const;
    int GetSegmentCharIndex(int index) const;
    int GetCaretChar() const { return static_cast<int>(GetInsertionPoint()); }

    // Makes the segment current without moving the caret, and recolours.
    void SetCurrentSegment(int index);
    // Puts the caret at the segment's first character (when it is elsewhere) and the
    // focus here; false for an index outside the segments.
    bool SelectSegment(int index);
    void ScrollToSegment(int index);
    void SetHighlightedSegment(int index);
    int GetHighlightedSegment() const { return m_highlighted; }
    // Colours the current segment's text; true when the video shows some of it past
    // its third line.
    bool Recolour();

    bool CanPasteText() const;
    // Pastes the clipboard's text as plain text, keeping every character.
    void PastePlainText();
    void CopyAll();
    void SetAllText(const wxString& text);
    // The width that shows n characters of the caption font per line.
    int WidthForChars(int n) const;

private:
    // Replaces the whole text without reporting it as typed.
    void ReplaceText(const wxString& text, long caret);
    // Runs edit on the text and lets the segments follow it from where it began.
    void FollowUserEdit(int hint);
    void CheckCurrentSegment();
    void OnKeyDown(wxKeyEvent& event);
    // True when the key was handled (or refused) here.
    bool FilterSegmentKey(const wxKeyEvent& event);
    void OnText(wxCommandEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnInputDone(wxEvent& event);
    void OnIdle(wxIdleEvent& event);
    int CharAt(const wxPoint& point) const;
    bool SyncRunning() const { return IsSyncActive() && !IsSyncPaused(); }

    CaptionSegments m_segments;
    CaptionEditListener* m_listener = nullptr; // not owned
    LineBreaker m_lineBreaker;
    wxString m_text;                           // the text the segments were last matched with
    int m_editHint = CaptionSegments::kNoHint;
    int m_current = 0;
    int m_highlighted = -1;
    int m_lastScrollY = 0;
    bool m_programmatic = false;
};
