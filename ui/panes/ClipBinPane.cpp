#include "ui/panes/ClipBinPane.h"

#include <algorithm>

#include <wx/menu.h>

#include "model/media/MediaFileDetails.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/profile/ProfileStore.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/thumbnails/MediaFileKind.h"
#include "playback/renderer/MediaFileQueries.h"
#include "playback/preview/PreviewLayout.h"
#include "resources/StringTable.h"
#include "ui/hosts/ClipBinHost.h"
#include "ui/panes/ClipBinDropTarget.h"
#include "ui/panes/MediaFileListStandIn.h"
#include "ui/panes/core/ConvertibleFile.h"
#include "ui/panes/core/MediaImportBatch.h"
#include "ui/panes/core/PaneIds.h"

using namespace paneids;

namespace {

// The view settings in the profile.
const wxString kViewEntry = wxT("LibraryView");
const wxString kSortEntry = wxT("LibrarySortKey");
const wxString kGroupsEntry = wxT("LibraryGroups");
const wxString kAscendingEntry = wxT("LibraryAscending");

struct CommandRow {
    int command; // 0: separator
    int textId;
    bool radio;
};
// AppendCommands adds the rows in this order. Radio rows become ordinary check items, so the
// single mark in a group comes from IsCommandChecked and not from the menu.
const CommandRow kPaneCommands[] = {
    {CmdShowIcons, kStrShowIcons, true},
    {CmdShowDetails, kStrShowDetails, true},
    {0, 0, false},
    {CmdSortByName, kStrSortByName, true},
    {CmdSortBySize, kStrSortBySize, true},
    {CmdSortByDimensions, kStrSortByDimensions, true},
    {CmdSortByDuration, kStrSortByDuration, true},
    {CmdSortByType, kStrSortByType, true},
    {0, 0, false},
    {CmdShowGroups, kStrShowGroups, false},
    {0, 0, false},
    {CmdSelectAll, kStrSelectAll, false},
    {CmdMediaInformation, kStrMediaInformation, false},
    {CmdRemoveUnused, kStrRemoveUnused, false},
    {0, 0, false},
    {CmdSecondVideoHere, kStrSecondVideoHere, false},
};

LibrarySortKey KeyOfCommand(int command)
{
    // The offset is the key, so the sort commands must be numbered without gaps in the order of
    // LibrarySortKey: CmdSortByName gives key 0, the id two above it key 2.
    return static_cast<LibrarySortKey>(command - CmdSortByName);
}

void Tell(const wxString& text, unsigned icon)
{
    GetUserPrompt().Ask(text, PromptOk | icon);
}

} // namespace

ClipBinPane::ClipBinPane(wxWindow* parent) : PaneFormView(parent), m_standIn(new MediaFileListStandIn(this))
{
    SetName(LoadResourceString(kStrLibraryTitle));
    SetKeepChildrenBelowHeader(false); // LayoutList places the list itself
    GetHeader().CreateTitle();
    GetHeader().SetTitle(kStrLibraryTitle);
    SetDropTarget(new ClipBinDropTarget(*this));
    m_standIn->SetDropTarget(new ClipBinDropTarget(*this));
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        RecalcLayout();
        LayoutList();
        if (m_previewShown)
            m_preview.Relayout();
        event.Skip();
    });
    // These bindings cover the whole id range, so a new library command must lie between the two
    // ends to be handled here.
    Bind(wxEVT_MENU, &ClipBinPane::OnCommand, this, CmdShowIcons, CmdSecondVideoHere);
    Bind(wxEVT_UPDATE_UI, &ClipBinPane::OnUpdateCommand, this, CmdShowIcons, CmdSecondVideoHere);
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        // A menu opened from the keyboard carries wxDefaultPosition; the mouse position is used in
        // its place.
        const wxPoint at = event.GetPosition() == wxDefaultPosition ? wxGetMousePosition() : event.GetPosition();
        // The preview strip and its band have no menu of the library.
        if (m_previewShown && ScreenToClient(at).y >= m_preview.GetBandTop())
            return;
        OnListContextMenu(at);
    });
    RecalcLayout();
    m_preview.Attach();
    LayoutList();
}

