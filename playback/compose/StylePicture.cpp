/*
 * Makes a picture file ready to draw in two stages: decoding its frame at time 0, then turning and
 * optionally recolouring a copy. Prepared searches its own map first and on a miss goes through
 * Load, which has a second map, so several treatments of one path can share a single decode. The
 * slow work runs with the lock released, and the lock is taken again to store the result. Pictures
 * are handed out as shared pointers to const, so emptying the maps leaves those still held by
 * callers intact.
 */
#include "playback/compose/StylePicture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "document/assets/StyleFiles.h"
#include "platform/media/probe/MediaProbe.h"

namespace {

// Pictures larger than this are no style pictures; they are not loaded.
constexpr int kMaxPictureSide = 4096;
// Prepared pictures kept at most; the cache starts afresh past it.
constexpr size_t kMaxPrepared = 256;

std::shared_ptr<OverlayPicture> ReadPicture(const wxString& path)
{
    MediaProbe probe;
    RgbFrame frame;
    if (Failed(probe.Open(path)) || Failed(probe.FrameAt(0, frame)) || frame.Empty() ||
        frame.Width() > kMaxPictureSide || frame.Height() > kMaxPictureSide)
        return nullptr;
    auto picture = std::make_shared<OverlayPicture>();
    picture->width = frame.Width();
    picture->height = frame.Height();
    picture->pixels.reserve(static_cast<size_t>(frame.Width()) * static_cast<size_t>(frame.Height()));
    // Rows are appended one after another, so pixel (x, y) lands at y * width + x, the layout
    // OrientPicture indexes by.
    for (int y = 0; y < frame.Height(); ++y)
        picture->pixels.insert(picture->pixels.end(), frame.Row(y), frame.Row(y) + frame.Width());
    // Pictures without transparency decode with an alpha of 0 in some formats: those are opaque.
    if (probe.Facts().bitsPerPixel != 32)
        for (uint32_t& pixel : picture->pixels)
            pixel |= 0xFF000000u;
    return picture;
}

} // namespace

// Walks the target and looks up the source pixel for each position, so every target pixel is
// written exactly once. An invalid picture comes back unchanged.
OverlayPicture OrientPicture(const OverlayPicture& picture, int orientation)
{
    if (!picture.IsValid())
        return picture;
    // The low two bits count quarter turns and the next bit asks for the mirror: 5 is one turn,
    // then a mirror.
    const int turns = orientation & 3;
    const bool mirror = (orientation & 4) != 0;
    const int w = picture.width, h = picture.height;
    OverlayPicture turned;
    turned.width = (turns & 1) ? h : w;
    turned.height = (turns & 1) ? w : h;
    turned.pixels.resize(picture.pixels.size());
    for (int y = 0; y < turned.height; ++y) {
        for (int x = 0; x < turned.width; ++x) {
            const int tx = mirror ? turned.width - 1 - x : x; // mirrored after turning
            int sx = 0, sy = 0;
            // For a picture 3 wide and 2 high turned once, target (0, 0) reads source (0, 1): the
            // bottom left corner moves to the top left.
            switch (turns) {
            case 0: sx = tx, sy = y; break;
            case 1: sx = y, sy = h - 1 - tx; break;       // 90 degrees clockwise
            case 2: sx = w - 1 - tx, sy = h - 1 - y; break;
            default: sx = w - 1 - y, sy = tx; break;      // 270 degrees clockwise
            }
            turned.pixels[static_cast<size_t>(y) * turned.width + x] = picture.pixels[static_cast<size_t>(sy) * w + sx];
        }
    }
    return turned;
}

SliceMargins OrientMargins(const SliceMargins& margins, int orientation)
{
    SliceMargins turned = margins;
    for (int turn = 0; turn < (orientation & 3); ++turn) // each a quarter clockwise
        turned = SliceMargins{turned.left, turned.bottom, turned.top, turned.right};
    // The mirror comes after the turns, as in OrientPicture; for an odd number of turns the other
    // order gives a different result.
    if (orientation & 4)
        std::swap(turned.left, turned.right);
    return turned;
}

