// The object properties pane's two commands that give the edited inset's placement
// (rectangle and opacity) or its look (fit and frame) to every other inset of the
// second video that the time selection reaches.
#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/wrapsizer.h>

#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"
#include "ui/hosts/ObjectPropertiesHost.h"
#include "ui/panes/items/ObjectPropertiesPane.h"

namespace {

constexpr int kStrApplyPlacement = 1301;
constexpr int kStrApplyLook = 1310;
constexpr int kStrApplyPlacementButton = 913310;
constexpr int kStrApplyLookButton = 913311;
constexpr int kStrApplyBox = 913312;

} // namespace

wxSizer* ObjectPropertiesPane::BuildApplyBox(wxWindow* parent)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, LoadResourceString(kStrApplyBox));
    // The two buttons stand side by side where there is room.
    auto* row = new wxWrapSizer(wxHORIZONTAL);
    const struct {
        int id;
        int label;
        int step;
        void (ItemVisualProperties::*take)(const ItemVisualProperties&);
    } commands[] = {
        {IdApplyPlacement, kStrApplyPlacementButton, kStrApplyPlacement, &ItemVisualProperties::TakePlacementOf},
        {IdApplyLook, kStrApplyLookButton, kStrApplyLook, &ItemVisualProperties::TakeLookOf},
    };
    for (const auto& command : commands) {
        auto* button = new wxButton(box->GetStaticBox(), command.id, LoadResourceString(command.label));
        row->Add(button, 0, wxRIGHT | wxBOTTOM, 6);
        button->Bind(wxEVT_BUTTON, [this, step = command.step, take = command.take](wxCommandEvent&) {
            ApplyToSelection(step, take);
        });
        button->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(!InsetsInSelection().empty()); });
    }
    box->Add(row, 0, wxEXPAND | wxLEFT | wxTOP, 6);
    return box;
}

std::vector<int> ObjectPropertiesPane::InsetsInSelection() const
{
    std::vector<int> reached;
    TimelineModel* model = Model();
    if (!m_host || !model || !Record())
        return reached;
    int64_t first = 0, second = 0;
    g_timeSelection.GetOrderedSelection(&first, &second);
    if (second - first < std::max<int64_t>(m_host->GetMinimumSelection(), 1))
        return reached;
    std::vector<int> ids;
    model->ListItemIdsOfStream(StreamSecondVideo, &ids);
    for (const int id : ids) {
        TimelineItem* item = nullptr;
        if (id != m_itemId && model->GetItemRecord(id) && model->FindItem(id, &item) && item &&
            insetplacement::ReachedBySelection(item->start, item->end, first, second))
            reached.push_back(id);
    }
    return reached;
}

void ObjectPropertiesPane::ApplyToSelection(int stringId,
                                            void (ItemVisualProperties::*take)(const ItemVisualProperties&))
{
    // What the fields show is what is given.
    CommitAllFields();
    const std::vector<int> reached = InsetsInSelection();
    if (reached.empty())
        return;
    m_host->RecordUndoPoint(LoadResourceString(stringId));
    // The undo point may not free the records, but they are found again all the same.
    const ItemVisualProperties* source = Record();
    if (!source)
        return;
    for (const int id : reached)
        if (ItemVisualProperties* target = Model()->GetItemRecord(id))
            (target->*take)(*source);
    Changed();
}
