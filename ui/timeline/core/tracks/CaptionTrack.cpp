/*
 * Keeps the row's caption elements in step with the model's caption list and paints the labels
 * between the marks. The model is the source: edits go to it first, then the elements are thrown
 * away and made again, because each one holds a list index that an edit may have made stale.
 * Marks, labels and repaint areas all derive from the same caption rectangle, so they agree on
 * where one caption stops and the next begins.
 */
#include "ui/timeline/core/tracks/CaptionTrack.h"

#include "model/timeline/ModelHandle.h"
#include "model/timeline/TimelineModel.h"
#include "ui/timeline/core/elements/ClipElements.h"
#include "ui/timeline/core/elements/EntryElements.h"
#include "ui/timeline/core/layout/TimeScale.h"

namespace {

// Characters dropped beyond those that did not fit, to make room for the ellipsis.
constexpr size_t kEllipsisRoom = 3;

} // namespace

int CaptionTrack::GetCaptionCount() const
{
    return ModelHandle(m_row.GetTrack().GetModel()).GetCaptionCount();
}

int CaptionTrack::CaptionX(int index) const
{
    return m_row.GetTimeScale()->TimeToX(ModelHandle(m_row.GetTrack().GetModel()).GetCaptionTime(index));
}

// The mark reaches a third of the row's height left of the caption's time, so adding this indent
// to the mark's left edge starts the text three system edges after that time.
int CaptionTrack::LabelIndent() const
{
    return m_row.GetPaneRect().Height() / 3 + 3 * kSystemEdge;
}

bool CaptionTrack::Reflow() const
{
    ReflowOptions options;
    options.refreshFormat = false;
    return m_row.GetTrack().Reflow(options);
}

TrackElement* CaptionTrack::AddElementForItem(const ItemHandle& item)
{
    return m_row.AddElementAtItemTimes(
        std::make_unique<PlainItemElement>(&m_row, m_row.GetTimeScale(), item, TypeIdPlainItemD), item);
}

TrackElement* CaptionTrack::AddElementForCaption(int index)
{
    if (index < 0 || index >= GetCaptionCount())
        return nullptr;
    auto caption = std::make_unique<CaptionElement>(&m_row, m_row.GetTimeScale(), m_row.GetTrack().GetModel(), index);
    // The time is taken before the call below, since moving the pointer into the argument leaves
    // it empty.
    const int64_t time = caption->GetStart();
    return m_row.AddPointElement(std::move(caption), time);
}

TrackRect CaptionTrack::GetCaptionRect(int index) const
{
    if (index < 0 || index >= GetCaptionCount())
        return {};
    const TrackRect client = m_row.GetPaneRect();
    const int halfWidth = client.Height() / 3;
    const int x = CaptionX(index);
    return {x - halfWidth, client.top, x + halfWidth, client.bottom};
}

void CaptionTrack::InvalidateCaption(int index)
{
    const TrackRect rect = GetCaptionRect(index);
    // The label runs on to the next mark, so the area does too; the last caption's area runs to
    // the pane's right edge.
    const int right = index + 1 < GetCaptionCount() ? GetCaptionRect(index + 1).left : m_row.GetPaneRect().right;
    m_row.InvalidateRect({rect.left, rect.top, right, rect.bottom}, false);
}

void CaptionTrack::RebuildCaptionElements()
{
    // A dragged caption comes back into the row first, to go with the others.
    if (const TrackElement* dragged = m_row.GetDraggedElement(); dragged != nullptr &&
                                                                 dragged->ElementIsKindOf(TypeIdCaption))
        m_row.CancelDrag();
    // Counting down keeps the indexes still to be visited valid while elements are removed.
    for (int i = m_row.GetElementCount() - 1; i >= 0; --i) {
        if (m_row.GetElementAt(i)->ElementIsKindOf(TypeIdCaption))
            m_row.RemoveElementAt(i);
    }
    for (int index = 0; index < GetCaptionCount(); ++index)
        AddElementForCaption(index);
    // The whole row is repainted because a label's room depends on the caption after it, not just
    // on its own mark.
    m_row.InvalidateAll();
}

