/*
 * Runs the main window from its saved layout to its close. Handed-over files pass from
 * AcceptHandOff through RequestOpenFile into a queue, which OpenNext empties from the event loop
 * by calling Open. A successful Open sets m_projectPath, on which the auto-save and the working
 * copy's name depend. Bar sizes and window placement are read from the profile and written back by
 * SaveWindowPlacement when the frame closes.
 */
#include "app/DockingFrame.h"

#include <wx/dialog.h>
#include <wx/panel.h>

#include "app/AcceleratorTableBuilder.h"
#include "app/WelcomeDialog.h"
#include "app/WindowPlacement.h"
#include "document/ProjectFormat.h"
#include "document/WorkingCopies.h"
#include "platform/files/PathHelpers.h"
#include "platform/profile/ProfileStore.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/toolkit/DockingBar.h"

namespace {

constexpr int kStrMissingFile = 1176;
constexpr int kStrNotOpenable = 1402;
constexpr int kStrMediaBar = 27010;
constexpr int kStrPreviewBar = 27011;
constexpr int kStrTimelineBar = 27012;

// While a modal dialog of the program is open, a hand-off is refused: the sender
// learns that nothing was taken.
bool IsModalDialogOpen()
{
    for (const wxWindow* window : wxTopLevelWindows) {
        const auto* dialog = wxDynamicCast(window, wxDialog);
        // The welcome dialog hands projects over itself, and takes hand-offs.
        if (dialog && dialog->IsModal() && !dynamic_cast<const WelcomeDialog*>(dialog))
            return true;
    }
    return false;
}

// A text hand-off is a mode prefix followed by an absolute path.
wxString PathOfHandOffText(const wxString& text)
{
    // The path starts at the first slash, so the prefix itself must not contain one. Text without
    // a slash gives an empty path, and AcceptHandOff then just raises the window.
    const int start = text.Find('/');
    return start == wxNOT_FOUND ? wxString() : text.Mid(start);
}

} // namespace

const wxString DockingFrame::kMediaBar = "media";
const wxString DockingFrame::kPreviewBar = "preview";
const wxString DockingFrame::kTimelineBar = "timeline";
const wxString DockingFrame::kBarSection = "MainWindow";

DockingFrame::DockingFrame(ProfileStore& profile, AutoSaveTimer::Clock clock)
    : wxFrame(nullptr, wxID_ANY, "Framewright", wxDefaultPosition, wxSize(1024, 700)), m_profile(profile),
      m_autoSave([this] { AutoSaveNow(); }, std::move(clock))
{
    m_settings.LoadAllFromProfile();
    m_normalRect = GetRect();
    BuildDockingBars();
    Bind(wxEVT_CLOSE_WINDOW, &DockingFrame::OnClose, this);
    Bind(wxEVT_SIZE, &DockingFrame::OnMoveOrSize, this);
    Bind(wxEVT_MOVE, &DockingFrame::OnMoveOrSize, this);
}

DockingFrame::~DockingFrame()
{
    // The receiver holds a reference to this frame, so it goes first. wxAUI needs UnInit before
    // its managed window is destroyed.
    m_handOff.reset();
    m_dockManager.UnInit();
}

HandOffServer::StartResult DockingFrame::StartHandOff(const wxString& socketPath, wxString* error)
{
    m_handOff = std::make_unique<HandOffReceiver>(*this);
    return m_handOff->Start(socketPath, error);
}

namespace {

struct BarRow {
    const wxString* name;
    int id;
    int titleId;
    int side;
};

// The id is part of what LoadState and SaveState use to find a bar's sizes in the profile;
// changing one loses the sizes stored under it.
const BarRow kBars[] = {
    {&DockingFrame::kMediaBar, 1, kStrMediaBar, wxAUI_DOCK_LEFT},
    {&DockingFrame::kPreviewBar, 2, kStrPreviewBar, wxAUI_DOCK_RIGHT},
    {&DockingFrame::kTimelineBar, 3, kStrTimelineBar, wxAUI_DOCK_BOTTOM},
};

} // namespace

void DockingFrame::BuildDockingBars()
{
    m_dockManager.SetManagedWindow(this);
    m_dockManager.AddPane(new wxPanel(this), wxAuiPaneInfo().Name("centre").CenterPane());
    for (const BarRow& bar : kBars) {
        DockBarSizes& sizes = m_barSizes[*bar.name];
        sizes.LoadState(m_profile, kBarSection, bar.id);
        m_dockManager.AddPane(new wxPanel(this),
                              MakeDockingBarInfo(*bar.name, LoadResourceString(bar.titleId), bar.side, sizes));
    }
    // wxAUI lays out added panes when Update is called, so one call after the loop serves them
    // all.
    m_dockManager.Update();
}

void DockingFrame::SaveDockingBars()
{
    for (const BarRow& bar : kBars) {
        DockBarSizes& sizes = m_barSizes[*bar.name];
        // Sizes the user dragged live in the wxAUI pane, so they are copied into the bar's record
        // before it is written.
        CaptureDockingBarSize(m_dockManager.GetPane(*bar.name), sizes);
        sizes.SaveState(m_profile, kBarSection, bar.id);
    }
}

