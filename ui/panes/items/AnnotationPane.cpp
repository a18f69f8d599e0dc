/*
 * Shows the model's zoom keyframes as a list in time order and keeps the row of the edited one
 * selected. The list is a copy, rebuilt from the model by RefreshItems, and each row carries its
 * keyframe id as item data so that rows and ids can be matched both ways. A user's selection goes
 * to the host when there is one, while selections made by the pane itself are hidden behind
 * m_updating. The buttons and Ctrl+Enter are passed to the host too.
 */
#include "ui/panes/items/AnnotationPane.h"

#include <algorithm>
#include <vector>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>

#include "model/TimeText.h"
#include "model/overlays/ZoomKeyframe.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"
#include "ui/hosts/AnnotationPaneHost.h"

namespace {

constexpr int kStrAnnotationPaneTitle = 27022;
constexpr int kStrAnnotationPaneDescription = 27774;
constexpr int kStrRegionTimeColumn = 886;
constexpr int kStrRegionColumn = 27771;
// ListRegions passes its four numbers in this order, so the string's placeholders have to keep it.
constexpr int kStrRegionText = 27773; // width, height, left, top
constexpr int kStrAddAtPosition = 27772;
constexpr int kStrFinished = 910510;

// Holds values only, with no pointer to the keyframe, so a row does not depend on the keyframe
// once it is built.
struct RegionRow {
    int id;
    int64_t time;
    wxString region;
};

std::vector<RegionRow> ListRegions(const TimelineModel* model)
{
    std::vector<RegionRow> rows;
    int count = 0;
    // Without a model, or when the count fails, the list is simply empty.
    if (!model || Failed(model->GetZoomKeyframeCount(&count)))
        return rows;
    for (int index = 0; index < count; ++index) {
        ZoomKeyframe* keyframe = nullptr;
        // A keyframe that cannot be fetched is left out and the others are still listed.
        if (Failed(model->GetZoomKeyframeAt(index, &keyframe)) || !keyframe)
            continue;
        rows.push_back({keyframe->id, model->GetZoomKeyframeTime(*keyframe),
                        FormatResourceString(kStrRegionText, keyframe->right - keyframe->left,
                                             keyframe->bottom - keyframe->top, keyframe->left, keyframe->top)});
    }
    // The stable sort keeps regions with the same time in the model's order, so they do not change
    // places between refreshes.
    std::stable_sort(rows.begin(), rows.end(), [](const RegionRow& a, const RegionRow& b) { return a.time < b.time; });
    return rows;
}

} // namespace

AnnotationPane::AnnotationPane(wxWindow* parent) : PaneFormView(parent)
{
    SetId(kPaneId);
    GetHeader().CreateTitle();
    GetHeader().SetTitle(kStrAnnotationPaneTitle);
    GetHeader().SetDescription(LoadResourceString(kStrAnnotationPaneDescription));
    // The header draws its parts itself: the sizer gives it the height they take.
    GetHeader().SetMinSize(wxSize(-1, GetHeader().GetPreferredHeight()));
    SetKeepChildrenBelowHeader(false);
    m_list = new wxListCtrl(this, IdList, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
    for (const int heading : {kStrRegionTimeColumn, kStrRegionColumn})
        m_list->AppendColumn(LoadResourceString(heading), wxLIST_FORMAT_LEFT, FromDIP(120));
    m_add = new wxButton(this, IdAdd, LoadResourceString(kStrAddAtPosition));
    m_done = new wxButton(this, IdDone, LoadResourceString(kStrFinished));

    auto* buttons = new wxWrapSizer(wxHORIZONTAL);
    for (wxButton* button : {m_add, m_done})
        buttons->Add(button, 0, wxALL, 4);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(&GetHeader(), 0, wxEXPAND);
    column->Add(m_list, 1, wxEXPAND | wxALL, 6);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 2);
    SetSizer(column);

    // The host is looked up at each click, not captured here, because SetHost can only be called
    // once the pane exists. Without a host the buttons do nothing.
    m_add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_host)
            m_host->AddAtPosition();
    });
    m_done->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_host)
            m_host->OnAnnotationPaneClosed();
    });
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &AnnotationPane::OnRowSelected, this);
    // The char hook reaches the pane before the focused child handles the key, so Ctrl+Enter works
    // from the list and the buttons as well.
    Bind(wxEVT_CHAR_HOOK, &AnnotationPane::OnCharHook, this);
}

