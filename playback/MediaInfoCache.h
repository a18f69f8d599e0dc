#pragma once
// The process-wide cache of thumbnails, from least to most recently used, holding at
// most its limit of pictures (0: none). Every operation takes the cache's own lock, so
// workers and the UI thread may call it at once.
#include <mutex>
#include <vector>

#include "playback/MediaInfoRequest.h"

class MediaInfoCache {
public:
    // A copy of the picture cached for an equal request, which becomes the most
    // recently used; null on a miss.
    std::unique_ptr<RgbFrame> Find(const MediaInfoRequest& request);
    bool Contains(const MediaInfoRequest& request);
    // Caches a copy of picture for the request (nothing with a limit of 0), then drops
    // the least recently used pictures above the limit.
    void Add(const MediaInfoRequest& request, RgbFrame picture);
    // Sets the limit (below 0 counts as 0) and drops what lies above it.
    void Trim(int limit);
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
};

extern MediaInfoCache g_mediaInfoCache;
void TrimMediaInfoCache(int limit);
void ClearMediaInfoCache();
