/*
 * Builds the three children, divides the panel's width among them and relays calls and events
 * between them and the pane. Calls from the pane go to the text control, which holds the segments;
 * the strip and the column are built on that control, so a change to it is followed by a repaint
 * here. Events climb the other way, from the text or the strip through this window to its
 * listener, and are dropped while none is set.
 */
#include "ui/editors/captions/CaptionEditorWnd.h"

#include <wx/settings.h>

#include "ui/editors/captions/CaptionEditorListener.h"
#include "ui/editors/captions/CaptionMarkerStrip.h"
#include "ui/editors/captions/CaptionTimeColumn.h"

CaptionEditorWnd::CaptionEditorWnd(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    // The text control comes first because the strip and the column are constructed with a
    // reference to it.
    m_edit = new CaptionEditCtrl(this, wxID_ANY);
    m_edit->SetListener(this);
    m_markerStrip = new CaptionMarkerStrip(this, *m_edit, *this);
    m_timeColumn = new CaptionTimeColumn(this, *m_edit);
    // A fixed-pitch face, so that characters per line is a width.
    m_edit->SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)));
    Bind(wxEVT_SIZE, &CaptionEditorWnd::OnSize, this);
}

int CaptionEditorWnd::ColumnWidth() const
{
    // Wide enough for the longest time text beside its tab's rounded edge.
    const int text = m_timeColumn->GetTextExtent(wxT("0:00:00.00")).x + FromDIP(12);
    // At 100% scaling a time text 58 pixels wide needs 58 + 12 = 70, which beats kTimeColumnWidth;
    // one of 40 needs 52, so the column stays at 60.
    return std::max(FromDIP(kTimeColumnWidth), text);
}

int CaptionEditorWnd::StripWidth() const
{
    const int width = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    return std::max(width, FromDIP(14));
}

void CaptionEditorWnd::SetCharsPerLine(int chars)
{
    m_charsPerLine = chars;
    // The new limit takes effect through OnSize, which asks NeededWidth again.
    SendSizeEvent();
}

int CaptionEditorWnd::NeededWidth() const
{
    // The strip width counts twice: once for the strip itself and once as room beside the
    // characters, at least as wide as a vertical scroll bar.
    return ColumnWidth() + StripWidth() + m_edit->WidthForChars(m_charsPerLine) + StripWidth();
}

void CaptionEditorWnd::OnSize(wxSizeEvent&)
{
    const wxSize size = GetClientSize();
    const int column = ColumnWidth();
    const int strip = StripWidth();
    m_timeColumn->SetSize(0, 0, column, size.y);
    m_markerStrip->SetSize(column, 0, strip, size.y);
    // The text gets the width its limit needs, or what is left in a narrower panel. With a column
    // of 70, a strip of 17 and a needed width of 328, a 500 pixel panel gives it 241, a 200 pixel
    // one 113, and an 80 pixel one 0 instead of -7.
    m_edit->SetSize(column + strip, 0, std::max(0, std::min(size.x - column - strip, NeededWidth() - column - strip)),
                    size.y);
    RefreshAll();
}

void CaptionEditorWnd::RepaintColumns()
{
    m_markerStrip->Refresh();
    m_timeColumn->Refresh();
}

void CaptionEditorWnd::RefreshAll()
{
    m_edit->Recolour();
    RepaintColumns();
}

int CaptionEditorWnd::AddSegmentSorted(const wxString& text, int64_t time)
{
    const int index = m_edit->AddSegmentSorted(text, time);
    m_edit->SetCurrentSegment(index);
    RepaintColumns();
    return index;
}

int CaptionEditorWnd::InsertAtCaret(int64_t time)
{
    const int index = m_edit->InsertSegmentAtCaret(time);
    if (index >= 0)
        m_edit->SetCurrentSegment(index);
    RepaintColumns();
    return index;
}

int CaptionEditorWnd::CutTailAndAppend(int charIndex, int64_t time, bool inclusive)
{
    const int index = m_edit->CutTailAndAppend(charIndex, time, inclusive);
    RepaintColumns();
    return index;
}

void CaptionEditorWnd::SetSegmentTime(int index, int64_t time)
{
    if (m_edit->SetSegmentTime(index, time))
        m_timeColumn->Refresh();
}

void CaptionEditorWnd::SetCurrentSegment(int index)
{
    m_edit->SetCurrentSegment(index);
    RepaintColumns();
}

void CaptionEditorWnd::OnContextMenu(int segment, int screenX, int screenY, bool fromMarker)
{
    if (m_listener)
        m_listener->OnContextMenu(segment, screenX, screenY, fromMarker);
}

void CaptionEditorWnd::OnToggleKey()
{
    if (m_listener)
        m_listener->OnToggleKey();
}

void CaptionEditorWnd::OnInsertKey()
{
    if (m_listener)
        m_listener->OnInsertKey();
}

void CaptionEditorWnd::OnSelectionInSegment(int segment)
{
    RepaintColumns();
    if (m_listener)
        m_listener->OnCurrentSegmentChanged(segment);
}

void CaptionEditorWnd::OnScrolled()
{
    RepaintColumns();
}

void CaptionEditorWnd::OnSegmentsChanged(bool merged)
{
    RepaintColumns();
    if (m_listener)
        m_listener->OnCaptionsEdited(merged);
}

void CaptionEditorWnd::OnClick(int line, int charIndex)
{
    if (m_listener)
        m_listener->OnSyncClick(line, charIndex);
}

bool CaptionEditorWnd::IsSyncActive() const
{
    // Without a listener timing counts as inactive, so the children may ask before the pane has
    // registered.
    return m_listener && m_listener->IsSyncActive();
}

bool CaptionEditorWnd::IsSyncPaused() const
{
    return m_listener && m_listener->IsSyncPaused();
}

void CaptionEditorWnd::OnMarkerContextMenu(int segment, int screenX, int screenY)
{
    OnContextMenu(segment, screenX, screenY, true);
}

void CaptionEditorWnd::OnMarkerClicked(int segment)
{
    m_edit->SelectSegment(segment);
    m_edit->SetHighlightedSegment(-1);
    RepaintColumns();
    if (m_listener)
        m_listener->OnCurrentSegmentChanged(segment);
}

void CaptionEditorWnd::OnMarkerDragStart(int segment)
{
    // The highlight lasts as long as the drag; OnMarkerDragEnd takes it away again.
    m_edit->SetHighlightedSegment(segment);
}

void CaptionEditorWnd::OnMarkerDragEnd(int segment)
{
    m_edit->SetHighlightedSegment(-1);
    RefreshAll();
    if (m_listener)
        m_listener->OnMarkerDragEnd(segment);
}

void CaptionEditorWnd::OnMarkerMoved(int segment, int line)
{
    // Runs for each line the marker crosses. RefreshAll and the report to the listener wait for
    // the end of the drag.
    m_edit->SetSegmentLine(segment, line);
    RepaintColumns();
}