wxSize ClipBinPane::DoGetBestSize() const
{
    // Only the header's height is asked for; LayoutList gives the list whatever remains.
    return {1, const_cast<ClipBinPane*>(this)->GetHeader().GetPreferredHeight()};
}

void ClipBinPane::LayoutList()
{
    const wxSize client = GetClientSize();
    const int header = GetHeader().GetPreferredHeight();
    const int preview = m_previewShown ? m_preview.GetTotalHeight() : 0;
    wxWindow* list = m_list ? static_cast<wxWindow*>(m_list) : m_standIn;
    // With a client height of 400, a header of 24 and a strip of 120, the list starts at 26 and is
    // 254 high. The lower bound of 0 matters because wxWidgets reads a size of -1 as a default,
    // not as a length.
    list->SetSize(0, header + 2, client.x, std::max(0, client.y - header - 2 - preview));
}

void ClipBinPane::SetPreviewHeight(int height)
{
    m_preview.SetStripHeight(height);
    LayoutList();
}

bool ClipBinPane::ShowPreview(bool show, bool notify)
{
    // Without notify, state stays null: the strip shows or hides, but the stored flag keeps its
    // value.
    PreviewLayout* state = notify && m_host ? m_host->GetPreviewState() : nullptr;
    bool visible = false;
    if (show) {
        TimelineModel* model = m_preview.GetModel();
        // Leaves before anything changes, so a strip that is already up stays up.
        if (!model || !model->GetRenderer())
            return false;
        // The strip needs a project with some length and a second video that ends after 0. If
        // either is lacking, a request to show hides the strip and leaves the stored flag alone.
        visible = model->GetDuration() > 0 && model->GetStreamEnd(StreamSecondVideo) > 0;
        if (visible && state)
            state->paneShown = 1;
    } else if (state) {
        state->paneShown = 0;
    }
    // An empty strip is never left standing.
    m_previewShown = visible;
    m_preview.ShowWindows(visible);
    // Must follow the change of m_previewShown, which decides how much height the list gives up.
    LayoutList();
    Refresh();
    return visible;
}

void ClipBinPane::LoadSettings(const ProfileStore& profile, const wxString& section)
{
    LibraryOrder order;
    const int key = profile.GetInt(section, kSortEntry, 0);
    // A stored number outside the enum falls back to Name. The test relies on Type being the
    // highest key.
    order.key = key >= 0 && key <= static_cast<int>(LibrarySortKey::Type) ? static_cast<LibrarySortKey>(key)
                                                                            : LibrarySortKey::Name;
    order.groups = profile.GetInt(section, kGroupsEntry, 1) != 0;
    order.ascending = profile.GetInt(section, kAscendingEntry, 1) != 0;
    if (m_list)
        m_list->SetOrder(order);
    else
        m_order = order;
    // Comes after the order is stored: the Details mode builds the list at once, and BuildList
    // takes m_order.
    SetViewMode(profile.GetInt(section, kViewEntry, 0) == 1 ? MediaFileListView::ViewMode::Details
                                                            : MediaFileListView::ViewMode::Icons);
}

void ClipBinPane::SaveSettings(ProfileStore& profile, const wxString& section) const
{
    const LibraryOrder& order = ShownOrder();
    // The enum numbers are the stored format, and LoadSettings takes 1 as Details, so renumbering
    // ViewMode or LibrarySortKey would change what saved profiles mean. Reading through the Shown
    // functions avoids building the list just to save it.
    profile.WriteInt(section, kViewEntry, static_cast<int>(ShownViewMode()));
    profile.WriteInt(section, kSortEntry, static_cast<int>(order.key));
    profile.WriteInt(section, kGroupsEntry, order.groups);
    profile.WriteInt(section, kAscendingEntry, order.ascending);
}

