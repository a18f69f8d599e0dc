/*
 * Chooses the colours of a GIF and translates pixels to them. GifDepthForCount gives the depth,
 * BuildGifPalette takes a fixed table or runs the median cut over the counted colours, and
 * GifColourMapper turns a pixel's colour into an index of that palette. All three keep one entry
 * apart for the transparent key colour: the depth leaves room for it, the builder appends it last
 * and the mapper drops it from its copy. The mapper needs the same palette the GIF is written
 * with, or its indices point at other colours.
 */
#include "production/format/GifPalette.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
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

// Channel 0 is red, 1 green and 2 blue, matching the order of mean and error; channel 1 of
// 0x00FF8000 is 0x80.
int Channel(uint32_t rgb, int channel) { return static_cast<int>((rgb >> (16 - 8 * channel)) & 0xFF); }

// A box of colours of the median cut with its weighted mean and, per channel, its
// weighted squared error around that mean.
struct ColourBox {
    // The box covers the range [begin, end) of one shared colour vector. Boxes never overlap, so
    // sorting inside one leaves the ranges of the others valid.
    size_t begin = 0, end = 0;
    double mean[3] = {};
    double error[3] = {};
    uint64_t total = 0;

    // The error is a sum, not an average, so a box with many pixels outranks an equally spread one
    // with few.
    double LargestError() const { return std::max({error[0], error[1], error[2]}); }
    int WidestChannel() const { return static_cast<int>(std::max_element(error, error + 3) - error); }
};

// Gets the error in one pass as the sum of weight × value² less (sum of weight × value)² / total.
// A channel value 10 counted once and 20 counted three times gives 1300 - 70² / 4 = 75, around a
// mean of 17.5.
ColourBox MeasureColourBox(const std::vector<Weighted>& colours, size_t begin, size_t end)
{
    ColourBox box{begin, end};
    double sum[3] = {}, squares[3] = {};
    for (size_t i = begin; i < end; ++i) {
        const double weight = static_cast<double>(colours[i].count);
        for (int c = 0; c < 3; ++c) {
            const double value = Channel(colours[i].rgb, c);
            sum[c] += weight * value;
            squares[c] += weight * value * value;
        }
        box.total += colours[i].count;
    }
    // Keeps the divisions below defined when the range is empty or its counts are all 0.
    const double total = std::max<double>(1.0, static_cast<double>(box.total));
    for (int c = 0; c < 3; ++c) {
        box.mean[c] = sum[c] / total;
        // Rounding can leave a tiny negative difference where the true error is 0.
        box.error[c] = std::max(0.0, squares[c] - sum[c] * sum[c] / total);
    }
    return box;
}

GifColour MeanColour(const double mean[3])
{
    const auto channel = [&](int c) { return static_cast<int>(std::lround(std::clamp(mean[c], 0.0, 255.0))); };
    return Rgb(channel(0), channel(1), channel(2));
}

// Median cut: splits the box whose colours lie furthest from their mean (weighted by
// their pixel counts, so that the palette follows the pixels, not rare colours) at
// the weighted median of its widest channel, until there are `wanted` boxes; each box
// gives its weighted mean colour.
std::vector<GifColour> MedianCut(std::vector<Weighted> colours, size_t wanted)
{
    std::vector<ColourBox> boxes;
    if (!colours.empty())
        boxes.push_back(MeasureColourBox(colours, 0, colours.size()));
    while (boxes.size() < wanted) {
        // A box with a single colour cannot be split, so it ranks as -1, below any box that can.
        const auto chosen = std::max_element(boxes.begin(), boxes.end(), [](const ColourBox& a, const ColourBox& b) {
            return (a.end - a.begin < 2 ? -1.0 : a.LargestError()) < (b.end - b.begin < 2 ? -1.0 : b.LargestError());
        });
        if (chosen->end - chosen->begin < 2 || chosen->LargestError() <= 0.0)
            break; // every box holds one colour
        // A copy, because *chosen is overwritten below and push_back may move the boxes; chosen
        // must not be used after that.
        const ColourBox box = *chosen;
        const int channel = box.WidestChannel();
        const auto first = colours.begin() + static_cast<ptrdiff_t>(box.begin);
        const auto last = colours.begin() + static_cast<ptrdiff_t>(box.end);
        std::sort(first, last, [channel](const Weighted& a, const Weighted& b) {
            return Channel(a.rgb, channel) < Channel(b.rgb, channel);
        });
        // Walks up to the colour where half of the box's pixels are reached, but stops before the
        // last colour so that neither side is empty. Counts of 6, 1, 1 split after the first
        // colour (12 >= 8); counts of 1, 1, 6 split after the second, as the loop ends there.
        uint64_t running = 0;
        size_t split = box.begin + 1;
        for (size_t i = box.begin; i + 1 < box.end; ++i) {
            running += colours[i].count;
            split = i + 1;
            if (running * 2 >= box.total)
                break;
        }
        *chosen = MeasureColourBox(colours, box.begin, split);
        boxes.push_back(MeasureColourBox(colours, split, box.end));
    }
    std::vector<GifColour> result;
    for (const ColourBox& box : boxes)
        result.push_back(MeanColour(box.mean));
    return result;
}

} // namespace

