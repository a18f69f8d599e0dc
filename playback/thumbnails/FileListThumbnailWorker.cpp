#include "playback/thumbnails/FileListThumbnailWorker.h"

#include "playback/thumbnails/MediaInfoCache.h"
#include "playback/thumbnails/ThumbnailGlyphs.h"

namespace {
// The waveform is drawn this much darker than the highlight, so it stands out on the
// white of the list and on a selected item alike.
constexpr uint32_t kShadePercent = 75;

uint32_t Shade(uint32_t colour)
{
    uint32_t shaded = 0;
    for (int shift : {0, 8, 16})
        shaded |= (((colour >> shift) & 0xFF) * kShadePercent / 100) << shift;
    return shaded;
}
} // namespace

FileListThumbnailWorker::~FileListThumbnailWorker()
{
    Stop();
}

void FileListThumbnailWorker::SetHighlightColour(uint32_t colour)
{
    m_highlight = colour & 0x00FFFFFF;
}

void FileListThumbnailWorker::RemoveFromMediaInfoCache(const wxString& path)
{
    g_mediaInfoCache.RemoveFirstOf(path);
}

std::unique_ptr<RgbFrame> FileListThumbnailWorker::MakeForKind(MediaKind kind, const wxString& path)
{
    // The library refuses this kind when a file is added, so a file of it that reaches
    // the list (a rename on disk) is the only one that may go for want of a picture.
    if (kind == MediaKind::NeverAccepted)
        return nullptr;
    return ThumbnailWorker::MakeForKind(kind, path);
}

std::unique_ptr<RgbFrame> FileListThumbnailWorker::MakeAudioPicture(const wxString&)
{
    return std::make_unique<RgbFrame>(thumbnail::AudioGlyph(Shade(m_highlight)));
}
