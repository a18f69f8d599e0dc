#include "app/WatchedFolder.h"

#include <system_error>

#include "app/MediaOpenModes.h"
#include "platform/files/PathHelpers.h"

namespace {

long long SizeOf(const wxString& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(ToFsPath(path), error);
    return error ? -1 : static_cast<long long>(size);
}

} // namespace

WatchedFolder::WatchedFolder(const wxString& folder, const wxString& argument, Opener open, Clock clock)
    : m_folder(WithTrailingSeparator(folder)), m_argument(argument), m_open(std::move(open)), m_clock(std::move(clock))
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

void WatchedFolder::Take(const FolderChange& change)
{
    const wxString& path = change.kind == FolderChangeKind::Renamed ? change.newPath : change.path;
    wxString folder;
    SplitFolderAndName(path, &folder, nullptr);
    if (folder != m_folder || m_opened.count(path))
        return;
    switch (change.kind) {
    case FolderChangeKind::Created:
        m_created[path] = {m_clock(), SizeOf(path)};
        break;
    case FolderChangeKind::Written:
    case FolderChangeKind::Renamed:
        m_created.erase(path);
        m_opened.insert(path);
        m_ready.push_back(path);
        break;
    default:
        break;
    }
}

void WatchedFolder::Poll()
{
    for (const FolderChange& change : m_watcher.Poll(std::chrono::milliseconds(0)))
        Take(change);
    const auto now = m_clock();
    for (auto candidate = m_created.begin(); candidate != m_created.end();) {
        const long long size = SizeOf(candidate->first);
        if (size != candidate->second.size) {
            candidate->second = {now, size}; // still growing (or gone)
            ++candidate;
        } else if (size > 0 && now - candidate->second.since >= kSettleTime) {
            m_opened.insert(candidate->first);
            m_ready.push_back(candidate->first);
            candidate = m_created.erase(candidate);
        } else {
            ++candidate;
        }
    }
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
        if (FileExists(path))
            m_open(path, MediaOpenModes::kFolder, m_argument);
    }
    m_opening = false;
}
