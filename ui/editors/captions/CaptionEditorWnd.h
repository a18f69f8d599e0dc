#pragma once
// The caption pane's editor: from left to right the time column, the marker strip and
// the caption text, kept painted in step with the text. It passes the text's events on
// to the pane and carries out the marker strip's drags.
#include <wx/panel.h>

#include "ui/editors/captions/CaptionEditCtrl.h"
#include "ui/editors/captions/CaptionEditListener.h"
#include "ui/editors/captions/CaptionMarkerListener.h"

class CaptionEditorListener;
class CaptionMarkerStrip;
class CaptionTimeColumn;

class CaptionEditorWnd : public wxPanel, public CaptionEditListener, public CaptionMarkerListener {
public:
    static constexpr int kTimeColumnWidth = 60;

    explicit CaptionEditorWnd(wxWindow* parent);

    void SetListener(CaptionEditorListener* listener) { m_listener = listener; }
    CaptionEditCtrl& Edit() { return *m_edit; }
    CaptionMarkerStrip& MarkerStrip() { return *m_markerStrip; }
    CaptionTimeColumn& TimeColumn() { return *m_timeColumn; }

    // The characters per line the text is made wide enough for.
    void SetCharsPerLine(int chars);
    // The width the window needs: the columns and the text at the characters per line.
    int NeededWidth() const;

    int AddSegmentSorted(const wxString& text, int64_t time);
    // Splits at the caret with time; the new segment becomes current. -1 on failure.
    int InsertAtCaret(int64_t time);
    int CutTailAndAppend(int charIndex, int64_t time, bool inclusive);
    void SetSegmentTime(int index, int64_t time);
    void SetCurrentSegment(int index);
    // Repaints the columns and the text's colours.
    void RefreshAll();

    // CaptionEditListener
    void OnContextMenu(int segment, int screenX, int screenY, bool fromMarker) override;
    void OnToggleKey() override;
    void OnInsertKey() override;
    void OnSelectionInSegment(int segment) override;
    void OnScrolled() override;
    void OnSegmentsChanged(bool merged) override;
    void OnClick(int line, int charIndex) override;
    bool IsSyncActive() const override;
    bool IsSyncPaused() const override;

    // CaptionMarkerListener
    void OnMarkerContextMenu(int segment, int screenX, int screenY) override;
    void OnMarkerClicked(int segment) override;
    void OnMarkerDragStart(int segment) override;
    void OnMarkerDragEnd(int segment) override;
    void OnMarkerMoved(int segment, int line) override;

private:
    void RepaintColumns();
    void OnSize(wxSizeEvent& event);
    int StripWidth() const;
    int ColumnWidth() const;

    CaptionEditCtrl* m_edit;
    CaptionMarkerStrip* m_markerStrip;
    CaptionTimeColumn* m_timeColumn;
    CaptionEditorListener* m_listener = nullptr; // not owned
    int m_charsPerLine = 32;
};
