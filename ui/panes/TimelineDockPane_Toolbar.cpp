// The docked timeline pane's toolbar: the view switch, and while the timeline shows
// the tracks menu, the zoom buttons and the main window's own buttons. The view
// switch and the window's buttons run the window's commands; the pane runs the rest.
#include <algorithm>

#include <wx/aui/auibar.h>
#include <wx/menu.h>

#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/panes/core/DockIds.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/timeline/core/TimelineStringIds.h"
#include "ui/timeline/core/TimelineTrackIds.h"
#include "ui/toolkit/drawing/ToolbarIcon.h"

namespace {

using namespace dockids;

const wxSize kToolIconSize(16, 16);

// The tracks menu: its commands, the track each shows or hides (-1: the mark strip
// above the tracks) and the caption of the track's header row.
struct TrackMenuRow {
    int command;
    int track;
    int captionId;
};

// Not a track id: the menu code tests for it and calls the strip methods of the timeline pane
// instead of the track methods.
constexpr int kMarkStrip = -1;

// Both the menu and the command lookup read this table, so the row order is the menu order. Each
// command may stand here only once, because RunTracksMenuCommand takes the first match.
constexpr TrackMenuRow kTrackMenu[] = {
    {CmdTrackCaptions, TrackIdStream11, kStringStream11Row},
    {CmdTrackMainAudio, TrackIdMainAudio, kStringMainAudioRow},
    {CmdTrackSecondVideo, TrackIdSecondVideo, kStringSecondVideoRow},
    {CmdTrackSecondAudio, TrackIdSecondAudio, kStringSecondAudioRow},
    {CmdTrackAudio, TrackIdAudio, kStringAudioRow},
    {CmdTrackExtraAudio, TrackIdExtraAudio, kStringExtraAudioRow},
    {CmdTrackObjects, TrackIdObjectLanes, kStringLaneRow},
    {CmdTrackZoom, TrackIdStream3, kStringStream3Row},
    {CmdTrackMarks, kMarkStrip, kStringMarksRow},
    {CmdTrackStrip, TrackIdStrip, kStringStripRow},
};

// The pane's own buttons of the timeline view, after the view switch and the tracks menu.
struct ZoomTool {
    int command;
    int helpId;
    const char* art;
};

constexpr ZoomTool kZoomTools[] = {
    {CmdZoomIn, kStrZoomIn, "zoom-in"},
    {CmdZoomOut, kStrZoomOut, "zoom-out"},
    {CmdZoomToSelection, kStrZoomToSelection, "zoom-original"},
    {CmdZoomToFit, kStrZoomToFit, "zoom-fit-best"},
};

} // namespace

// Empties the toolbar and fills it for the view shown at the time of the call, so it has to run
// after the view has changed, not before.
void TimelineDockPane::BuildTools()
{
    m_toolBar->ClearTools();
    m_toolBar->SetToolBitmapSize(kToolIconSize);
    const bool timeline = IsTimelineViewShown();
    // The switch names the view it brings.
    m_toolBar->AddTool(CmdSwitchView, LoadResourceString(timeline ? kStrShowStoryboard : kStrShowTimeline),
                       ToolbarIcon(timeline ? "view-grid" : "view-continuous", kToolIconSize));
    if (timeline) {
        m_toolBar->AddSeparator();
        m_toolBar->AddTool(CmdTracksMenu, LoadResourceString(kStrTracks), ToolbarIcon("view-list", kToolIconSize));
        // This adds the arrow part to the button. The arrow and the button face report through
        // different events, which is why BindToolCommands binds both.
        m_toolBar->SetToolDropDown(CmdTracksMenu, true);
        m_toolBar->AddSeparator();
        for (const ZoomTool& tool : kZoomTools) {
            // The label stays empty and the text goes in as the short help, so these buttons show
            // only an icon with a tooltip.
            m_toolBar->AddTool(tool.command, wxString(), OutlineToolbarIcon(tool.art, kToolIconSize),
                               LoadResourceString(tool.helpId));
        }
        // Without this test an empty tool list would leave a separator at the end of the bar.
        if (!m_frameTools.empty())
            m_toolBar->AddSeparator();
        for (const FrameTool& tool : m_frameTools) {
            m_toolBar->AddTool(tool.command, wxString(), tool.bitmap, tool.help,
                               tool.check ? wxITEM_CHECK : wxITEM_NORMAL);
        }
    }
    // Realize has to follow the last AddTool, since it measures the tools and sets the bar's size;
    // Layout then fits the pane's children to that size.
    m_toolBar->Realize();
    Layout();
}