std::optional<MediaKind> ClipBinPane::CheckFile(const wxString& path) const
{
    // The user is told here why a file is refused, so a caller only has to skip it when nothing is
    // returned.
    const MediaKind kind = GetMediaFileKind(path);
    const wxString name = GetFileNameOfPath(path);
    if (kind == MediaKind::NeverAccepted) {
        Tell(LoadResourceString(kStrNeverAccepted), PromptIconWarning);
        return std::nullopt;
    }
    // A negative group means the list has no place for the kind. Only videos go through the
    // further IsUsable test.
    if (MediaFileEntry::GroupOfKind(kind) < 0 || (kind == MediaKind::Video && !MediaFileQueries::IsUsable(path))) {
        Tell(FormatResourceString(kStrCannotUse, name), PromptIconWarning);
        return std::nullopt;
    }
    return kind;
}

// Returns just the paths that went in. Given a.mp4, A.mp4 and a refused b.xyz, with none listed
// yet, fresh holds a.mp4 and b.xyz, and the result is a.mp4.
std::vector<wxString> ClipBinPane::AddFiles(std::vector<wxString> paths)
{
    wxBusyCursor busy;
    // Files listed already, and repeats within the set, are passed over.
    std::vector<wxString> fresh;
    for (const wxString& path : paths)
        if (!GetList().HasPath(path) && std::none_of(fresh.begin(), fresh.end(), [&](const wxString& taken) {
                return taken.CmpNoCase(path) == 0;
            }))
            fresh.push_back(path);
    MediaImportBatch().Run(fresh);
    std::vector<wxString> added;
    std::vector<std::pair<wxString, MediaKind>> checked;
    for (const wxString& path : fresh) {
        // Asked again after the import run, so a path that reached the list meanwhile is not
        // entered twice.
        if (GetList().HasPath(path))
            continue;
        if (const std::optional<MediaKind> kind = CheckFile(path)) {
            checked.emplace_back(path, *kind);
            added.push_back(path);
        }
    }
    if (!added.empty()) {
        GetList().AddFiles(checked);
        // Set before the notice, so the host's handler already finds the new value.
        g_libraryChanged = 0;
        TellLibraryChanged();
    }
    return added;
}

// Kinds are guessed from the path instead of checked, so no file is refused and no message comes
// up.
void ClipBinPane::ShowFiles(const std::vector<wxString>& paths)
{
    // An empty list stays as it is, made or not.
    if (paths.empty() && !m_list)
        return;
    // The order counts too: the same files in another order cause a refill.
    if (paths == GetList().GetPathsAsAdded())
        return;
    GetList().Clear();
    std::vector<std::pair<wxString, MediaKind>> files;
    for (const wxString& path : paths)
        files.emplace_back(path, GuessMediaKind(path));
    GetList().AddFiles(files);
    g_libraryChanged = paths.empty() ? 1 : 0;
}

void ClipBinPane::Clear()
{
    g_libraryChanged = 1;
    // A list not built yet holds nothing, so there is no reason to build it here.
    if (m_list)
        m_list->Clear();
}

int ClipBinPane::RemoveSelected()
{
    GetList().RemoveSelected();
    // The number of files left, not the number removed: with 2 of 5 files selected, the result is
    // 3.
    return GetList().GetCount();
}

void ClipBinPane::RenamePath(const wxString& path, const wxString& newPath)
{
    // A path the library does not hold is ignored, and the host hears nothing.
    if (!GetList().HasPath(path))
        return;
    GetList().RenamePath(path, newPath);
    TellLibraryChanged();
}

wxRect ClipBinPane::GetFirstItemAnchor() const
{
    const std::vector<const MediaFileEntry*> shown = GetList().GetShownEntries();
    if (shown.empty())
        return GetList().GetScreenRect();
    // The anchor is an empty rectangle at the entry's centre, in screen coordinates: an entry at
    // (10, 20) sized 80 by 60 gives the client point (50, 50) before conversion. An empty list
    // yields its whole screen rectangle.
    const wxRect item = GetList().GetEntryRect(shown.front()->id);
    const wxPoint centre = GetList().ClientToScreen(wxPoint(item.x + item.width / 2, item.y + item.height / 2));
    return {centre, wxSize(0, 0)};
}

