#include "production/format/GifPalette.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>

namespace {

constexpr GifColour Rgb(int r, int g, int b)
{
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

// The fixed palettes without their last (transparent) entry.
const std::vector<GifColour> kFixed16 = {Rgb(0, 0, 0),       Rgb(128, 0, 0),     Rgb(0, 128, 0),   Rgb(128, 128, 0),
                                         Rgb(0, 0, 128),     Rgb(192, 192, 192), Rgb(160, 160, 164), Rgb(128, 128, 128),
                                         Rgb(255, 0, 0),     Rgb(0, 255, 0),     Rgb(255, 255, 0), Rgb(0, 0, 255),
                                         Rgb(255, 0, 255),   Rgb(0, 255, 255),   Rgb(255, 255, 255)};
const std::vector<GifColour> kFixed8 = {Rgb(0, 0, 0),     Rgb(192, 192, 192), Rgb(255, 0, 0),    Rgb(0, 255, 0),
                                        Rgb(255, 255, 0), Rgb(0, 0, 255),     Rgb(255, 255, 255)};
const std::vector<GifColour> kFixed4 = {Rgb(0, 0, 0), Rgb(192, 192, 192), Rgb(255, 255, 255)};
const std::vector<GifColour> kFixed2 = {Rgb(0, 0, 0)};

// The two standard tables of ten colours that frame the animation's own colours.
const std::array<GifColour, 10> kFirstStandard = {Rgb(0, 0, 0),     Rgb(128, 0, 0),   Rgb(0, 128, 0),
                                                  Rgb(128, 128, 0), Rgb(0, 0, 128),   Rgb(128, 0, 128),
                                                  Rgb(0, 128, 128), Rgb(192, 192, 192), Rgb(192, 220, 192),
                                                  Rgb(166, 202, 240)};
const std::array<GifColour, 10> kSecondStandard = {Rgb(255, 251, 240), Rgb(160, 160, 164), Rgb(128, 128, 128),
                                                   Rgb(255, 0, 0),     Rgb(0, 255, 0),     Rgb(255, 255, 0),
                                                   Rgb(0, 0, 255),     Rgb(255, 0, 255),   Rgb(0, 255, 255),
                                                   Rgb(255, 255, 255)};

struct Weighted {
    uint32_t rgb;
    uint64_t count;
};

int Channel(uint32_t rgb, int channel) { return static_cast<int>((rgb >> (16 - 8 * channel)) & 0xFF); }

// Median cut: splits the box with the widest channel range at its weighted median
// until there are `wanted` boxes; each box gives its weighted mean colour.
std::vector<GifColour> MedianCut(std::vector<Weighted> colours, size_t wanted)
{
    struct Box {
        size_t begin, end;
    };
    std::vector<Box> boxes;
    if (!colours.empty())
        boxes.push_back({0, colours.size()});
    const auto widest = [&](const Box& box, int* channel) {
        int best = -1;
        for (int c = 0; c < 3; ++c) {
            int low = 255, high = 0;
            for (size_t i = box.begin; i < box.end; ++i) {
                low = std::min(low, Channel(colours[i].rgb, c));
                high = std::max(high, Channel(colours[i].rgb, c));
            }
            if (high - low > best) {
                best = high - low;
                *channel = c;
            }
        }
        return best;
    };
    while (boxes.size() < wanted) {
        size_t chosen = SIZE_MAX;
        int chosenChannel = 0, chosenRange = 0;
        for (size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2)
                continue;
            int channel = 0;
            const int range = widest(boxes[b], &channel);
            if (range > chosenRange) {
                chosenRange = range;
                chosen = b;
                chosenChannel = channel;
            }
        }
        if (chosen == SIZE_MAX)
            break; // every box holds one colour
        Box box = boxes[chosen];
        const auto first = colours.begin() + static_cast<ptrdiff_t>(box.begin);
        const auto last = colours.begin() + static_cast<ptrdiff_t>(box.end);
        std::sort(first, last, [chosenChannel](const Weighted& a, const Weighted& b) {
            return Channel(a.rgb, chosenChannel) < Channel(b.rgb, chosenChannel);
        });
        uint64_t total = 0;
        for (auto it = first; it != last; ++it)
            total += it->count;
        uint64_t running = 0;
        size_t split = box.begin + 1;
        for (size_t i = box.begin; i + 1 < box.end; ++i) {
            running += colours[i].count;
            split = i + 1;
            if (running * 2 >= total)
                break;
        }
        boxes[chosen] = {box.begin, split};
        boxes.push_back({split, box.end});
    }
    std::vector<GifColour> result;
    for (const Box& box : boxes) {
        uint64_t sum[3] = {}, total = 0;
        for (size_t i = box.begin; i < box.end; ++i) {
            for (int c = 0; c < 3; ++c)
                sum[c] += static_cast<uint64_t>(Channel(colours[i].rgb, c)) * colours[i].count;
            total += colours[i].count;
        }
        const auto mean = [&](int c) { return static_cast<int>((sum[c] + total / 2) / std::max<uint64_t>(1, total)); };
        result.push_back(Rgb(mean(0), mean(1), mean(2)));
    }
    return result;
}

} // namespace

int GifDepthForCount(int countedEntries)
{
    int depth = 2;
    while (depth < 8 && countedEntries > (1 << depth) - 1)
        ++depth;
    return depth;
}

std::vector<GifColour> BuildGifPalette(int depth, const GifColourCounts& counts)
{
    const size_t entries = size_t{1} << depth;
    std::vector<GifColour> palette;
    if (entries <= 16) {
        palette = entries == 16 ? kFixed16 : entries == 8 ? kFixed8 : entries == 4 ? kFixed4 : kFixed2;
    } else {
        std::vector<Weighted> colours;
        colours.reserve(counts.size());
        for (const auto& [rgb, count] : counts)
            colours.push_back({rgb, count});
        const size_t ownSlots = entries - 1 - kFirstStandard.size() - kSecondStandard.size();
        palette.assign(kFirstStandard.begin(), kFirstStandard.end());
        std::vector<GifColour> own = MedianCut(std::move(colours), ownSlots);
        own.resize(ownSlots); // unused slots stay black
        palette.insert(palette.end(), own.begin(), own.end());
        palette.insert(palette.end(), kSecondStandard.begin(), kSecondStandard.end());
    }
    // Only the last entry may be the key colour, or opaque pixels would vanish.
    for (GifColour& colour : palette)
        if (colour == kGifKeyColour)
            colour = kGifKeyStandIn;
    palette.push_back(kGifKeyColour);
    return palette;
}

GifColourMapper::GifColourMapper(const std::vector<GifColour>& palette) : m_palette(palette)
{
    if (!m_palette.empty())
        m_palette.pop_back(); // the key colour is only for unchanged pixels
}

uint8_t GifColourMapper::Map(uint32_t rgb)
{
    const auto found = m_cache.find(rgb);
    if (found != m_cache.end())
        return found->second;
    const int r = Channel(rgb, 0), g = Channel(rgb, 1), b = Channel(rgb, 2);
    int best = INT_MAX;
    uint8_t bestIndex = 0;
    for (size_t i = 0; i < m_palette.size(); ++i) {
        const int dr = r - m_palette[i].red, dg = g - m_palette[i].green, db = b - m_palette[i].blue;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < best) {
            best = distance;
            bestIndex = static_cast<uint8_t>(i);
        }
    }
    m_cache.emplace(rgb, bestIndex);
    return bestIndex;
}