bool CaptionTrack::RemoveElement(TrackElement* element)
{
    if (!element->ElementIsKindOf(TypeIdCaption))
        return m_row.TrackPaneBase::RemoveElement(element);
    // The index is read while the element still exists and matches the list. After caption 2 of
    // five is deleted, captions 3 and 4 become 2 and 3, so every remaining element has to be made
    // again before anything uses its index.
    const int index = static_cast<CaptionElement*>(element)->GetEntryId();
    ModelHandle(m_row.GetTrack().GetModel()).DeleteCaption(index);
    m_row.TrackPaneBase::RemoveElement(element);
    RebuildCaptionElements();
    if (GetCaptionCount() == 0)
        Reflow();
    return true;
}

bool CaptionTrack::InsertTimeSpan(int64_t time, int64_t length)
{
    TimelineModel* model = m_row.GetTrack().GetModel();
    if (model == nullptr)
        return false;
    model->ShiftCaptions(time, length);
    // The elements took their times from the model when they were made, so a shift there shows
    // only after they are rebuilt.
    RebuildCaptionElements();
    return true;
}

void CaptionTrack::RemoveTimeRange(int64_t start, int64_t end, bool reflow)
{
    // Counted before the removal to tell a track that has just lost its last caption, which
    // reflows even unasked, from one that had none to begin with.
    const int before = GetCaptionCount();
    ModelHandle(m_row.GetTrack().GetModel()).RemoveRangeFromCaptions(start, end);
    RebuildCaptionElements();
    if (reflow || (before > 0 && GetCaptionCount() == 0))
        Reflow();
}

void CaptionTrack::DrawLabels(ElementPainter& painter) const
{
    const ModelHandle model(m_row.GetTrack().GetModel());
    const int count = GetCaptionCount();
    const int indent = LabelIndent();
    const TrackRect client = m_row.GetPaneRect();
    const auto width = [&](const wxString& text) { return painter.TextExtent(text).x; };
    for (int i = 0; i < count; ++i) {
        const TrackRect rect = GetCaptionRect(i);
        const int limit = i + 1 < count ? GetCaptionRect(i + 1).left
                                        : m_row.GetTimeScale()->TimeToX(m_row.GetTimeScale()->GetEndTime());
        // Room is measured from the mark's right edge and gives up one more indent, which keeps
        // the text clear of the next mark. Captions too close together get no label at all.
        const int room = limit - rect.right - indent;
        if (room <= indent)
            continue;
        wxString text;
        model.GetCaptionText(i, &text);
        const wxString label = FitLabel(text, room, width);
        if (label.empty())
            continue;
        const int y = (client.top + client.bottom - painter.TextExtent(label).y) / 2;
        painter.Text({rect.left + indent, y}, label, m_row.GetTrackPalette().text);
    }
}

wxString CaptionTrack::FitLabel(const wxString& text, int room, const std::function<int(const wxString&)>& width)
{
    wxString label = text;
    label.Replace(wxT("\t"), wxT(" "));
    // Only the first line is shown, whichever line break ends it.
    const size_t lineEnd = label.find_first_of(wxT("\r\n"));
    const bool cut = lineEnd != wxString::npos;
    if (cut)
        label.Truncate(lineEnd);
    // Text after a line break is lost even if the first line fits, so the ellipsis is measured
    // along with the label from the start.
    const wxString tail = cut ? kEllipsis : wxString();
    bool dropped = false;
    // With characters 10 pixels wide and room for 80, "Hello world" shrinks to the eight
    // characters "Hello wo"; three more are dropped and the result is "Hello...", again 80 pixels
    // wide.
    while (!label.empty() && width(label + tail) > room) {
        label.RemoveLast();
        dropped = true;
    }
    if (label.empty())
        return {};
    if (dropped) {
        // With three characters or fewer left, nothing would remain in front of the ellipsis, so
        // no label is shown.
        if (label.length() <= kEllipsisRoom)
            return {};
        label.Truncate(label.length() - kEllipsisRoom);
    }
    return cut || dropped ? label + kEllipsis : label;
}
