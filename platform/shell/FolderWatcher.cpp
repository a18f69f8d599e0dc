/*
 * Turns inotify events of watched folders into a list of FolderChange. AddFolder maps each watch
 * descriptor to its folder, and Poll waits and calls ReadEvents, which looks the folder up to
 * build full paths. The two halves of a rename meet in m_pendingMoves by cookie; what is left
 * there after reading becomes a deletion. There is no lock, so calls from several threads need one
 * outside.
 */
#include "platform/shell/FolderWatcher.h"

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr uint32_t WatchedEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;

wxString WithSeparator(const wxString& folder)
{
    // Lets names be appended directly and makes "/a" and "/a/" the same folder for RemoveFolder.
    return folder.EndsWith(wxT("/")) ? folder : folder + wxT("/");
}

} // namespace

// Non-blocking, because ReadEvents reads until the queue is empty and would otherwise hang there.
FolderWatcher::FolderWatcher() : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

FolderWatcher::~FolderWatcher()
{
    if (m_fd >= 0)
        close(m_fd);
}

HResult FolderWatcher::AddFolder(const wxString& folder)
{
    if (m_fd < 0)
        return E_FAIL;
    const wxString watched = WithSeparator(folder);
    const int wd = inotify_add_watch(m_fd, watched.utf8_str().data(), WatchedEvents | IN_ONLYDIR);
    if (wd < 0)
        return E_FAIL;
    m_folders[wd] = watched;
    return S_OK;
}

void FolderWatcher::RemoveFolder(const wxString& folder)
{
    const wxString watched = WithSeparator(folder);
    for (auto entry = m_folders.begin(); entry != m_folders.end(); ++entry) {
        if (entry->second == watched) {
            inotify_rm_watch(m_fd, entry->first);
            m_folders.erase(entry);
            return;
        }
    }
}

void FolderWatcher::ReadEvents(std::vector<FolderChange>* out)
{
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t length = read(m_fd, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (ssize_t offset = 0; offset + static_cast<ssize_t>(sizeof(inotify_event)) <= length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            // Advanced before any continue, so a skipped event cannot stall the loop. len counts
            // the name's padding: a 16-byte header with len 16 moves on by 32.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (offset > length)
                break;
            const auto folder = m_folders.find(event->wd);
            // Events queued before RemoveFolder can still arrive, and their descriptor is no
            // longer known.
            if (folder == m_folders.end())
                continue;
            // These events carry no name, so they are handled before the len test below drops
            // nameless ones.
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF)) {
                out->push_back({FolderChangeKind::FolderChanged, folder->second, {}});
                continue;
            }
            if (event->mask & IN_IGNORED || event->len == 0)
                continue;
            const wxString path = folder->second + wxString::FromUTF8(event->name);
            if (event->mask & IN_MOVED_FROM) {
                m_pendingMoves[event->cookie] = path;
            } else if (event->mask & IN_MOVED_TO) {
                const auto from = m_pendingMoves.find(event->cookie);
                if (from != m_pendingMoves.end()) {
                    out->push_back({FolderChangeKind::Renamed, from->second, path});
                    m_pendingMoves.erase(from);
                } else {
                    // No first half was seen, so the file came from outside; the true marks it
                    // movedIn.
                    out->push_back({FolderChangeKind::Created, path, {}, true});
                }
            } else if (event->mask & IN_CREATE) {
                out->push_back({FolderChangeKind::Created, path, {}});
            } else if (event->mask & IN_DELETE) {
                out->push_back({FolderChangeKind::Deleted, path, {}});
            } else if (event->mask & IN_CLOSE_WRITE) {
                out->push_back({FolderChangeKind::Written, path, {}});
            }
        }
    }
}

std::vector<FolderChange> FolderWatcher::Poll(std::chrono::milliseconds timeout)
{
    std::vector<FolderChange> changes;
    if (m_fd < 0)
        return changes;
    pollfd descriptor{m_fd, POLLIN, 0};
    // Zero means the time ran out and a negative result an error; both give an empty list.
    if (poll(&descriptor, 1, static_cast<int>(timeout.count())) <= 0)
        return changes;
    ReadEvents(&changes);
    // A name moved out of the watched folders has no partner: it is gone.
    for (const auto& [cookie, path] : m_pendingMoves)
        changes.push_back({FolderChangeKind::Deleted, path, {}});
    // Otherwise the next Poll that reads events would report the same names as deleted again.
    m_pendingMoves.clear();
    return changes;
}