void DockingFrame::InitHotkeys()
{
    // The accelerators are built from the hotkey records, so these must be filled first.
    m_hotkeys.BuildDefaults(m_settings);
    RebuildAccelerators();
}

void DockingFrame::RebuildAccelerators()
{
    std::vector<AcceleratorEntry> entries;
    for (int index = 0; index < m_hotkeys.GetCount(); ++index)
        entries.push_back({0, 0, m_hotkeys.GetAt(index).GetCommandId()});
    if (const auto table = BuildAcceleratorTable(m_hotkeys, std::move(entries)))
        SetAcceleratorTable(*table);
}

void DockingFrame::RestoreWindowPlacement()
{
    WindowPlacement::Load(m_profile).ApplyTo(*this);
    m_normalRect = GetRect();
}

void DockingFrame::SaveWindowPlacement()
{
    // Passes the normal rectangle along with the frame, because a maximised or minimised window no
    // longer has it. Flush comes last so that it covers the bar sizes too.
    WindowPlacement::Of(*this, m_normalRect).Save(m_profile);
    SaveDockingBars();
    m_profile.Flush();
}

// Each refusal returns before the window is shown, so a refused packet changes nothing on screen.
// True means the packet was taken, not that its file opened: the open runs later and reports its
// own problems.
bool DockingFrame::AcceptHandOff(const CopyDataPacket& packet)
{
    if (IsModalDialogOpen())
        return false;
    OpenRequest request;
    switch (packet.GetKind()) {
    case HandOffKind::Activate:
        break;
    case HandOffKind::TextCommand: {
        const auto text = packet.GetText();
        if (!text)
            return false;
        request.path = PathOfHandOffText(*text);
        break;
    }
    case HandOffKind::OpenFile: {
        const auto record = packet.GetRecord();
        if (!record)
            return false;
        request = {record->path, record->followUpProduce, record->followUpHelper};
        break;
    }
    default:
        return false;
    }
    // The sender cannot raise another program's window; the receiver shows itself.
    Show();
    Iconize(false);
    Raise();
    if (!request.path.empty())
        RequestOpenFile(std::move(request));
    return true;
}

void DockingFrame::RequestOpenFile(OpenRequest request)
{
    // CallAfter puts the open off to the event loop, so the hand-off can be answered before a load
    // or a prompt holds things up.
    if (m_openRequests.Push(std::move(request)))
        CallAfter(&DockingFrame::OpenNext);
}

void DockingFrame::OpenNext()
{
    // Finish follows each Open, including one that returned early, so a file that fails does not
    // hold up the requests behind it.
    while (const auto request = m_openRequests.TakeNext()) {
        Open(*request);
        m_openRequests.Finish();
    }
}

void DockingFrame::Open(const OpenRequest& request)
{
    if (!FileExists(request.path)) {
        GetUserPrompt().Ask(FormatResourceString(kStrMissingFile, request.path), PromptOk | PromptIconWarning);
        return;
    }
    wxString title, extension;
    SplitFileTitle(request.path, &title, &extension);
    if (extension.CmpNoCase(ProjectFormat::ProjectExtension) != 0) {
        GetUserPrompt().Ask(FormatResourceString(kStrNotOpenable, request.path), PromptOk | PromptIconWarning);
        return;
    }
    // The timer stops before the old working copy is discarded, or a tick could write it again.
    // DiscardWorkingCopy needs the old m_projectPath, so this must come before the path is
    // replaced.
    m_autoSave.Stop();
    DiscardWorkingCopy(m_projectPath);
    if (!m_document.OpenFile(request.path, &m_settings, {.fullLoad = true, .queueReflow = false, .refreshChangedMedia = true}))
        return;
    m_projectPath = request.path;
    SetTitle(title + " - Framewright");
    // Needs the new path in place, since an empty one stops the timer.
    ApplyAutoSaveSetting();
}

void DockingFrame::ApplyAutoSaveSetting()
{
    if (m_settings.general.autoSaveEnabled && !m_projectPath.empty())
        m_autoSave.Start(AutoSaveTimer::IntervalFromMinutes(m_settings.general.autoSaveMinutes));
    else
        m_autoSave.Stop();
}

void DockingFrame::AutoSaveNow()
{
    if (!m_document.GetModel())
        return;
    // Saves under the working copy's name, not over the user's project file; an empty name skips
    // this save.
    const wxString workingCopy = CreateWorkingCopyName(m_projectPath);
    if (!workingCopy.empty())
        m_document.SaveToFile(workingCopy, false, nullptr, false, false);
}

void DockingFrame::OnMoveOrSize(wxEvent& event)
{
    if (!IsMaximized() && !IsIconized())
        m_normalRect = GetRect();
    // Skip lets the remaining handlers see the event too, which they need to lay out the window.
    event.Skip();
}

void DockingFrame::OnClose(wxCloseEvent&)
{
    // Ending the hand-off first keeps new files from arriving during the close. The placement is
    // saved while the window still exists, and the timer stops before its working copy is
    // discarded.
    m_handOff.reset();
    SaveWindowPlacement();
    m_autoSave.Stop();
    DiscardWorkingCopy(m_projectPath);
    Destroy();
}
