/*
 * Keeps one entry per media path and hands out its decoded levels as shared pointers. Callers
 * address entries by path or by the index from Register, and an index holds only until Unregister
 * removes that entry or an earlier one. Public methods take the lock themselves, except around
 * decoding, which GetLevels does unlocked so that other threads are not held up.
 */
#include "model/media/MediaSourceCache.h"

MediaSourceCache g_mediaSourceCache;
bool g_itemMediaDisabled = false;

// The caller must hold m_lock; the mutex is not recursive, so locking here again would hang. Paths
// are compared exactly, letter case included.
int MediaSourceCache::FindLocked(const wxString& path) const
{
    for (size_t index = 0; index < m_entries.size(); ++index)
        if (m_entries[index].path == path)
            return static_cast<int>(index);
    return -1;
}

int MediaSourceCache::Register(const wxString& path)
{
    // Search and insertion share one lock, so two threads that register the same new path get the
    // same index.
    std::lock_guard<std::mutex> lock(m_lock);
    const int found = FindLocked(path);
    if (found >= 0)
        return found;
    m_entries.push_back({path, nullptr, 1.0, 0, 0});
    return static_cast<int>(m_entries.size()) - 1;
}

int MediaSourceCache::GetCount() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_entries.size());
}

wxString MediaSourceCache::GetPath(int index) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    return index >= 0 && static_cast<size_t>(index) < m_entries.size() ? m_entries[static_cast<size_t>(index)].path
                                                                       : wxString();
}

void MediaSourceCache::Close(int index)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Drops only the cache's own reference: whoever still holds the levels can go on reading them.
    if (index >= 0 && static_cast<size_t>(index) < m_entries.size())
        m_entries[static_cast<size_t>(index)].levels.reset();
}

void MediaSourceCache::MarkForReopen(int index)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (index >= 0 && static_cast<size_t>(index) < m_entries.size()) {
        m_entries[static_cast<size_t>(index)].reopen = 1;
        m_entries[static_cast<size_t>(index)].state = 0;
    }
}

bool MediaSourceCache::IsMarkedForReopen(int index) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return index >= 0 && static_cast<size_t>(index) < m_entries.size() &&
           m_entries[static_cast<size_t>(index)].reopen != 0;
}

void MediaSourceCache::Unregister(int index)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (index >= 0 && static_cast<size_t>(index) < m_entries.size())
        m_entries.erase(m_entries.begin() + index);
}

bool MediaSourceCache::IsOpen(int index) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return index >= 0 && static_cast<size_t>(index) < m_entries.size() &&
           m_entries[static_cast<size_t>(index)].levels != nullptr;
}

double MediaSourceCache::GetLevelFactor(const wxString& path) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    const int found = FindLocked(path);
    return found >= 0 ? m_entries[static_cast<size_t>(found)].levelFactor : 1.0;
}

void MediaSourceCache::SetLevelFactor(const wxString& path, double factor)
{
    // Has to come before the lock is taken, because Register locks the same mutex.
    const int index = Register(path);
    std::lock_guard<std::mutex> lock(m_lock);
    m_entries[static_cast<size_t>(index)].levelFactor = factor;
}

std::shared_ptr<const LevelEnvelope> MediaSourceCache::GetLevels(const wxString& path)
{
    const int index = Register(path);
    {
        // The inner scope ends the lock before the slow decode begins.
        std::lock_guard<std::mutex> lock(m_lock);
        if (auto levels = m_entries[static_cast<size_t>(index)].levels)
            return levels;
    }
    // Decoded outside the lock; a second decode of the same file in between is harmless.
    auto levels = std::make_shared<const LevelEnvelope>(LevelEnvelope::Decode(path));
    std::lock_guard<std::mutex> lock(m_lock);
    // Looked up again by path, since entries may have moved or gone during the decode. If the
    // entry has gone, the caller still gets the levels but nothing is stored.
    const int found = FindLocked(path);
    if (found >= 0) {
        Entry& entry = m_entries[static_cast<size_t>(found)];
        entry.levels = levels;
        entry.reopen = 0;
        entry.state = 1;
    }
    return levels;
}

std::shared_ptr<const LevelEnvelope> MediaSourceCache::FindLevels(const wxString& path) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    const int found = FindLocked(path);
    return found >= 0 ? m_entries[static_cast<size_t>(found)].levels : nullptr;
}

void MediaSourceCache::ReleaseResources()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Entries keep their index and level factor; only the levels are let go.
    for (Entry& entry : m_entries)
        entry.levels.reset();
}
