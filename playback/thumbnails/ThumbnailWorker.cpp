#include "playback/thumbnails/ThumbnailWorker.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <wx/filefn.h>

#include "playback/compose/BlankPicture.h"
#include "playback/thumbnails/ThumbnailGlyphs.h"
#include "playback/thumbnails/ThumbnailPicture.h"
#include "platform/files/PathHelpers.h"

namespace {
std::atomic<int> g_skipBlankFrames{0};

// Each step of the blank-frame search moves on by this share of the position reached,
// and by at least a second; the search gives up after this many steps (hours into a
// video whose length is unknown).
constexpr uint32_t kSearchStepDivisor = 2;
constexpr uint32_t kSearchMinimumStepMs = 1000;
constexpr int kSearchSteps = 32;
constexpr uint32_t kAudioGlyphColour = 0x3A6EA5;

// The names of the files in folder that pattern (with * and ?) matches, sorted.
std::vector<wxString> MatchingNames(const wxString& folder, const wxString& pattern)
{
    std::vector<wxString> names;
    std::error_code error;
    const auto where = folder.empty() ? std::filesystem::path(".") : ToFsPath(folder);
    for (const auto& entry : std::filesystem::directory_iterator(where, error)) {
        const wxString name = wxString::FromUTF8(entry.path().filename().string());
        if (entry.is_regular_file(error) && wxMatchWild(pattern, name, false))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

ThumbnailWorker::ThumbnailWorker()
{
    SetThumbnailSize(kDefaultSize, kDefaultSize);
}

ThumbnailWorker::~ThumbnailWorker()
{
    Drain();
    // The thread calls this class's makers: it ends before they go.
    Stop();
}

void ThumbnailWorker::SetThumbnailSize(int width, int height)
{
    m_thumbWidth = std::max(width, 1);
    m_thumbHeight = std::max(height, 1);
    // Pictures are made at least at the cached size, so that the cache serves every
    // worker alike.
    SetPictureLimit(std::max(width, kCacheWidth), std::max(height, kCacheHeight));
}

int ThumbnailWorker::SetSkipBlankFrames(int flag)
{
    g_skipBlankFrames = flag;
    return flag;
}

bool ThumbnailWorker::SkipsBlankFrames()
{
    return g_skipBlankFrames != 0;
}

void ThumbnailWorker::Request(const wxString& path, int32_t positionMs, int32_t extra1, int32_t extra2, uint32_t)
{
    wxString folder, pattern;
    SplitFolderAndName(path, &folder, &pattern);
    std::vector<wxString> names;
    if (wxIsWild(pattern))
        names = MatchingNames(folder, pattern);
    else if (FileExists(path))
        names.push_back(pattern);
    const auto queue = [&](const wxString& file) {
        auto request = std::make_unique<MediaInfoRequest>();
        request->path = file;
        request->timeMs = positionMs;
        request->extra = extra1;
        request->extra2 = extra2;
        Queue(std::move(request));
    };
    if (names.empty()) {
        // A catalogued recording is named by its number, not by a file: only a path
        // that names no file can be one, so only then is its kind asked (files found
        // are not opened on the owner's thread).
        if (KindOf(path) == MediaKind::RegisteredPicture)
            queue(folder);
        return;
    }
    for (const wxString& name : names) {
        m_requestedNames.insert(name);
        queue(folder + name);
    }
}

void ThumbnailWorker::Drain()
{
    ClearQueue();
    m_requestedNames.clear();
}

bool ThumbnailWorker::IsBlankFrame(const RgbFrame* picture)
{
    return picture && IsBlankPicture(*picture);
}

bool ThumbnailWorker::Deliver(MediaInfoRequest& request)
{
    if (request.bitmap) {
        const int width = m_thumbWidth, height = m_thumbHeight;
        RgbFrame scaled = thumbnail::ShrunkToFit(*request.bitmap, width, height);
        OnScaledPicture(scaled, request.timeMs, request.extra, request.extra2);
        *request.bitmap = thumbnail::CentredOnBlack(scaled, width, height);
    }
    return false;
}

void ThumbnailWorker::OnScaledPicture(RgbFrame&, int32_t, int32_t, int32_t) {}

std::unique_ptr<RgbFrame> ThumbnailWorker::PictureAt(const wxString& path, int32_t timeMs)
{
    std::unique_ptr<RgbFrame> picture;
    MediaInfoWorker::MakeVideoFrames(path, {timeMs}, [&](int32_t, const RgbFrame* made) {
        if (made)
            picture = std::make_unique<RgbFrame>(*made);
    });
    return picture;
}

std::unique_ptr<RgbFrame> ThumbnailWorker::MakeImage(const wxString& path)
{
    // A still picture has no blank opening to skip.
    return PictureAt(path, 0);
}

std::unique_ptr<RgbFrame> ThumbnailWorker::MakeVideoFrame(const wxString& path, int32_t timeMs)
{
    if (timeMs == 0 && SkipsBlankFrames())
        return MakeOpeningPicture(path);
    return PictureAt(path, timeMs);
}

void ThumbnailWorker::MakeVideoFrames(const wxString& path, std::vector<int32_t> times, const FrameHandler& made)
{
    const auto opening = std::find(times.begin(), times.end(), 0);
    if (opening != times.end() && SkipsBlankFrames()) {
        times.erase(opening);
        const auto picture = MakeOpeningPicture(path);
        made(0, picture.get());
    }
    MediaInfoWorker::MakeVideoFrames(path, std::move(times), made);
}

std::unique_ptr<RgbFrame> ThumbnailWorker::MakeOpeningPicture(const wxString& path)
{
    uint32_t timeMs = 0;
    std::unique_ptr<RgbFrame> picture;
    for (int step = 0; step < kSearchSteps; ++step) {
        picture = PictureAt(path, static_cast<int32_t>(timeMs));
        if (!picture || !IsBlankFrame(picture.get()))
            break;
        picture.reset();
        const uint32_t next = timeMs + std::max(kSearchMinimumStepMs, timeMs / kSearchStepDivisor);
        if (next > static_cast<uint32_t>(INT32_MAX))
            break;
        timeMs = next;
    }
    // Past the end, or blank all through: the picture at the start after all.
    if (!picture && timeMs > 0)
        picture = PictureAt(path, 0);
    return picture;
}

std::unique_ptr<RgbFrame> ThumbnailWorker::MakeForKind(MediaKind kind, const wxString& path)
{
    switch (kind) {
    case MediaKind::Audio: return MakeAudioPicture(path);
    case MediaKind::RegisteredPicture:
    case MediaKind::Other:
        // A catalogued recording or an object file that cannot be shown gets a glyph.
        if (auto picture = MediaInfoWorker::MakeForKind(kind, path))
            return picture;
        return std::make_unique<RgbFrame>(thumbnail::FileGlyph());
    case MediaKind::NeverAccepted: return std::make_unique<RgbFrame>(thumbnail::FileGlyph());
    default: return MediaInfoWorker::MakeForKind(kind, path);
    }
}

std::unique_ptr<RgbFrame> ThumbnailWorker::MakeAudioPicture(const wxString&)
{
    return std::make_unique<RgbFrame>(thumbnail::AudioGlyph(kAudioGlyphColour));
}
