#include "app/media/WatchedFolder.h"

#include "app/media/MediaOpenModes.h"
#include "platform/files/PathHelpers.h"

WatchedFolder::WatchedFolder(const wxString& folder, const wxString& argument, Opener open)
    : m_folder(WithTrailingSeparator(folder)), m_argument(argument), m_open(std::move(open))
{
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
}

bool WatchedFolder::Start()
{
    if (m_watcher.AddFolder(m_folder) != S_OK)
        return false;
    m_timer.Start(static_cast<int>(kPollInterval.count()));
    return true;
}

void WatchedFolder::IgnoreOwnFile(const wxString& path)
{
    m_own.insert(path);
}

void WatchedFolder::Take(const FolderChange& change)
{
    // A file created here is still being written: its close-write brings it in.
    if (change.kind == FolderChangeKind::Created && !change.movedIn)
        return;
    if (change.kind != FolderChangeKind::Created && change.kind != FolderChangeKind::Written &&
        change.kind != FolderChangeKind::Renamed)
        return;
    const wxString& path = change.kind == FolderChangeKind::Renamed ? change.newPath : change.path;
    wxString folder;
    SplitFolderAndName(path, &folder, nullptr);
    if (folder != m_folder || m_taken.count(path) || m_own.count(path) || FolderExists(path))
        return;
    m_taken.insert(path);
    m_ready.push_back(path);
}

void WatchedFolder::Poll()
{
    for (const FolderChange& change : m_watcher.Poll(std::chrono::milliseconds(0)))
        Take(change);
    OpenReady();
}

void WatchedFolder::OpenReady()
{
    // Opening may run a production with its own event loop, in which the timer polls
    // again: those polls only queue.
    if (m_opening)
        return;
    m_opening = true;
    while (!m_ready.empty()) {
        const wxString path = m_ready.front();
        m_ready.pop_front();
        // Our own outputs may have been queued before the production named them.
        if (!m_own.count(path) && FileExists(path))
            m_open(path, MediaOpenModes::kFolder, m_argument);
    }
    m_opening = false;
}