// Blends from colourB to colourA by each pixel's weighted brightness. With colourA red and colourB
// blue, the grey 0x808080 has a light of 128 / 255, giving red 128 and blue 127.
OverlayPicture RecolourPicture(const OverlayPicture& picture, uint32_t colourA, uint32_t colourB)
{
    OverlayPicture recoloured = picture;
    const auto channel = [](uint32_t colour, int shift) { return static_cast<double>((colour >> shift) & 0xFF); };
    for (uint32_t& pixel : recoloured.pixels) {
        const double light = (0.299 * channel(pixel, 16) + 0.587 * channel(pixel, 8) + 0.114 * channel(pixel, 0)) / 255;
        uint32_t mixed = pixel & 0xFF000000u;
        for (const int shift : {16, 8, 0}) {
            const double value = channel(colourB, shift) + (channel(colourA, shift) - channel(colourB, shift)) * light;
            mixed |= static_cast<uint32_t>(std::lround(std::clamp(value, 0.0, 255.0))) << shift;
        }
        pixel = mixed;
    }
    return recoloured;
}

struct StylePictureCache::Impl {
    struct PreparedKey {
        wxString path;
        Treatment treatment;
        // Every treatment field takes part in the order; one left out would let two different
        // treatments share a cached picture.
        bool operator<(const PreparedKey& other) const
        {
            const auto tie = [](const PreparedKey& key) {
                return std::tie(key.path, key.treatment.orientation, key.treatment.recolour, key.treatment.colourA,
                                key.treatment.colourB);
            };
            return tie(*this) < tie(other);
        }
    };

    std::mutex lock; // guards both maps: render threads and the UI thread ask
    std::map<wxString, std::shared_ptr<const OverlayPicture>> loaded;
    std::map<PreparedKey, std::shared_ptr<const OverlayPicture>> prepared;
};

StylePictureCache::StylePictureCache() : m_impl(std::make_unique<Impl>()) {}

StylePictureCache::~StylePictureCache() = default;

StylePictureCache& StylePictureCache::Instance()
{
    static StylePictureCache cache;
    return cache;
}

std::shared_ptr<const OverlayPicture> StylePictureCache::Load(const wxString& path)
{
    {
        std::lock_guard guard(m_impl->lock);
        if (const auto found = m_impl->loaded.find(path); found != m_impl->loaded.end())
            return found->second;
    }
    // Read outside the lock: other frames go on drawing meanwhile. A missing file is
    // remembered as missing too.
    std::shared_ptr<const OverlayPicture> picture = ReadPicture(LocateStylePicture(path));
    std::lock_guard guard(m_impl->lock);
    // Another thread may have stored the same path meanwhile; emplace then keeps that entry and
    // returns it, dropping the picture just read.
    return m_impl->loaded.emplace(path, std::move(picture)).first->second;
}

std::shared_ptr<const OverlayPicture> StylePictureCache::Prepared(const wxString& path, const Treatment& treatment)
{
    const Impl::PreparedKey key{path, treatment};
    {
        std::lock_guard guard(m_impl->lock);
        if (const auto found = m_impl->prepared.find(key); found != m_impl->prepared.end())
            return found->second;
    }
    // Load takes the same non-recursive mutex, so it must be called after the guarded block above
    // has ended.
    const std::shared_ptr<const OverlayPicture> source = Load(path);
    // Nothing is stored for a missing picture here; Load already remembers the failure.
    if (!source)
        return nullptr;
    OverlayPicture picture = OrientPicture(*source, treatment.orientation);
    if (treatment.recolour)
        picture = RecolourPicture(picture, treatment.colourA, treatment.colourB);
    auto made = std::make_shared<const OverlayPicture>(std::move(picture));
    std::lock_guard guard(m_impl->lock);
    // The whole map is emptied at the limit, with no record of which entries were used last.
    if (m_impl->prepared.size() >= kMaxPrepared)
        m_impl->prepared.clear();
    return m_impl->prepared.emplace(key, std::move(made)).first->second;
}

void StylePictureCache::Clear()
{
    std::lock_guard guard(m_impl->lock);
    m_impl->loaded.clear();
    m_impl->prepared.clear();
}