void TimelineDockPane::BindToolCommands()
{
    m_toolBar->Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, &TimelineDockPane::OnToolDropDown, this, CmdTracksMenu);
    // Tool events are command events and travel up from the toolbar to its parents. Commands that
    // are not bound here, such as the view switch and the window's own buttons, travel on to the
    // main window.
    Bind(wxEVT_TOOL, [this](wxCommandEvent&) { ShowTracksMenu(); }, CmdTracksMenu);
    Bind(wxEVT_TOOL, [this](wxCommandEvent&) { ZoomIn(); }, CmdZoomIn);
    Bind(wxEVT_TOOL, [this](wxCommandEvent&) { ZoomOut(); }, CmdZoomOut);
    Bind(wxEVT_TOOL, [this](wxCommandEvent&) { ZoomToSelection(); }, CmdZoomToSelection);
    Bind(wxEVT_TOOL, [this](wxCommandEvent&) { ZoomToFit(); }, CmdZoomToFit);
    // This binds a range of ids, from CmdTracksMenu to CmdZoomToFit. A new pane button gets its
    // state from IsToolEnabled only when its id lies within that range.
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(IsToolEnabled(event.GetId())); },
         CmdTracksMenu, CmdZoomToFit);
}

bool TimelineDockPane::IsToolEnabled(int command) const
{
    if (!IsTimelineViewShown())
        return false;
    const TimelineControl& control = m_timeline->GetControl();
    // Something to zoom: the project has items.
    const bool content = m_timeline->GetModel() && !m_timeline->GetModel()->IsEmpty();
    int64_t start = 0, end = 0;
    switch (command) {
    case CmdZoomIn: return content && control.CanZoomIn();
    case CmdZoomOut: return content && control.CanZoomOut();
    // Only whether the ends differ matters here, so their order is left alone; ZoomToSelection
    // asks for the ordered pair because it needs a real range.
    case CmdZoomToSelection: g_timeSelection.GetSelection(&start, &end); return content && start != end;
    case CmdZoomToFit: return content;
    default: return true;
    }
}

void TimelineDockPane::ZoomIn()
{
    m_timeline->ZoomIn();
    m_timeline->Refresh();
}

void TimelineDockPane::ZoomOut()
{
    m_timeline->ZoomOut();
    m_timeline->Refresh();
}

void TimelineDockPane::ZoomToSelection()
{
    int64_t start = 0, end = 0;
    g_timeSelection.GetOrderedSelection(&start, &end);
    // The button is disabled for a point selection, but this method is public and can be called
    // without the button, so it tests again.
    if (start == end)
        return;
    m_timeline->ZoomToRange(start, end);
    m_timeline->Refresh();
}

void TimelineDockPane::ZoomToFit()
{
    const TimelineModel* model = m_timeline->GetModel();
    if (!model)
        return;
    // The range is at least one second long, so an empty project with duration 0 gives 0 to
    // UnitsPerSecond and not an empty range. A ten-second project gives 0 to ten seconds.
    m_timeline->ZoomToRange(0, std::max<int64_t>(model->GetDuration(), UnitsPerSecond));
    m_timeline->Refresh();
}

// ----- Tracks menu -----

std::unique_ptr<wxMenu> TimelineDockPane::BuildTracksMenu() const
{
    auto menu = std::make_unique<wxMenu>();
    for (const TrackMenuRow& row : kTrackMenu) {
        menu->AppendCheckItem(row.command, LoadResourceString(row.captionId));
        const bool shown = row.track == kMarkStrip ? m_timeline->IsStripVisible() : m_timeline->IsTrackVisible(row.track);
        // The check marks are read while the menu is built and do not follow later changes, so a
        // fresh menu is needed for each showing.
        menu->Check(row.command, shown);
    }
    return menu;
}

void TimelineDockPane::RunTracksMenuCommand(int command)
{
    const auto row = std::find_if(std::begin(kTrackMenu), std::end(kTrackMenu),
                                  [command](const TrackMenuRow& entry) { return entry.command == command; });
    if (row == std::end(kTrackMenu))
        return;
    // The mark strip takes the wanted state, so the current one is negated; a track has a toggle
    // of its own.
    if (row->track == kMarkStrip)
        m_timeline->SetStripVisible(!m_timeline->IsStripVisible());
    else
        m_timeline->ToggleTrack(row->track);
    m_timeline->Redraw();
}

void TimelineDockPane::OnToolDropDown(wxAuiToolBarEvent& event)
{
    // A press on the button face is skipped, so the toolbar goes on with it and sends the ordinary
    // tool event, which opens the same menu. Only the arrow is handled here.
    if (!event.IsDropDownClicked()) {
        event.Skip();
        return;
    }
    ShowTracksMenu();
}

void TimelineDockPane::ShowTracksMenu()
{
    if (!IsTimelineViewShown())
        return;
    const std::unique_ptr<wxMenu> menu = BuildTracksMenu();
    const wxRect tool = m_toolBar->GetToolRect(CmdTracksMenu);
    // The tool's rectangle is in toolbar coordinates but the menu opens on the pane, so the point
    // goes through screen coordinates.
    const wxPoint below = ScreenToClient(m_toolBar->ClientToScreen(tool.GetBottomLeft()));
    // This call waits for the choice and returns the id instead of sending a menu event, so the
    // command has to be run by hand. A dismissed menu gives wxID_NONE.
    const int chosen = GetPopupMenuSelectionFromUser(*menu, below);
    if (chosen != wxID_NONE)
        RunTracksMenuCommand(chosen);
}
