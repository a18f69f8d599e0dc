/*
 * Owns the header rows, sorts them into groups and turns pointer input into group changes. m_rows
 * holds the ownership, while m_groups, m_lanes, m_hotRow and m_pressedRow point into it and must
 * drop a row before it is destroyed. A press runs from OnPointerDown through RowAt to the row,
 * which flips its own flags and calls back through HeaderRowListener; the panel then spreads the
 * result over the group and tells its TrackHeaderListener. Row positions come from the locator at
 * each hit test, so they follow scrolling and layout changes.
 */
#include "ui/timeline/core/headers/TrackHeaderPanel.h"

#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <algorithm>
#include <stdexcept>

namespace {

// What a link-icon click of either video row says and does.
struct PairLink {
    int group;
    int groupClosedMessage;
    int unlinkQuestion;
    int editText;
    int notLinkedMessage;
};

constexpr PairLink kMainPair{0, kStringMainGroupClosed, kStringUnlinkMainPair, kStringLinkMainPairEdit,
                             kStringMainPairUnlinked};
constexpr PairLink kSecondPair{2, kStringSecondGroupClosed, kStringUnlinkSecondPair, kStringLinkSecondPairEdit,
                               kStringSecondPairUnlinked};

} // namespace

TrackHeaderPanel::TrackHeaderPanel() = default;
TrackHeaderPanel::~TrackHeaderPanel() = default;

// ----- Rows -----

TrackHeaderRow* TrackHeaderPanel::AddRow(int group, TrackPaneBase* track, bool bold, int captionId, bool framed,
                                         bool linkShown, bool latched)
{
    return InsertRowAt(static_cast<int>(m_groups.at(static_cast<size_t>(group)).size()), group, track, bold,
                       captionId, framed, linkShown, latched);
}

TrackHeaderRow* TrackHeaderPanel::InsertRowAt(int index, int group, TrackPaneBase* track, bool bold, int captionId,
                                              bool framed, bool linkShown, bool latched)
{
    std::vector<TrackHeaderRow*>& rows = m_groups.at(static_cast<size_t>(group));
    // An index equal to the row count is valid and appends. The check runs before anything
    // changes, so a throw leaves the panel as it was.
    if (index < 0 || index > static_cast<int>(rows.size()))
        throw std::out_of_range("header row index");
    // HeaderRowListener is a private base, so the conversion has to happen here; inside
    // make_unique it would not be accessible.
    HeaderRowListener* rowListener = this;
    auto row = std::make_unique<TrackHeaderRow>(rowListener, track, captionId);
    row->SetStyle(bold, framed, linkShown);
    row->SetLatched(latched);
    TrackHeaderRow* added = row.get();
    m_rows.push_back(std::move(row));
    rows.insert(rows.begin() + index, added);
    RequestRedraw();
    return added;
}

TrackHeaderRow* TrackHeaderPanel::AddLaneRow(TrackPaneBase* lane)
{
    std::vector<TrackHeaderRow*>& rows = m_groups[0];
    // The new lane takes the state of the group's first row, so that the group stays uniformly
    // open or closed; in an empty group it starts open.
    const bool latched = !rows.empty() && rows.front()->IsLatched();
    size_t index = rows.size();
    if (!m_lanes.empty()) {
        // A new lane goes on top of the others and takes over their caption.
        index = static_cast<size_t>(std::find(rows.begin(), rows.end(), m_lanes.front()) - rows.begin());
        m_lanes.front()->ClearCaption();
    } else {
        // The first lane goes just above a linked main audio row: with video and audio in the
        // group, the index is 1. Without an audio row the search ends at rows.end(), the index
        // equals the row count and the lane is appended.
        const auto mainAudio = std::find_if(rows.begin(), rows.end(), [](const TrackHeaderRow* row) {
            return row->GetCaptionId() == kStringMainAudioRow;
        });
        index = static_cast<size_t>(mainAudio - rows.begin());
    }
    TrackHeaderRow* row = InsertRowAt(static_cast<int>(index), 0, lane, false, kStringLaneRow, true, false, latched);
    m_lanes.insert(m_lanes.begin(), row);
    return row;
}

