/*
 * Draws and drags the point marks that stand for entries of the model's lists. Outside a drag
 * GetStart reads the entry's time from the model; during one DraggedOr returns the time of the
 * last drag step. Each step goes through ModelEntryElement::SetStart, where the kind's WriteTime
 * may adjust the time before storing it. EndDrag then tests the drop with IsTooCloseToOthers and
 * either writes it once more or puts the time at the press back.
 */
#include "ui/timeline/core/elements/EntryElements.h"

#include "model/overlays/AnnotationElement.h"
#include "model/overlays/CaptionRecord.h"
#include "model/TimeText.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/AskUser.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/TimelineStringIds.h"
#include "ui/timeline/core/tracks/TrackPaneBase.h"

#include <algorithm>

namespace {

constexpr TrackColour kMarkerFill = 0x00C800;
constexpr TrackColour kMarkerHoverFill = 0x80FF80;
constexpr TrackColour kListEntryFill = 0x6464C8;
constexpr TrackColour kListEntryHoverFill = 0x8080FF;
constexpr TrackColour kCaptionFill = 0x645AC8;
constexpr TrackColour kCaptionHoverFill = 0x8080FF;

int64_t Distance(int64_t a, int64_t b)
{
    return a > b ? a - b : b - a;
}

} // namespace

ModelEntryElement::ModelEntryElement(TrackPaneBase* owner, TimeScale* timeScale, TimelineModel* model, int entryId)
    : TrackElement(owner, timeScale, kEntryElementFlags), m_model(model), m_entryId(entryId)
{
}

void ModelEntryElement::GetRange(int64_t* start, int64_t* end) const
{
    *start = *end = GetStart();
}

TrackRect ModelEntryElement::GetHitRect() const
{
    const TrackRect rect = GetRect();
    return {rect.left - 6, rect.top, rect.right + 7, rect.bottom};
}

// The model is written first because WriteTime may change start, as CaptionElement does; the
// element then stores the time the entry really got. When the entry is gone the element keeps its
// old time.
bool ModelEntryElement::SetStart(int64_t start)
{
    Invalidate();
    if (!WriteTime(&start, true))
        return false;
    TrackElement::SetStart(start);
    if (IsInDrag() && GetOwner() != nullptr)
        GetOwner()->SelectElement(this, true);
    Invalidate();
    return true;
}

void ModelEntryElement::BeginDrag()
{
    // m_start can be out of date if the entry's time was changed in the model. It is refreshed
    // before the drag begins, because from then on GetStart returns m_start.
    m_start = GetStart();
    TrackElement::BeginDrag();
}

int ModelEntryElement::TooCloseMessage() const
{
    return kStringEntriesTooClose;
}

void ModelEntryElement::EndDrag(bool keep)
{
    // Copied before the base class ends the drag, for it is needed afterwards. A marker dropped at
    // 5,500,000 with another at 6,000,000 is 500,000 away, under its spacing of 1,000,000, so the
    // user is warned and the drop refused.
    const int64_t dragged = m_start;
    if (keep && IsTooCloseToOthers(dragged)) {
        AskUser(PromptOk | PromptIconWarning, TooCloseMessage());
        keep = false;
    }
    // The base class is told to keep even a refused drag, because the lines below undo it in both
    // model and element. They also run when SetStart finds the entry gone.
    TrackElement::EndDrag(true);
    if (keep && SetStart(dragged))
        return;
    // The time at the press comes back as it was, whatever the limits say now.
    int64_t saved = GetSavedStart();
    WriteTime(&saved, false);
    TrackElement::SetStart(saved);
    Invalidate();
}

void ModelEntryElement::Draw(ElementPainter& painter)
{
    if (!IsValid())
        return;
    const TrackRect hit = GetHitRect();
    const TrackRect rect{hit.left + 1, hit.top, hit.right - 2, hit.bottom};
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    // In a row from y = 0 to 30 the diamond reaches from 5 to 25, and the two lines fill what is
    // left above and below it.
    const int third = rect.Height() / 3;
    painter.Line({cx, rect.top}, {cx, cy - third}, 0x000000);
    painter.Line({cx, rect.bottom}, {cx, cy + third}, 0x000000);
    if (IsSelected())
        painter.FrameRect(rect, 1, 0x000000);
    const TrackPoint diamond[] = {{cx, cy - third}, {rect.right, cy}, {cx, cy + third}, {rect.left, cy}};
    painter.Polygon(diamond, 4, MarkFill(IsHover()));
}

// ----- Markers -----

int64_t MarkerElement::GetStart() const
{
    const TimelineMarker* marker = m_model != nullptr ? m_model->FindMarker(m_entryId) : nullptr;
    return DraggedOr(marker != nullptr ? marker->GetTime() : 0);
}

bool MarkerElement::IsValid() const
{
    return m_model != nullptr && m_model->FindMarker(m_entryId) != nullptr;
}

// The limits flag is ignored: a marker can be dragged past or onto others, and its spacing is
// tested only at the drop.
bool MarkerElement::WriteTime(int64_t* time, bool)
{
    TimelineMarker* marker = m_model != nullptr ? m_model->FindMarker(m_entryId) : nullptr;
    if (marker == nullptr)
        return false;
    marker->SetTime(*time);
    return true;
}

bool MarkerElement::IsTooCloseToOthers(int64_t time) const
{
    // The marker's own entry is skipped, since the drag steps have already written the new time to
    // it. A gap of exactly kMinimumSpacing is accepted.
    for (int i = 0; i < m_model->GetMarkerCount(); ++i) {
        const TimelineMarker* other = m_model->GetMarkerAt(i);
        if (other->GetId() != m_entryId && Distance(other->GetTime(), time) < kMinimumSpacing)
            return true;
    }
    return false;
}

