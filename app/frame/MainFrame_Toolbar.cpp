// The main window's toolbar: recording and import, the timeline's panes, undo and
// redo with drop-downs of the steps they can reach, save and open with a drop-down
// of the recent projects, and produce. Every button runs the menu command of the
// same id, and its enabled state follows that command's update handler. The docked
// timeline's toolbar carries the window's buttons for the timeline: the five
// snapping switches, deleting the selected range and the sound levels pane.
#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/menu.h>

#include "app/frame/HistoryMenuEntries.h"
#include "app/commands/CommandText.h"
#include "app/commands/EditCommandIds.h"
#include "app/commands/SettingsToggles.h"
#include "app/frame/MainFrame.h"
#include "resources/StringTable.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/panes/core/DockIds.h"
#include "ui/toolkit/drawing/ToolbarIcon.h"
#include "ui/toolkit/panels/DockToolBar.h"

namespace {

// A button: its command, the text of the command's menu item (the menus' items come
// later than the buttons), its icon.
struct ToolRow {
    int command; // 0: a separator
    int textId;
    const char* art;
    bool dropDown = false;
};

const ToolRow kTools[] = {
    {MainFrame::CmdRecordPane, 27023, "audio-input-microphone"},
    {MainFrame::CmdAudioRecordPane, 27025, "media-record"},
    {MainFrame::CmdImportMedia, 27171, "list-add"},
    {0, 0, nullptr},
    {MainFrame::CmdTransitionGallery, 27021, "media-playlist-shuffle"},
    {MainFrame::CmdCaptions, 27032, "format-text-bold"},
    {0, 0, nullptr},
    {MainFrame::CmdUndo, 27633, wxART_UNDO, true},
    {MainFrame::CmdRedo, 27634, wxART_REDO, true},
    {0, 0, nullptr},
    {MainFrame::CmdSaveProject, 27273, wxART_FILE_SAVE},
    {MainFrame::CmdOpenProject, 27272, wxART_FILE_OPEN, true},
    {0, 0, nullptr},
    {MainFrame::CmdProduce, 27044, "media-playback-start"},
};

const wxSize kIconSize(24, 24);
const wxSize kDockIconSize(16, 16);

// The window's buttons on the docked timeline's toolbar; each command's menu text
// becomes its tip.
const ToolRow kDockTools[] = {
    {SettingsCommand::Word1, 27750, "bookmark-new"},
    {SettingsCommand::Word1 + 1, 27751, "object-select"},
    {SettingsCommand::Word1 + 2, 27752, "audio-x-generic"},
    {SettingsCommand::Word1 + 3, 27753, "audio-volume-high"},
    {SettingsCommand::Word5, 27754, "format-text-underline"},
    {EditCommand::DeleteSelectionRange, 27610, "edit-cut"},
    {MainFrame::CmdItemParams, 27033, "multimedia-volume-control"},
};

// The button's text: its menu item's without mnemonic, shortcut and trailing dots.
wxString LabelOf(const ToolRow& row)
{
    return TrimCommandText(LoadResourceString(row.textId), true, true, true);
}

// A menu text that shows & as it is.
wxString Escaped(const wxString& text)
{
    wxString escaped = text;
    escaped.Replace("&", "&&");
    return escaped;
}

} // namespace

void MainFrame::BuildToolbar()
{
    // Buttons that do not fit a narrow window stay reachable through the overflow menu.
    auto* bar =
        new DockToolBar(this, wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_TEXT | wxAUI_TB_HORIZONTAL | wxAUI_TB_OVERFLOW);
    bar->SetToolBitmapSize(kIconSize);
    // The buttons come after the first paint.
    // Until then a blank button holds the bar at the height the buttons give it, so
    // that nothing below moves when they come.
    bar->AddTool(wxID_ANY, wxString(), ClearToolbarIcon(kIconSize));
    bar->EnableTool(bar->FindToolByIndex(0)->GetId(), false);
    bar->Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, &MainFrame::OnToolbarDropDown, this);
    // Docking it shows its gripper, which lays it out: it needs no layout of its own.
    AddToolbar(bar);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ToggleTimelineView(); }, dockids::CmdSwitchView);
}

void MainFrame::BuildToolbarTools()
{
    wxAuiToolBar* bar = GetToolbar();
    bar->ClearTools();
    for (const ToolRow& row : kTools) {
        if (row.command == 0) {
            bar->AddSeparator();
            continue;
        }
        const wxString label = LabelOf(row);
        bar->AddTool(row.command, label, ToolbarIcon(row.art, kIconSize), label);
        bar->SetToolDropDown(row.command, row.dropDown);
    }
    bar->Realize();
}

TimelineDockPane* MainFrame::NewTimelineDockPane(wxWindow* parent) const
{
    std::vector<TimelineDockPane::FrameTool> tools;
    for (const ToolRow& row : kDockTools) {
        const bool snapping = row.command >= SettingsCommand::Word1 && row.command <= SettingsCommand::Word5;
        tools.push_back({row.command, LabelOf(row), ToolbarIcon(row.art, kDockIconSize),
                         snapping});
    }
    return new TimelineDockPane(parent, std::move(tools));
}

void MainFrame::OnToolbarDropDown(wxAuiToolBarEvent& event)
{
    const int command = event.GetId();
    if (!event.IsDropDownClicked() || !GetToolbar()->GetToolEnabled(command)) {
        event.Skip();
        return;
    }
    // Menu ids count from 1; an entry's index is its id - 1.
    wxMenu menu;
    std::vector<int> targets;
    const auto add = [&](const wxString& text, int target) {
        targets.push_back(target);
        menu.Append(static_cast<int>(targets.size()), text);
    };
    const ProjectDocument& document = GetDocument();
    std::vector<wxString> names;
    if (command == CmdUndo) {
        document.GetUndoNames(&names);
        for (const HistoryMenuEntry& entry : UndoMenuEntries(names, document.GetHistoryPosition()))
            add(Escaped(entry.name), entry.targetIndex);
    } else if (command == CmdRedo) {
        document.GetRedoNames(&names);
        for (const HistoryMenuEntry& entry : RedoMenuEntries(names, document.GetHistoryPosition()))
            add(Escaped(entry.name), entry.targetIndex);
    } else if (command == CmdOpenProject) {
        const std::vector<wxString>& recent = GetSettings().general.recentProjects.Entries();
        for (int index = 0; index < static_cast<int>(recent.size()); ++index)
            add(RecentFilesMenu::Label(index + 1, recent[static_cast<size_t>(index)]), index);
    }
    if (targets.empty())
        return;
    const wxRect tool = GetToolbar()->GetToolRect(command);
    const wxPoint below = ScreenToClient(GetToolbar()->ClientToScreen(tool.GetBottomLeft()));
    const int chosen = GetPopupMenuSelectionFromUser(menu, below);
    if (chosen < 1 || chosen > static_cast<int>(targets.size()))
        return;
    const int target = targets[static_cast<size_t>(chosen - 1)];
    if (command == CmdOpenProject)
        OnRecentProject(target);
    else if (command == CmdUndo ? CanUndo() : CanRedo())
        RestoreHistoryState(target);
}
