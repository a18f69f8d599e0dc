/*
 * Keeps thumbnails in one vector ordered by use: hits and additions go to the back, drops come
 * from the front. m_bytes mirrors the pixel size of the entries, so code that adds or removes one
 * must adjust it under the same lock. The count limit starts at 0, so nothing is kept until Trim
 * raises it.
 */
#include "playback/thumbnails/MediaInfoCache.h"

#include <algorithm>

namespace {
size_t PixelBytes(const RgbFrame& picture)
{
    return static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height()) * 4;
}
} // namespace

MediaInfoCache g_mediaInfoCache;

void TrimMediaInfoCache(int limit)
{
    g_mediaInfoCache.Trim(limit);
}

void ClearMediaInfoCache()
{
    g_mediaInfoCache.Clear();
}

std::unique_ptr<RgbFrame> MediaInfoCache::Find(const MediaInfoRequest& request)
{
    std::lock_guard lock(m_mutex);
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const Entry& entry) { return entry.key.SameAs(request); });
    if (found == m_entries.end())
        return nullptr;
    std::rotate(found, found + 1, m_entries.end());
    // The caller gets its own copy, which it can tint or turn without changing the cached one.
    return std::make_unique<RgbFrame>(m_entries.back().picture);
}

// Unlike Find, this leaves the order alone, so a mere check does not count as use.
bool MediaInfoCache::Contains(const MediaInfoRequest& request)
{
    std::lock_guard lock(m_mutex);
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& entry) { return entry.key.SameAs(request); });
}

void MediaInfoCache::Add(const MediaInfoRequest& request, RgbFrame picture)
{
    std::lock_guard lock(m_mutex);
    if (m_limit <= 0)
        return;
    Entry entry;
    // The bitmap and the requester's numbers stay out of the key, as SameAs does not compare them.
    entry.key.path = request.path;
    entry.key.option = request.option;
    entry.key.timeMs = request.timeMs;
    entry.key.colour1 = request.colour1;
    entry.key.colour2 = request.colour2;
    entry.picture = std::move(picture);
    m_bytes += PixelBytes(entry.picture);
    m_entries.push_back(std::move(entry));
    DropAboveLimit();
}

void MediaInfoCache::Trim(int limit)
{
    std::lock_guard lock(m_mutex);
    m_limit = std::max(limit, 0);
    DropAboveLimit();
}

void MediaInfoCache::SetMemoryLimit(size_t bytes)
{
    std::lock_guard lock(m_mutex);
    m_memoryLimit = bytes;
    DropAboveLimit();
}

size_t MediaInfoCache::MemoryBytes()
{
    std::lock_guard lock(m_mutex);
    return m_bytes;
}

void MediaInfoCache::DropAboveLimit()
{
    size_t dropped = 0;
    // With a limit of 3 and 5 pictures the two at the front go. A picture that alone exceeds the
    // memory limit goes too, even one just added; the first test then ends the loop at an empty
    // cache.
    while (dropped < m_entries.size() &&
           (m_entries.size() - dropped > static_cast<size_t>(m_limit) || m_bytes > m_memoryLimit)) {
        m_bytes -= PixelBytes(m_entries[dropped].picture);
        ++dropped;
    }
    m_entries.erase(m_entries.begin(), m_entries.begin() + static_cast<ptrdiff_t>(dropped));
}

void MediaInfoCache::RemoveFirstOf(const wxString& path)
{
    std::lock_guard lock(m_mutex);
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.key.path == path; });
    if (found == m_entries.end())
        return;
    m_bytes -= PixelBytes(found->picture);
    m_entries.erase(found);
}

void MediaInfoCache::Clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
    m_bytes = 0;
}

int MediaInfoCache::Limit()
{
    std::lock_guard lock(m_mutex);
    return m_limit;
}

size_t MediaInfoCache::Size()
{
    std::lock_guard lock(m_mutex);
    return m_entries.size();
}
