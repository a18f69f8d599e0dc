/*
 * Keeps a clip and its model item in step while the clip is moved, trimmed, extended and drawn.
 * Besides the timeline range, the element tracks how much media lies hidden before its front
 * (m_sourceStart) and behind its end (m_sourceEnd). Trim steps write these amounts to the item at
 * once, while the new end of a limited item waits for CommitDrag, which EndDrag calls when the
 * drag is kept. Otherwise EndDrag writes back the amounts saved by BeginDrag.
 */
#include "ui/timeline/core/elements/ItemElement.h"

#include "model/TimeText.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"
#include "ui/timeline/core/tracks/LevelColumnCanvas.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/TimelineStringIds.h"
#include "ui/timeline/core/tracks/TrackPaneBase.h"

#include <algorithm>

ItemElement::ItemElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item, int flags)
    : TrackElement(owner, timeScale, flags), m_item(item)
{
    m_item.GetSourceTimes(&m_sourceStart, &m_sourceEnd);
}

bool ItemElement::SetStart(int64_t start)
{
    const bool trimmingLeft = IsInDrag() && GetDragEdge() == DragEdge::Left;
    const int64_t oldStart = GetStart();
    if (!m_unlimited && trimmingLeft) {
        // The trim cannot reveal media before the item's in-point.
        int64_t head = 0;
        // With the start at 5,000,000, a head of 2,000,000 and speed 1, dragging the left edge to
        // 2,000,000 stops at 3,000,000, and m_sourceStart falls from 2,000,000 to 0.
        int64_t tail = 0;
        if (m_item.GetOuterRange(&head, &tail))
            start = std::max(start, oldStart - TimelineLengthAtSpeed(head, Speed()));
    }
    TrackElement::SetStart(start);
    // During a left trim the item is not moved until CommitDrag, unless the kind asks for it; a
    // plain move is written at once.
    if (!trimmingLeft || MovesItemWhileTrimmingLeft())
        m_item.MoveTo(start);
    if (!m_unlimited && trimmingLeft && start != oldStart)
        SetSourceStart(m_sourceStart + MediaLengthAtSpeed(start - oldStart, Speed()));
    return true;
}

bool ItemElement::SetEnd(int64_t end)
{
    if (m_unlimited) {
        m_item.Resize(end, 0);
        return TrackElement::SetEnd(end);
    }
    const bool trimmingRight = IsInDrag() && GetDragEdge() == DragEdge::Right;
    const int64_t oldEnd = GetEnd();
    if (trimmingRight) {
        // Nor media after its out-point: what a longer clip shows comes off the tail.
        int64_t head = 0;
        int64_t tail = 0;
        if (m_item.GetOuterRange(&head, &tail))
            end = std::min(end, oldEnd + TimelineLengthAtSpeed(tail, Speed()));
    }
    TrackElement::SetEnd(end);
    // m_sourceEnd is an amount, not a position, so it falls as the clip grows: at speed 1, with
    // 1,000,000 hidden, lengthening by 400,000 leaves 600,000 and shortening by as much gives
    // 1,400,000.
    if (trimmingRight && GetEnd() != oldEnd)
        SetSourceEnd(std::max<int64_t>(0, m_sourceEnd - MediaLengthAtSpeed(GetEnd() - oldEnd, Speed())));
    return true;
}

double ItemElement::Speed() const
{
    double speed = 1.0;
    const TimelineModel* model = m_item.GetModel();
    return model && Succeeded(model->GetItemSpeed(m_item.GetId(), &speed)) ? speed : 1.0;
}

void ItemElement::SetSourceStart(int64_t value)
{
    m_sourceStart = value;
    m_item.SetOuterRange(m_sourceStart, m_sourceEnd);
}

void ItemElement::SetSourceEnd(int64_t value)
{
    m_sourceEnd = value;
    m_item.SetOuterRange(m_sourceStart, m_sourceEnd);
}

void ItemElement::BeginDrag()
{
    m_item.SetOptionalRange(m_sourceStart, m_sourceEnd);
    m_savedSourceStart = m_sourceStart;
    m_savedSourceEnd = m_sourceEnd;
    m_extendedInDrag = false;
    TrackElement::BeginDrag();
}

// Reveals up to amount of the media hidden at the front, yet grows the clip at its end and leaves
// its start alone. Returns what was gained: with 300,000 hidden at speed 1, a request for 500,000
// gives 300,000. An unlimited item gets the whole amount.
int64_t ItemElement::ExtendIntoHead(int64_t amount)
{
    if (!m_unlimited) {
        int64_t head = 0;
        int64_t tail = 0;
        if (!m_item.GetOuterRange(&head, &tail))
            return 0;
        amount = std::min(amount, TimelineLengthAtSpeed(head, Speed()));
        if (amount <= 0)
            return 0;
        SetSourceStart(m_sourceStart - MediaLengthAtSpeed(amount, Speed()));
    }
    m_extendedInDrag = m_extendedInDrag || IsInDrag();
    // The base version is called directly, since ItemElement::SetEnd would take the growth off the
    // tail during a right trim.
    TrackElement::SetEnd(GetEnd() + amount);
    m_item.Resize(GetEnd(), 0);
    return amount;
}