// One entry of each depth is reserved for the key colour, hence the - 1: 4 counted entries already
// need 3 bits. The result is at least 2, and counts above 255 stay at 8.
int GifDepthForCount(int countedEntries)
{
    int depth = 2;
    while (depth < 8 && countedEntries > (1 << depth) - 1)
        ++depth;
    return depth;
}

std::vector<GifColour> BuildGifPalette(int depth, const GifColourCounts& counts)
{
    // The depth is not checked here; it should lie in 1..8, the range GifAnimation allows.
    const size_t entries = size_t{1} << depth;
    std::vector<GifColour> palette;
    if (entries <= 16) {
        palette = entries == 16 ? kFixed16 : entries == 8 ? kFixed8 : entries == 4 ? kFixed4 : kFixed2;
    } else {
        std::vector<Weighted> colours;
        colours.reserve(counts.size());
        for (const auto& [rgb, count] : counts)
            colours.push_back({rgb, count});
        // What remains beside the key and the 20 standard colours: 11 slots at depth 5, 235 at
        // depth 8. Smaller depths took the other branch, so the subtraction cannot wrap.
        const size_t ownSlots = entries - 1 - kFirstStandard.size() - kSecondStandard.size();
        palette.assign(kFirstStandard.begin(), kFirstStandard.end());
        std::vector<GifColour> own = MedianCut(std::move(colours), ownSlots);
        // The median cut may stop early when there are few colours; without the fill, the second
        // table and the key would move to lower indices and the size would no longer be 2^depth.
        own.resize(ownSlots); // unused slots stay black
        palette.insert(palette.end(), own.begin(), own.end());
        palette.insert(palette.end(), kSecondStandard.begin(), kSecondStandard.end());
    }
    // Only the last entry may be the key colour, or opaque pixels would vanish.
    for (GifColour& colour : palette)
        if (colour == kGifKeyColour)
            colour = kGifKeyStandIn;
    // Must come after the replacement above, which would otherwise change the key entry too. It
    // brings the palette to 2^depth entries.
    palette.push_back(kGifKeyColour);
    return palette;
}

// Works on its own copy, so the caller's palette may change or go away. Dropping the last entry
// leaves the other indices as they were.
GifColourMapper::GifColourMapper(const std::vector<GifColour>& palette) : m_palette(palette)
{
    if (!m_palette.empty())
        m_palette.pop_back(); // the key colour is only for unchanged pixels
}

uint8_t GifColourMapper::Map(uint32_t rgb)
{
    // Neighbouring pixels mostly share their colour.
    if (m_lastIndex >= 0 && rgb == m_lastColour)
        return static_cast<uint8_t>(m_lastIndex);
    // Set before the lookup because both ways out below store the matching m_lastIndex; the two
    // fields must change together.
    m_lastColour = rgb;
    const auto found = m_cache.find(rgb);
    if (found != m_cache.end()) {
        m_lastIndex = found->second;
        return found->second;
    }
    const int r = Channel(rgb, 0), g = Channel(rgb, 1), b = Channel(rgb, 2);
    int best = INT_MAX;
    uint8_t bestIndex = 0;
    for (size_t i = 0; i < m_palette.size(); ++i) {
        const int dr = r - m_palette[i].red, dg = g - m_palette[i].green, db = b - m_palette[i].blue;
        const int distance = dr * dr + dg * dg + db * db;
        // Strictly less, so on a tie or a repeated colour the lowest index wins. A palette of 256
        // entries leaves the indices 0 to 254, which fit the byte.
        if (distance < best) {
            best = distance;
            bestIndex = static_cast<uint8_t>(i);
        }
    }
    m_cache.emplace(rgb, bestIndex);
    m_lastIndex = bestIndex;
    return bestIndex;
}