TrackHeaderRow* TrackHeaderPanel::AppendLaneRow(TrackPaneBase* lane)
{
    if (m_lanes.empty())
        return AddLaneRow(lane);
    // front() needs a row in group 0. A non-empty m_lanes guarantees one, because lanes are
    // inserted into that group and RemoveRow takes them out of both lists.
    const bool latched = m_groups[0].front()->IsLatched();
    // Caption id 0 leaves the row without text, as the topmost lane carries the caption for all.
    // The row lands at the end of the group, even below a linked audio row;
    // HeaderPairRows::MoveAudioRowLast restores that order.
    TrackHeaderRow* row = AddRow(0, lane, false, 0, true, false, latched);
    m_lanes.push_back(row);
    return row;
}

// Takes out the first row of the track in this group, and returns false if there is none. When the
// topmost lane goes, the next one inherits the lane caption.
bool TrackHeaderPanel::RemoveRow(int group, TrackPaneBase* track)
{
    std::vector<TrackHeaderRow*>& rows = m_groups.at(static_cast<size_t>(group));
    const auto found =
        std::find_if(rows.begin(), rows.end(), [track](const TrackHeaderRow* row) { return row->GetTrack() == track; });
    if (found == rows.end())
        return false;
    TrackHeaderRow* row = *found;
    rows.erase(found);
    if (const auto lane = std::find(m_lanes.begin(), m_lanes.end(), row); lane != m_lanes.end()) {
        // Worked out before the erase, which invalidates the iterator.
        const bool wasTopmost = lane == m_lanes.begin();
        m_lanes.erase(lane);
        if (wasTopmost && !m_lanes.empty())
            m_lanes.front()->SetCaption(kStringLaneRow);
    }
    DeleteRow(row);
    RequestRedraw();
    return true;
}

void TrackHeaderPanel::RemoveTrackRows(TrackPaneBase* track)
{
    for (const int group : {0, 1, 6, 2, 3, 4, 5, 7}) {
        // RemoveRow takes one row at a time, so it is repeated until the group has no row of this
        // track left.
        while (RemoveRow(group, track)) {
        }
    }
}

void TrackHeaderPanel::DeleteRow(TrackHeaderRow* row)
{
    // Without these resets a later pointer release or tool tip request would reach a destroyed
    // row.
    if (m_hotRow == row)
        m_hotRow = nullptr;
    if (m_pressedRow == row)
        m_pressedRow = nullptr;
    std::erase_if(m_rows, [row](const std::unique_ptr<TrackHeaderRow>& owned) { return owned.get() == row; });
}

const std::vector<TrackHeaderRow*>& TrackHeaderPanel::GetGroupRows(int group) const
{
    return m_groups.at(static_cast<size_t>(group));
}

TrackHeaderRow* TrackHeaderPanel::FindRow(int group, const TrackPaneBase* track) const
{
    for (TrackHeaderRow* row : GetGroupRows(group)) {
        if (row->GetTrack() == track)
            return row;
    }
    return nullptr;
}

int TrackHeaderPanel::GroupOf(const TrackHeaderRow& row) const
{
    for (int group = 0; group < kGroupCount; ++group) {
        const std::vector<TrackHeaderRow*>& rows = m_groups[static_cast<size_t>(group)];
        if (std::find(rows.begin(), rows.end(), &row) != rows.end())
            return group;
    }
    // Callers that pass this on to GetGroupRows get std::out_of_range from its at() call.
    return -1;
}

// ----- Groups -----

bool TrackHeaderPanel::IsGroupOpen(int group) const
{
    const std::vector<TrackHeaderRow*>& rows = GetGroupRows(group);
    // The first row speaks for the whole group. An empty group counts as closed, and so does one
    // whose first row is merely held down.
    return !rows.empty() && !rows.front()->IsLatchedOrPressed();
}

void TrackHeaderPanel::SetGroupOpen(int group, bool open)
{
    // The listener hears about each row's track even if its state does not change. The loop walks
    // the group's own vector, so these callbacks must not add or remove rows of this group.
    for (TrackHeaderRow* row : GetGroupRows(group)) {
        row->SetLatched(!open);
        if (m_listener == nullptr)
            continue;
        if (open)
            m_listener->OnTrackEnabled(row->GetTrack());
        else
            m_listener->OnTrackDisabled(row->GetTrack());
    }
}

void TrackHeaderPanel::OpenAllGroups()
{
    for (int group = 0; group < kGroupCount; ++group)
        SetGroupOpen(group, true);
}