void AnnotationPane::PrepareToShow()
{
    RefreshItems();
}

void AnnotationPane::RefreshItems()
{
    // Selecting a row in code raises the same event as a click. The flag stops OnRowSelected from
    // passing it on to the host.
    m_updating = true;
    m_list->DeleteAllItems();
    for (const RegionRow& region : ListRegions(Model())) {
        wxString time;
        FormatTimeText(region.time, &time, 1);
        const long row = m_list->InsertItem(m_list->GetItemCount(), time);
        m_list->SetItem(row, 1, region.region);
        // SelectRowOf and RowId rely on this id; the row number alone says nothing about the
        // region, since it changes with the time order.
        m_list->SetItemData(row, region.id);
    }
    for (int column = 0; column < m_list->GetColumnCount(); ++column)
        m_list->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
    // The edited region may have gone from the model since the last listing; then no row is
    // selected.
    if (!HasRegion(m_edited))
        m_edited = -1;
    SelectRowOf(m_edited);
    m_updating = false;
}

bool AnnotationPane::AcceptNewItem(int id)
{
    if (!HasRegion(id))
        return false;
    // Set before the refresh, which selects the row of m_edited once the new region is listed.
    m_edited = id;
    RefreshItems();
    return true;
}

void AnnotationPane::ShowItem(int id)
{
    m_edited = HasRegion(id) ? id : -1;
    // The region exists in the model but has no row yet, so the list is rebuilt. RefreshItems also
    // selects the row and clears m_updating itself, which is why this branch leaves before the
    // flag is set here.
    if (m_list->FindItem(-1, static_cast<wxUIntPtr>(m_edited)) < 0 && m_edited >= 0) {
        RefreshItems();
        return;
    }
    m_updating = true;
    SelectRowOf(m_edited);
    m_updating = false;
}

int AnnotationPane::RowCount() const
{
    return m_list->GetItemCount();
}

int AnnotationPane::RowId(int row) const
{
    return static_cast<int>(m_list->GetItemData(row));
}

// Asks the model and not the list, so the answer holds even while the rows are out of date.
// Negative ids, such as the -1 for none, never reach the model.
bool AnnotationPane::HasRegion(int id) const
{
    ZoomKeyframe* keyframe = nullptr;
    return id >= 0 && Model() && Succeeded(Model()->GetZoomKeyframeById(id, &keyframe)) && keyframe;
}

void AnnotationPane::SelectRowOf(int id)
{
    // Searches by item data from the top. An id of -1 gives no row, and the loop below then clears
    // every selection.
    const long row = id >= 0 ? m_list->FindItem(-1, static_cast<wxUIntPtr>(id)) : -1;
    for (long other = 0; other < m_list->GetItemCount(); ++other)
        if (other != row)
            m_list->SetItemState(other, 0, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_list->EnsureVisible(row);
}

void AnnotationPane::OnRowSelected(wxListEvent& event)
{
    event.Skip();
    const int id = event.GetIndex() >= 0 ? RowId(static_cast<int>(event.GetIndex())) : -1;
    // Besides the pane's own selections, a click on the region already being edited is ignored.
    // With a host, m_edited is not changed here; without one, ShowItem takes the id directly.
    if (m_updating || id < 0 || id == m_edited)
        return;
    if (m_host)
        m_host->SelectItem(id);
    else
        ShowItem(id);
}

void AnnotationPane::OnCharHook(wxKeyEvent& event)
{
    const bool enter = event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
    if (enter && event.ControlDown() && m_host) {
        m_host->OnAnnotationPaneClosed();
        // Returns without Skip, so the key press is used up and goes no further. Without a host it
        // passes on like any other key.
        return;
    }
    event.Skip();
}