void ClipBinPane::SetViewMode(MediaFileListView::ViewMode mode)
{
    // Stored before GetList is called, so that a list built by that call starts in this mode.
    m_viewMode = mode;
    // The stand-in shows the icons view's empty state only.
    if (m_list || mode != MediaFileListView::ViewMode::Icons)
        GetList().SetViewMode(mode);
}

MediaFileListView& ClipBinPane::GetList() const
{
    // Even a const caller can trigger the build, which replaces a child window. Code that should
    // not cause this tests m_list first.
    if (!m_list)
        const_cast<ClipBinPane*>(this)->BuildList();
    return *m_list;
}

void ClipBinPane::BuildList()
{
    m_list = new MediaFileListView(this);
    m_list->SetOwner(this);
    m_list->SetDropTarget(new ClipBinDropTarget(*this));
    m_list->SetOrder(m_order);
    m_list->SetViewMode(m_viewMode);
    // Tab goes from the header to the list, as it would had the list come first.
    m_list->MoveAfterInTabOrder(&GetHeader());
    LayoutList();
    const bool focused = FindFocus() == m_standIn;
    m_standIn->Destroy();
    m_standIn = nullptr;
    if (focused)
        m_list->SetFocus();
}

const LibraryOrder& ClipBinPane::ShownOrder() const
{
    // Once the list exists it holds the valid order: SortBy and ToggleGroups change only the list,
    // and m_order keeps its earlier value.
    return m_list ? m_list->GetOrder() : m_order;
}

MediaFileListView::ViewMode ClipBinPane::ShownViewMode() const
{
    return m_list ? m_list->GetViewMode() : m_viewMode;
}

void ClipBinPane::SortBy(LibrarySortKey key)
{
    GetList().SetOrder(GetList().GetOrder().Choose(key));
}

void ClipBinPane::ToggleGroups()
{
    LibraryOrder order = GetList().GetOrder();
    order.groups = !order.groups;
    GetList().SetOrder(order);
}

void ClipBinPane::ShowMediaInformation()
{
    const std::vector<wxString> selected = GetList().GetSelectedPaths();
    if (selected.size() != 1)
        return;
    wxString text;
    if (FormatMediaFileDetails(selected.front(), &text) < 0)
        return; // the details have told the user
    Tell(text, PromptIconInformation);
}

void ClipBinPane::RemoveUnusedMedia()
{
    // Without a host there is nothing to say which files the timeline uses.
    if (!m_host)
        return;
    GetList().RemoveUnused(m_host->GetUsedMediaPaths());
    if (GetList().GetCount() == 0)
        g_libraryChanged = 1;
    // Sent whether or not a file was removed.
    TellLibraryChanged();
}

void ClipBinPane::AppendCommands(wxMenu& menu) const
{
    for (const CommandRow& row : kPaneCommands) {
        if (row.command == 0)
            menu.AppendSeparator();
        else if (row.radio || row.command == CmdShowGroups || row.command == CmdSecondVideoHere)
            menu.AppendCheckItem(row.command, LoadResourceString(row.textId))->Check(IsCommandChecked(row.command));
        else
            menu.Append(row.command, LoadResourceString(row.textId))->Enable(IsCommandEnabled(row.command));
    }
}

bool ClipBinPane::IsCommandEnabled(int command) const
{
    // Uses m_list directly, because update events ask often and must not build the list just to
    // learn that it is empty.
    switch (command) {
    // A library whose list is still to come is empty.
    case CmdSelectAll: return m_list && m_list->GetCount() > 0;
    case CmdMediaInformation: return m_list && m_list->GetSelectedCount() == 1;
    case CmdRemoveSelected: return m_list && m_list->GetSelectedCount() > 0;
    case CmdRemoveUnused: return m_list && m_list->GetCount() > 0 && m_host;
    case CmdSecondVideoHere: return m_host != nullptr;
    default: return true;
    }
}

