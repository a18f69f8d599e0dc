#pragma once
// The decoders of one render engine, one per (group, layer, media file): a track that
// plays on in the same file keeps its decoder and never seeks, and two layers showing
// the same file at once each have their own. Readers not used for a while are closed
// so that a long timeline does not hold every file open.
#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <string>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/probe/AudioStreamReader.h"
#include "platform/media/render/VideoSourceReader.h"

class SourceReaderPool {
public:
    static constexpr size_t kMaxOpenReaders = 24;

    // The reader for the key, opened on first use. Null when the file cannot be read;
    // error then says why (the failure is remembered until Clear).
    VideoSourceReader* Video(const std::string& key, const wxString& path, wxString& error);
    AudioStreamReader* Audio(const std::string& key, const wxString& path, int sampleRate, int channels,
                             wxString& error);

    void SetDecoderThreads(int threads) { m_decoderThreads = threads; }
    // For every video reader, open or opened later (VideoStreamReader::SetAbandonFlag).
    void SetAbandonFlag(const std::atomic<bool>* abandon);
    // For the readers opened from now on (FrameConverter::SetExact).
    void SetExactColour(bool exact) { m_exactColour = exact; }
    bool ExactColour() const { return m_exactColour; }
    void Clear();

private:
    template <typename Reader>
    struct Entry {
        std::unique_ptr<Reader> reader; // null after a failed open
        wxString error;
        std::list<std::string>::iterator use;
        bool listed = false; // use is valid
    };
    template <typename Reader>
    void Touch(Entry<Reader>& entry, const std::string& key);
    void Evict();

    std::map<std::string, Entry<VideoSourceReader>> m_video;
    std::map<std::string, Entry<AudioStreamReader>> m_audio;
    std::list<std::string> m_recent; // most recently used first; keys prefixed "v" or "a"
    int m_decoderThreads = 0;
    bool m_exactColour = false;
    const std::atomic<bool>* m_abandon = nullptr;
};