void TrackHeaderPanel::SetGroupPressed(int group, bool value)
{
    for (TrackHeaderRow* row : GetGroupRows(group))
        row->SetPressed(value);
    RequestRedraw();
}

void TrackHeaderPanel::RefreshRow(int group, const TrackPaneBase* track)
{
    if (TrackHeaderRow* row = FindRow(group, track))
        RedrawRow(*row);
}

// Updates the flag and the icon, but moves no rows and does not call the listener.
void TrackHeaderPanel::SetPairLinked(bool secondPair, bool linked)
{
    (secondPair ? m_secondPairLinked : m_mainPairLinked) = linked;
    const int videoCaption = secondPair ? kStringSecondVideoRow : kStringMainVideoRow;
    for (TrackHeaderRow* row : GetGroupRows(secondPair ? kSecondPair.group : kMainPair.group)) {
        if (row->GetCaptionId() == videoCaption)
            row->SetLinkShown(linked);
    }
    RequestRedraw();
}

// ----- Row listener -----

bool TrackHeaderPanel::MayLatch(TrackHeaderRow& row, bool value)
{
    if (m_listener == nullptr)
        return true;
    // Brings the row's rectangle up to date for the listener; a hidden row keeps the one it had
    // last.
    PlaceRow(row);
    return m_listener->CanToggleGroup(GroupOf(row), value ? 1 : 0, row.GetRect());
}

void TrackHeaderPanel::OnRowPressed(TrackHeaderRow& row)
{
    // The whole group shows pressed while the button is held.
    const int group = GroupOf(row);
    for (TrackHeaderRow* member : GetGroupRows(group))
        member->SetPressed(true);
    RequestRedraw();
}

void TrackHeaderPanel::OnRowReleased(TrackHeaderRow& row)
{
    const int group = GroupOf(row);
    for (TrackHeaderRow* member : GetGroupRows(group))
        member->SetPressed(false);
    // The row flipped its latch at the press. Example: an open group is pressed, so the row
    // latches. Released over the row, open is false while m_groupOpenAtPress is true, and the
    // group is locked. Released elsewhere, or refused by MayLatch, the row has unlatched again,
    // both are true and the click counts as taken back.
    const bool open = !row.IsLatched();
    if (open == m_groupOpenAtPress) {
        // The click was taken back: the rows keep the group's state.
        for (TrackHeaderRow* member : GetGroupRows(group))
            member->SetLatched(!open);
        return;
    }
    if (open)
        SetGroupOpen(group, true);
    else
        LockGroupByRow(row);
}

void TrackHeaderPanel::LockGroupByRow(TrackHeaderRow& row)
{
    // Wraps the disabling of all the group's tracks in one edit, named after the clicked row.
    // Opening a group goes without an edit.
    if (m_listener != nullptr)
        m_listener->BeginEdit(LoadResourceString(kStringLockGroupEdit) + row.GetCaption());
    SetGroupOpen(GroupOf(row), false);
    if (m_listener != nullptr)
        m_listener->EndEdit();
}

void TrackHeaderPanel::OnLinkClicked(TrackHeaderRow& row)
{
    // Rows report link clicks just for the two linkable video rows, so whatever is not the second
    // one is the main one.
    const bool second = row.GetCaptionId() == kStringSecondVideoRow;
    const PairLink& pair = second ? kSecondPair : kMainPair;
    bool& linked = second ? m_secondPairLinked : m_mainPairLinked;
    if (!IsGroupOpen(pair.group)) {
        AskUser(PromptOk | PromptIconInformation, pair.groupClosedMessage);
        return;
    }
    if (!linked) {
        AskUser(PromptOk | PromptIconInformation, pair.notLinkedMessage);
        return;
    }
    if (AskUser(PromptYesNo | PromptIconQuestion, pair.unlinkQuestion) != AnswerYes)
        return;
    if (m_listener != nullptr)
        m_listener->BeginEdit(LoadResourceString(pair.editText));
    // Flag and icon change before the listener is called, since that call may delete the row.
    linked = !linked;
    row.SetLinkShown(!row.IsLinkShown());
    if (m_listener != nullptr) {
        // An unlinked audio row gets a group of its own, open: while linked it had none,
        // and the audio the user just freed must not come out locked.
        if (second && linked)
            m_listener->LinkSecondPair(true);
        else if (second)
            m_listener->UnlinkSecondPair(true, true);
        else if (linked)
            m_listener->LinkMainPair(true);
        else
            m_listener->UnlinkMainPair(true, true);
        m_listener->EndEdit();
    }
    // The listener may have put new rows in place of this one.
    RequestRedraw();
}

