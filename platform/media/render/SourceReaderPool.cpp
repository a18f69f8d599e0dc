/*
 * Opens a decoder when a key and path are first asked for and hands the same one out afterwards.
 * Video and Audio find or create a map entry, Touch moves its key to the front of one list shared
 * by both kinds, and Evict closes from the back. A returned pointer holds until Clear or until
 * newer keys push its entry out.
 */
#include "platform/media/render/SourceReaderPool.h"

template <typename Reader>
void SourceReaderPool::Touch(Entry<Reader>& entry, const std::string& key)
{
    // A new entry's iterator is not valid yet, so only a listed one may be erased.
    if (entry.listed)
        m_recent.erase(entry.use);
    m_recent.push_front(key);
    entry.use = m_recent.begin();
    entry.listed = true;
}

void SourceReaderPool::Evict()
{
    while (m_recent.size() > kMaxOpenReaders) {
        const std::string key = m_recent.back();
        m_recent.pop_back();
        // The first letter picks the map and is cut off, since the map keys lack it.
        if (key[0] == 'v')
            m_video.erase(key.substr(1));
        else
            m_audio.erase(key.substr(1));
    }
}

void SourceReaderPool::SetAbandonFlag(const std::atomic<bool>* abandon)
{
    m_abandon = abandon;
    for (auto& [key, entry] : m_video)
        if (entry.reader)
            entry.reader->SetAbandonFlag(abandon);
}

VideoSourceReader* SourceReaderPool::Video(const std::string& key, const wxString& path, wxString& error)
{
    const std::string fullKey = key + '|' + path.utf8_string();
    auto found = m_video.find(fullKey);
    if (found == m_video.end()) {
        Entry<VideoSourceReader> entry;
        entry.reader = std::make_unique<VideoSourceReader>();
        if (Failed(entry.reader->Open(path, m_decoderThreads, m_exactColour))) {
            entry.error = entry.reader->ErrorText();
            entry.reader.reset();
        } else {
            entry.reader->SetAbandonFlag(m_abandon);
        }
        // A failed open takes a place in the list too, so once evicted it is tried again.
        found = m_video.emplace(fullKey, std::move(entry)).first;
    }
    Touch(found->second, 'v' + fullKey);
    VideoSourceReader* reader = found->second.reader.get();
    error = found->second.error;
    // Must follow Touch: the entry just used is then at the front, and its reader survives.
    Evict();
    return reader;
}

AudioStreamReader* SourceReaderPool::Audio(const std::string& key, const wxString& path, int sampleRate,
                                           int channels, wxString& error)
{
    const std::string fullKey = key + '|' + path.utf8_string();
    auto found = m_audio.find(fullKey);
    if (found == m_audio.end()) {
        Entry<AudioStreamReader> entry;
        entry.reader = std::make_unique<AudioStreamReader>();
        if (Failed(entry.reader->Open(path, sampleRate, channels))) {
            entry.error = entry.reader->ErrorText();
            entry.reader.reset();
        }
        found = m_audio.emplace(fullKey, std::move(entry)).first;
    }
    Touch(found->second, 'a' + fullKey);
    AudioStreamReader* reader = found->second.reader.get();
    error = found->second.error;
    Evict();
    return reader;
}

void SourceReaderPool::Clear()
{
    m_video.clear();
    m_audio.clear();
    m_recent.clear();
}