void ItemElement::EndDrag(bool keep)
{
    if (!keep) {
        // The media cut away at the press comes back with the range.
        m_sourceStart = m_savedSourceStart;
        m_sourceEnd = m_savedSourceEnd;
    }
    TrackElement::EndDrag(keep);
    if (keep) {
        CommitDrag();
    } else {
        // The trim steps have already written their amounts to the item, so a refused drag must
        // overwrite them.
        m_item.SetOuterRange(m_sourceStart, m_sourceEnd);
        if (m_extendedInDrag)
            m_item.Resize(GetEnd(), 0); // the growth was written at once
    }
    m_extendedInDrag = false;
    m_item.SetOptionalRange(-1, -1);
}

int64_t ItemElement::TrimmedFromFront() const
{
    // A start trimmed from 2,000,000 to 3,500,000 gives 1,500,000; a lengthened front or a drag of
    // another edge gives 0.
    return GetDragEdge() == DragEdge::Left ? std::max<int64_t>(0, GetStart() - GetSavedStart()) : 0;
}

int64_t ItemElement::TrimmedFromEnd() const
{
    return GetDragEdge() == DragEdge::Right ? std::max<int64_t>(0, GetSavedEnd() - GetEnd()) : 0;
}

void ItemElement::CommitDrag()
{
    m_item.SetOuterRange(m_sourceStart, m_sourceEnd);
    m_item.MoveTo(GetStart());
    // Resize takes an end time, not a length, and comes last so that the dragged end stands after
    // the move.
    m_item.Resize(GetEnd(), 0);
}

bool ItemElement::IsValid() const
{
    return m_item.GetModel() != nullptr && m_item.GetModel()->HasItem(m_item.GetId());
}

wxString ItemElement::RangeTooltipLine() const
{
    wxString start;
    wxString end;
    wxString duration;
    const int64_t startTime = GetStart();
    const int64_t endTime = GetEnd();
    const int64_t length = endTime - startTime;
    FormatTimeText(startTime, &start, 1);
    FormatTimeText(endTime, &end, 1);
    FormatTimeText(length, &duration, 1);
    return FormatResourceString(kStringItemTimes, start, end, duration);
}

wxString ItemElement::GetTooltipText() const
{
    wxString name;
    m_item.GetName(&name);
    return name + wxT("\n") + RangeTooltipLine();
}

void ItemElement::Draw(ElementPainter& painter)
{
    if (!IsValid() || GetOwner() == nullptr)
        return;
    const TrackRect rect = GetRect();
    painter.PushClip(rect);
    FillItemArea(painter, rect);
    TrackRect content = DrawFrame(painter, rect);
    if (content.Width() > 0) {
        if (IsTitleStripShown())
            content = DrawTitleStrip(painter, content);
        // The sound goes under the caption, which stays readable over loud parts.
        DrawSoundLevels(painter, content);
        // The content gets the whole rect, not the smaller area inside frame and title strip that
        // sound and selection use.
        DrawContent(painter, rect);
        if (IsSelected())
            DrawSelection(painter, content);
    }
    painter.PopClip();
}

void ItemElement::FillItemArea(ElementPainter& painter, const TrackRect& rect)
{
    GetOwner()->FillElementArea(painter, rect, false, GetOwner()->GetTrackPalette().itemFill);
}

void ItemElement::DrawSoundLevels(ElementPainter& painter, const TrackRect& content)
{
    // Only the columns in view: a long sound at a fine zoom is far wider than the pane.
    const TrackRect pane = GetOwner()->GetPaneRect();
    FrameSpan span;
    span.elementLeft = GetLeftX();
    // For content from -5,000 to 20,000 in a pane from 0 to 800, only 0 to 800 is drawn;
    // elementLeft stays unclipped, so columns can still be placed relative to the clip's start.
    span.left = std::max(content.left, pane.left);
    span.right = std::min(content.right, pane.right);
    if (span.left >= span.right || content.Height() <= 0)
        return;
    span.outerStart = m_sourceStart;
    span.unitsPerPixel = GetTimeScale()->GetUnitsPerPixel();
    span.duration = GetDuration();
    LevelColumnCanvas canvas(painter, content, GetOwner()->GetTrackPalette().waveform);
    // Nothing waits for pending levels: this paint goes on without them, and the request is made
    // again at each paint until they are there.
    if (m_item.DrawFrames(canvas, span) == FramesDrawn::LevelsPending)
        GetOwner()->RequestSoundLevels(m_item);
}
