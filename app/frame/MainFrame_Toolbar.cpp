// The main window's toolbar: recording and import, the timeline's panes, undo and
// redo with drop-downs of the steps they can reach, save and open with a drop-down
// of the recent projects, and produce. Every button runs the menu command of the
// same id, and its enabled state follows that command's update handler.
#include <algorithm>

#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/image.h>
#include <wx/menu.h>

#include "app/frame/HistoryMenuEntries.h"
#include "app/frame/MainFrame.h"

namespace {

struct ToolRow {
    int command; // 0: a separator
    const char* art;
    bool dropDown = false;
};

const ToolRow kTools[] = {
    {MainFrame::CmdRecordPane, "media-record"},
    {MainFrame::CmdAudioRecordPane, "audio-input-microphone"},
    {MainFrame::CmdImportMedia, "list-add"},
    {0, nullptr},
    {MainFrame::CmdTransitionGallery, "media-playlist-shuffle"},
    {MainFrame::CmdCaptions, "format-text-bold"},
    {0, nullptr},
    {MainFrame::CmdUndo, wxART_UNDO, true},
    {MainFrame::CmdRedo, wxART_REDO, true},
    {0, nullptr},
    {MainFrame::CmdSaveProject, wxART_FILE_SAVE},
    {MainFrame::CmdOpenProject, wxART_FILE_OPEN, true},
    {0, nullptr},
    {MainFrame::CmdProduce, "media-playback-start"},
};

const wxSize kIconSize(24, 24);

wxBitmap ToolIcon(const char* art)
{
    const wxBitmap icon = wxArtProvider::GetBitmap(art, wxART_TOOLBAR, kIconSize);
    if (icon.IsOk())
        return icon;
    // Without an icon theme the button keeps its place and shows its text: a clear
    // picture (a bitmap left unfilled turns the whole bar dark).
    wxImage clear(kIconSize);
    clear.InitAlpha();
    std::fill_n(clear.GetAlpha(), kIconSize.x * kIconSize.y, 0);
    return wxBitmap(clear);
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
    auto* bar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_TEXT | wxAUI_TB_HORIZONTAL | wxAUI_TB_OVERFLOW);
    bar->SetToolBitmapSize(kIconSize);
    for (const ToolRow& row : kTools) {
        if (row.command == 0) {
            bar->AddSeparator();
            continue;
        }
        const wxString label = GetCommandText(row.command, true, true, true);
        bar->AddTool(row.command, label, ToolIcon(row.art), label);
        bar->SetToolDropDown(row.command, row.dropDown);
    }
    bar->Realize();
    bar->Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, &MainFrame::OnToolbarDropDown, this);
    AddToolbar(bar);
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