bool ClipBinPane::IsCommandChecked(int command) const
{
    const LibraryOrder& order = ShownOrder();
    if (command == CmdShowIcons || command == CmdShowDetails)
        return ShownViewMode() ==
               (command == CmdShowIcons ? MediaFileListView::ViewMode::Icons : MediaFileListView::ViewMode::Details);
    if (command >= CmdSortByName && command <= CmdSortByType)
        return order.key == KeyOfCommand(command);
    if (command == CmdSecondVideoHere)
        return m_host && m_host->IsSecondVideoInLibrary();
    return command == CmdShowGroups && order.groups;
}

void ClipBinPane::OnCommand(wxCommandEvent& event)
{
    const int command = event.GetId();
    // Checked again since a command can arrive by a way other than an enabled menu item. It also
    // guarantees a host for CmdSecondVideoHere, which uses m_host without a test.
    if (!IsCommandEnabled(command))
        return;
    switch (command) {
    case CmdShowIcons: ShowIcons(); break;
    case CmdShowDetails: ShowDetails(); break;
    case CmdShowGroups: ToggleGroups(); break;
    case CmdSelectAll: GetList().SelectAll(); break;
    case CmdMediaInformation: ShowMediaInformation(); break;
    case CmdRemoveUnused: RemoveUnusedMedia(); break;
    case CmdRemoveSelected: RemoveSelected(); break;
    case CmdSecondVideoHere: m_host->UseLibrarySurface(!m_host->IsSecondVideoInLibrary()); break;
    // Any id in the bound range without a case above is taken as a sort command, so a new command
    // that does not sort needs its own case.
    default: SortBy(KeyOfCommand(command)); break;
    }
}

void ClipBinPane::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const int command = event.GetId();
    event.Enable(IsCommandEnabled(command));
    // These four are plain items without a mark, and wxWidgets accepts a check only on checkable
    // items.
    if (command != CmdSelectAll && command != CmdMediaInformation && command != CmdRemoveUnused &&
        command != CmdRemoveSelected)
        event.Check(IsCommandChecked(command));
}

void ClipBinPane::TellLibraryChanged()
{
    if (m_host)
        m_host->OnLibraryChanged();
}

void ClipBinPane::OnItemRemoved(const wxString&)
{
    // The flag changes at once, while the notice to the host waits.
    if (GetList().GetCount() == 0)
        g_libraryChanged = 1;
    // Many files may go at once: the host hears of them together.
    if (!m_removalPending) {
        // If three files go in one pass, the first call queues the notice and the other two find
        // it pending, so the host is called once.
        m_removalPending = true;
        CallAfter([this] {
            // Cleared before the host is told, so a removal made by its handler queues a new
            // notice.
            m_removalPending = false;
            TellLibraryChanged();
        });
    }
}

void ClipBinPane::OnSelectionChanged()
{
    if (m_host)
        m_host->OnLibrarySelectionChanged(GetList().GetSelectedPaths());
}

void ClipBinPane::OnItemActivated(const MediaFileEntry& entry)
{
    if (m_host)
        m_host->OnLibraryFileOpened(entry.path);
}

void ClipBinPane::OnItemOpened(const MediaFileEntry& entry)
{
    if (m_host)
        m_host->OnLibraryFileOpened(entry.path);
}

void ClipBinPane::OnThumbnailFailed(const wxString& path)
{
    Tell(FormatResourceString(kStrNoThumbnail, path), PromptIconWarning);
}

void ClipBinPane::OnListContextMenu(wxPoint screenPoint)
{
    // The host supplies the menu when there is one; the pane's own menu serves a pane without a
    // host.
    if (m_host) {
        m_host->OnLibraryContextMenu(GetList().GetSelectedPaths(), screenPoint);
        return;
    }
    wxMenu menu;
    AppendCommands(menu);
    // PopupMenu expects coordinates relative to the pane, whereas the event gave a screen point.
    PopupMenu(&menu, ScreenToClient(screenPoint));
}
