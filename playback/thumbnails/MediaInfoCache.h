#pragma once
// The process-wide cache of thumbnails, from least to most recently used, holding at
// most its limit of pictures (0: none) and at most its memory limit of pixel bytes.
// Every operation takes the cache's own lock, so workers and the UI thread may call it
// at once.
#include <mutex>
#include <vector>

#include "playback/thumbnails/MediaInfoRequest.h"

class MediaInfoCache {
public:
    // Enough for some 200 pictures of the largest cached size.
    static constexpr size_t kDefaultMemoryLimitBytes = size_t{64} << 20;

    // A copy of the picture cached for an equal request, which becomes the most
    // recently used; null on a miss.
    std::unique_ptr<RgbFrame> Find(const MediaInfoRequest& request);
    bool Contains(const MediaInfoRequest& request);
    // Caches a copy of picture for the request (nothing with a limit of 0), then drops
    // the least recently used pictures above the limit.
    void Add(const MediaInfoRequest& request, RgbFrame picture);
    // Sets the limit (below 0 counts as 0) and drops what lies above it.
    void Trim(int limit);
    // Sets the memory limit and drops the least recently used pictures above it.
    void SetMemoryLimit(size_t bytes);
    size_t MemoryBytes();
    // Forgets the first picture cached for path, so that the next request reads the
    // file again.
    void RemoveFirstOf(const wxString& path);
    void Clear();
    int Limit();
    size_t Size();

private:
    struct Entry {
        MediaInfoRequest key; // without a bitmap
        RgbFrame picture;
    };
    void DropAboveLimit(); // lock held
    std::mutex m_mutex;
    std::vector<Entry> m_entries; // guarded by m_mutex, least recently used first
    int m_limit = 0;              // guarded by m_mutex
    size_t m_memoryLimit = kDefaultMemoryLimitBytes; // guarded by m_mutex
    size_t m_bytes = 0;           // guarded by m_mutex: pixel bytes of m_entries
};

extern MediaInfoCache g_mediaInfoCache;
void TrimMediaInfoCache(int limit);
void ClearMediaInfoCache();