bool MarkerElement::DeleteFromModel()
{
    if (!IsValid())
        return false;
    m_model->RemoveMarker(m_entryId);
    return true;
}

wxString MarkerElement::GetTooltipText() const
{
    const TimelineMarker* marker = m_model != nullptr ? m_model->FindMarker(m_entryId) : nullptr;
    if (marker == nullptr)
        return {};
    wxString time;
    FormatTimeText(marker->GetTime(), &time, 1);
    const wxString name = marker->name.empty() ? LoadResourceString(kStringUnnamed) : marker->name;
    return FormatResourceString(kStringMarkerTooltip, time, name);
}

TrackColour MarkerElement::MarkFill(bool hover) const
{
    return hover ? kMarkerHoverFill : kMarkerFill;
}

// ----- List entries -----

AnnotationElement* ListEntryElement::FindEntry() const
{
    return m_model != nullptr ? m_model->FindAnnotationElement(m_entryId) : nullptr;
}

int64_t ListEntryElement::GetStart() const
{
    const AnnotationElement* entry = FindEntry();
    return DraggedOr(entry != nullptr ? entry->GetTime() : 0);
}

bool ListEntryElement::IsValid() const
{
    return FindEntry() != nullptr;
}

bool ListEntryElement::WriteTime(int64_t* time, bool)
{
    AnnotationElement* entry = FindEntry();
    if (entry == nullptr)
        return false;
    entry->SetTime(*time);
    return true;
}

bool ListEntryElement::DeleteFromModel()
{
    // No question is asked about an entry that is already gone. The position is looked up from the
    // id only after the answer, right before the removal.
    if (!IsValid() ||
        AskUser(PromptYesNo | PromptIconQuestion | PromptDefaultSecondButton, kStringDeleteListEntry) != AnswerYes)
        return false;
    return Succeeded(m_model->RemoveAnnotationElementAt(m_model->FindAnnotationElementIndex(m_entryId)));
}

wxString ListEntryElement::GetTooltipText() const
{
    const AnnotationElement* entry = FindEntry();
    if (entry == nullptr)
        return {};
    wxString time;
    FormatTimeText(entry->GetTime(), &time, 1);
    return time + wxT(" \u2013 ") + entry->title;
}

TrackColour ListEntryElement::MarkFill(bool hover) const
{
    return hover ? kListEntryHoverFill : kListEntryFill;
}

// ----- Captions -----

int64_t CaptionElement::GetStart() const
{
    const bool exists = m_model != nullptr && m_entryId >= 0 && m_entryId < m_model->GetCaptionCount();
    return DraggedOr(exists ? m_model->GetCaptionTime(m_entryId) : 0);
}

// The id is a position, so this only tells whether the list has a caption there. Once an earlier
// caption is taken out, the same id names the following one.
bool CaptionElement::IsValid() const
{
    return m_model != nullptr && m_entryId >= 0 && m_entryId < m_model->GetCaptionCount();
}

bool CaptionElement::WriteTime(int64_t* wanted, bool applyLimits)
{
    int64_t time = *wanted;
    if (!IsValid())
        return false;
    // Used by EndDrag to restore a time: the old place may be closer to a neighbour than the
    // spacing, and limiting would shift it.
    if (!applyLimits) {
        m_model->GetCaptionAt(m_entryId)->time = time;
        return true;
    }
    const int count = m_model->GetCaptionCount();
    const bool hasPrevious = m_entryId > 0;
    const bool hasNext = m_entryId + 1 < count;
    const int64_t previous = hasPrevious ? m_model->GetCaptionTime(m_entryId - 1) : 0;
    const int64_t next = hasNext ? m_model->GetCaptionTime(m_entryId + 1) : 0;
    // With neighbours at 1,000,000 and 2,000,000 the caption stays within 1,333,333 and 1,666,667.
    // With the next one at 1,500,000 the gap of 500,000 is under 666,666, so it sits at 1,250,000,
    // and a drop there is refused as too close.
    if (hasPrevious)
        time = std::max(time, previous + kMinimumSpacing);
    if (hasNext)
        time = std::min(time, next - kMinimumSpacing);
    // Neighbours too close for both spacings: the caption sits half-way between them.
    if (hasPrevious && hasNext && next - previous < 2 * kMinimumSpacing)
        time = previous + (next - previous) / 2;
    m_model->GetCaptionAt(m_entryId)->time = time;
    *wanted = time;
    return true;
}

bool CaptionElement::IsTooCloseToOthers(int64_t time) const
{
    for (int i = 0; i < m_model->GetCaptionCount(); ++i) {
        // A gap of exactly 333,333 passes, so a caption that WriteTime stopped at its limit beside
        // a neighbour can be dropped there.
        if (i != m_entryId && Distance(m_model->GetCaptionTime(i), time) <= kMinimumSpacing - 1)
            return true;
    }
    return false;
}

bool CaptionElement::DeleteFromModel()
{
    return IsValid() &&
           AskUser(PromptYesNo | PromptIconQuestion | PromptDefaultSecondButton, kStringDeleteCaption) == AnswerYes;
}

wxString CaptionElement::GetTooltipText() const
{
    if (!IsValid())
        return {};
    wxString text;
    m_model->GetCaptionText(m_entryId, &text);
    if (text.empty())
        text = LoadResourceString(kStringUnnamed);
    wxString time;
    FormatTimeText(GetStart(), &time, 1);
    return FormatResourceString(kStringCaptionTooltip, text, time);
}

TrackColour CaptionElement::MarkFill(bool hover) const
{
    return hover ? kCaptionHoverFill : kCaptionFill;
}
