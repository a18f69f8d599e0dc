#pragma once
// The media library's thumbnail worker: sound files are drawn in a shade of the
// system's highlight colour (the library passes it in and asks again when the system
// colours change), and files of the kind the library never accepts get no picture, so
// that the library drops them. Every kind the library keeps yields a picture.
#include <atomic>

#include "playback/thumbnails/ThumbnailWorker.h"

class FileListThumbnailWorker : public ThumbnailWorker {
public:
    ~FileListThumbnailWorker() override; // stops the thread before this class goes

    // colour: 0xRRGGBB of the system's highlight (owner's thread).
    void SetHighlightColour(uint32_t colour);
    // Forgets the cached picture of path, so that the next request reads it again.
    static void RemoveFromMediaInfoCache(const wxString& path);

protected:
    std::unique_ptr<RgbFrame> MakeForKind(MediaKind kind, const wxString& path) override;
    std::unique_ptr<RgbFrame> MakeAudioPicture(const wxString& path) override;

private:
    std::atomic<uint32_t> m_highlight{0x3399FF};
};