void TrackHeaderPanel::RedrawRow(TrackHeaderRow&)
{
    RequestRedraw();
}

void TrackHeaderPanel::RequestRedraw()
{
    if (m_redraw)
        m_redraw();
}

// ----- Pointer -----

bool TrackHeaderPanel::PlaceRow(TrackHeaderRow& row) const
{
    TrackRect rect;
    if (!m_locate || !m_locate(row.GetTrack(), &rect))
        return false;
    // Turns the track's position into panel coordinates: a track at 100 to 140 with an offset of
    // 30 gives a row from 70 to 110, across the panel's full width.
    row.SetRect({0, rect.top - m_verticalOffset, kWidth, rect.bottom - m_verticalOffset});
    return true;
}

std::vector<TrackHeaderRow*> TrackHeaderPanel::ShownRows(int group) const
{
    std::vector<TrackHeaderRow*> shown;
    for (TrackHeaderRow* row : GetGroupRows(group)) {
        if (PlaceRow(*row))
            shown.push_back(row);
    }
    return shown;
}

// Not a pure query: it places the rows, and HitTest records in each tested row whether the link
// zone is hot, which OnPointerDown and the tool tip rely on.
TrackHeaderRow* TrackHeaderPanel::RowAt(TrackPoint point)
{
    for (int group = 0; group < kGroupCount; ++group) {
        const std::vector<TrackHeaderRow*> shown = ShownRows(group);
        for (size_t i = 0; i < shown.size(); ++i) {
            // Must precede HitTest, which reaches further down when a row follows.
            shown[i]->SetNeighbours(i > 0, i + 1 < shown.size());
            if (shown[i]->HitTest(point))
                return shown[i];
        }
    }
    return nullptr;
}

void TrackHeaderPanel::OnPointerDown(TrackPoint point)
{
    TrackHeaderRow* row = RowAt(point);
    if (row == nullptr)
        return;
    // Read before the press, which would make the group look closed; OnRowReleased compares
    // against it.
    m_groupOpenAtPress = IsGroupOpen(GroupOf(*row));
    // Decided beforehand because a link click may delete the row, which must then be neither
    // touched nor remembered as pressed.
    const bool linkClick = row->IsLinkZoneHot() && !row->IsLatchedOrPressed();
    row->OnPointerDown();
    if (!linkClick)
        m_pressedRow = row;
}

void TrackHeaderPanel::OnPointerUp(TrackPoint point)
{
    TrackHeaderRow* row = m_pressedRow;
    // Cleared first, so IsPointerHeld is already false while the row's callbacks run.
    m_pressedRow = nullptr;
    if (row == nullptr)
        return;
    PlaceRow(*row);
    const bool over = RowAt(point) == row;
    row->OnPointerUp(over);
}

void TrackHeaderPanel::OnPointerMove(TrackPoint point)
{
    TrackHeaderRow* row = RowAt(point);
    if (row != m_hotRow)
        RequestRedraw();
    m_hotRow = row;
}

void TrackHeaderPanel::DropHotRow()
{
    m_hotRow = nullptr;
}

bool TrackHeaderPanel::HitTestButton(TrackPoint point)
{
    return RowAt(point) != nullptr;
}

wxString TrackHeaderPanel::GetHotTooltip() const
{
    if (m_hotRow == nullptr)
        return {};
    const TrackHeaderRow& row = *m_hotRow;
    // The link tip needs an open group; otherwise the tip describes the group's state.
    if (row.IsLinkZoneHot() && !row.IsLatchedOrPressed()) {
        if (row.GetCaptionId() == kStringMainVideoRow && IsGroupOpen(kMainPair.group))
            return LoadResourceString(m_mainPairLinked ? kStringUnlinkMainTip : kStringLinkMainTip);
        if (row.GetCaptionId() == kStringSecondVideoRow && IsGroupOpen(kSecondPair.group))
            return LoadResourceString(m_secondPairLinked ? kStringUnlinkSecondTip : kStringLinkSecondTip);
    }
    return LoadResourceString(row.IsLatchedOrPressed() ? kStringClosedGroupTip : kStringOpenGroupTip);
}
