/*
 * Holds one table that pairs the switchable panes with their title ids, and answers order and
 * title queries from it. The span handed out points at static storage, so callers may keep it.
 * Task panels are told apart by a list of their own.
 */
#include "app/frame/FramePanes.h"

#include <algorithm>

namespace {

// A new pane needs a row here: MainFrame::ActivatePane hides panes by walking these rows, so one
// left out would stay visible beside the next.
const SwitchablePaneRow kPanes[] = {
    {SwitchablePane::ClipBin, 27020},
    {SwitchablePane::TransitionGallery, 27021},
    {SwitchablePane::Annotation, 27022},
    {SwitchablePane::Record, 27023},
    {SwitchablePane::OverlayEditor, 27024},
    {SwitchablePane::AudioRecord, 27025},
    {SwitchablePane::ItemList, 27026},
    {SwitchablePane::ObjectProperties, 27027},
    {SwitchablePane::TaskPanelA, 27028},
    {SwitchablePane::TaskPanelB, 27029},
    {SwitchablePane::TaskPanelC, 27030},
    {SwitchablePane::RegionItem, 27031},
    {SwitchablePane::Caption, 27032},
    {SwitchablePane::ItemParams, 27033},
    {SwitchablePane::TaskPanelD, 27034},
};

} // namespace

std::span<const SwitchablePaneRow> SwitchablePaneRows()
{
    return kPanes;
}

int SwitchablePaneTitleId(SwitchablePane pane)
{
    const auto row = std::ranges::find(kPanes, pane, &SwitchablePaneRow::pane);
    // A pane without a row gives 0 instead of reading past the table.
    return row == std::end(kPanes) ? 0 : row->titleId;
}

bool IsTaskPanel(SwitchablePane pane)
{
    constexpr SwitchablePane kTaskPanels[] = {SwitchablePane::TaskPanelA, SwitchablePane::TaskPanelB,
                                              SwitchablePane::TaskPanelC, SwitchablePane::TaskPanelD};
    return std::ranges::find(kTaskPanels, pane) != std::end(kTaskPanels);
}
