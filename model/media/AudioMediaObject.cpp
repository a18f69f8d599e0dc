/*
 * Keeps the sound an item plays as pieces laid end to end; a piece's position is the sum of the
 * lengths before it and is not stored. Edits call SplitAt at both ends of their range and then
 * remove, scale or replace the whole pieces between. Level queries walk the same list, map each
 * overlap back to source times and read the peaks there. BeginRebuild has to come before the
 * edits, since it discards the list; without a rebuild GetLevel sets up the plain list itself.
 */
#include "model/media/AudioMediaObject.h"

#include "model/media/MediaSourceCache.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int FullScale = 32767;
// The loudest part that FindPeak reports is one block of levels long.
constexpr int64_t PeakWindow = LevelEnvelope::BlockUnits;

// Linear between the two end gains; a piece without length answers its start gain, which avoids a
// division by zero.
double GainAt(const AudioMediaObject::Piece& piece, int64_t offset)
{
    if (piece.length <= 0)
        return piece.startGain;
    const double share = static_cast<double>(offset) / static_cast<double>(piece.length);
    return piece.startGain + (piece.endGain - piece.startGain) * share;
}

} // namespace

AudioMediaObject::AudioMediaObject(const wxString& path, int options) : m_path(path), m_options(options) {}

std::shared_ptr<ItemMediaObject> AudioMediaObject::MakeFresh() const
{
    return std::make_shared<AudioMediaObject>(m_path, m_options);
}

void AudioMediaObject::RegisterUnder(int itemId)
{
    m_itemId = itemId;
    changed = true;
}

// Leaves one piece over the whole media at gain 1, or none when mediaLength is not positive.
// Levels already fetched are kept.
bool AudioMediaObject::BeginRebuild()
{
    m_pieces.clear();
    if (mediaLength > 0)
        m_pieces.push_back({0, 0, mediaLength, 1.0, 1.0});
    changed = false;
    m_built = true;
    return true;
}

void AudioMediaObject::Reset()
{
    // Back to the plain settings; the edits of the rebuild stay.
    m_level = 1.0;
    m_mix = {1.0, 1.0, 1.0};
    m_configuration = {};
}

int AudioMediaObject::Configure(const std::array<double, 15>& values)
{
    m_configuration = values;
    changed = true;
    return 1;
}

int64_t AudioMediaObject::PlayedLength() const
{
    int64_t total = 0;
    for (const Piece& piece : m_pieces)
        total += piece.length;
    return total;
}

// Splitting a piece of length 100 with gain 1 to 0 at 25 gives 25 long with gain 1 to 0.75 and 75
// long with gain 0.75 to 0, so the sound is unchanged. A time on a boundary splits nothing.
size_t AudioMediaObject::SplitAt(int64_t time)
{
    int64_t position = 0;
    for (size_t index = 0; index < m_pieces.size(); ++index) {
        Piece& piece = m_pieces[index];
        if (time <= position)
            return index;
        if (time < position + piece.length) {
            const int64_t offset = time - position;
            Piece second = piece;
            second.sourceStart += offset;
            second.length -= offset;
            second.startGain = GainAt(piece, offset);
            piece.endGain = second.startGain;
            piece.length = offset;
            // Both halves are finished before this call, because the insertion can move the
            // elements and leave the reference piece dangling.
            m_pieces.insert(m_pieces.begin() + static_cast<std::ptrdiff_t>(index) + 1, second);
            return index + 1;
        }
        position += piece.length;
    }
    return m_pieces.size();
}

// Later pieces move up to close the gap, so times passed to the next edit count along the
// shortened list.
void AudioMediaObject::Cut(int64_t from, int64_t to)
{
    if (to <= from)
        return;
    // The earlier time is split first: a split at the later one adds its piece behind this index,
    // while the reverse order would shift last by one.
    const size_t first = SplitAt(from);
    const size_t last = SplitAt(to);
    m_pieces.erase(m_pieces.begin() + static_cast<std::ptrdiff_t>(first),
                   m_pieces.begin() + static_cast<std::ptrdiff_t>(last));
}

// Multiplies the ramp onto the gains already there. A ramp from 0 to 1 over 0 to 100 that meets
// pieces of 40 and 60 gives them 0 to 0.4 and 0.4 to 1.
void AudioMediaObject::LevelRamp(int64_t from, int64_t to, double startLevel, double endLevel)
{
    if (to <= from)
        return;
    const size_t first = SplitAt(from);
    const size_t last = SplitAt(to);
    const auto levelAt = [&](int64_t time) {
        return startLevel + (endLevel - startLevel) * static_cast<double>(time - from) / static_cast<double>(to - from);
    };
    int64_t position = 0;
    for (size_t index = 0; index < first; ++index)
        position += m_pieces[index].length;
    for (size_t index = first; index < last; ++index) {
        Piece& piece = m_pieces[index];
        piece.startGain *= levelAt(position);
        piece.endGain *= levelAt(position + piece.length);
        position += piece.length;
    }
}

// Replaces the range instead of pushing later sound back, so a range inside the list keeps the
// total length. The new piece starts at gain 1, and ramps laid over the range before are lost with
// the old pieces.
void AudioMediaObject::InsertMediaSegment(int64_t from, int64_t to, int64_t mediaIn, int64_t /*mediaOut*/,
                                          const wxString& path, uint32_t /*segmentWord*/)
{
    if (to <= from)
        return;
    auto known = std::find(extraMediaPaths.begin(), extraMediaPaths.end(), path);
    if (known == extraMediaPaths.end())
        known = extraMediaPaths.insert(extraMediaPaths.end(), path);
    // Source 0 is the item's own file, so the first extra path becomes source 1; a path used again
    // shares its number and levels.
    const int source = static_cast<int>(known - extraMediaPaths.begin()) + 1;
    const size_t first = SplitAt(from);
    const size_t last = SplitAt(to);
    m_pieces.erase(m_pieces.begin() + static_cast<std::ptrdiff_t>(first),
                   m_pieces.begin() + static_cast<std::ptrdiff_t>(last));
    m_pieces.insert(m_pieces.begin() + static_cast<std::ptrdiff_t>(first), Piece{source, mediaIn, to - from, 1.0, 1.0});
}

void AudioMediaObject::SetSourceLevels(int source, std::shared_ptr<const LevelEnvelope> levels)
{
    if (source < 0)
        return;
    if (m_levels.size() <= static_cast<size_t>(source))
        m_levels.resize(static_cast<size_t>(source) + 1);
    m_levels[static_cast<size_t>(source)] = std::move(levels);
}

std::vector<wxString> AudioMediaObject::LevelSourcePaths() const
{
    std::vector<wxString> paths{m_path};
    paths.insert(paths.end(), extraMediaPaths.begin(), extraMediaPaths.end());
    return paths;
}

bool AudioMediaObject::HasLevels()
{
    const std::vector<wxString> paths = LevelSourcePaths();
    if (m_levels.size() < paths.size())
        m_levels.resize(paths.size());
    for (size_t source = 0; source < paths.size(); ++source) {
        // Only looks in the cache and keeps what it finds, so a later call asks just for the
        // sources still lacking.
        if (!m_levels[source])
            m_levels[source] = g_mediaSourceCache.FindLevels(paths[source]);
        if (!m_levels[source])
            return false;
    }
    return true;
}

const LevelEnvelope& AudioMediaObject::LevelsOf(int source)
{
    if (m_levels.size() <= static_cast<size_t>(source))
        m_levels.resize(static_cast<size_t>(source) + 1);
    auto& levels = m_levels[static_cast<size_t>(source)];
    if (!levels) {
        const wxString& path = source == 0 ? m_path : extraMediaPaths[static_cast<size_t>(source) - 1];
        levels = g_mediaSourceCache.GetLevels(path);
    }
    return *levels;
}

// Combines the loudest block of each overlap with the larger end gain, so the result can exceed
// the true peak when the two lie apart. A source peak of 0.5 under a ramp from 0 to 1, asked over
// its second half, gives 0.5 * 1 * 32767 = 16383.5, rounded to 16384.
int AudioMediaObject::GetLevel(int64_t from, int64_t to)
{
    if (!m_built) {
        // Not rebuilt yet: the whole media plays.
        m_pieces.clear();
        if (mediaLength > 0)
            m_pieces.push_back({0, 0, mediaLength, 1.0, 1.0});
        m_built = true;
    }
    double peak = 0.0;
    int64_t position = 0;
    for (const Piece& piece : m_pieces) {
        const int64_t a = std::max(from, position), b = std::min(to, position + piece.length);
        if (a < b) {
            const double gain = std::max(GainAt(piece, a - position), GainAt(piece, b - position));
            const float level = LevelsOf(piece.source).PeakOver(piece.sourceStart + (a - position),
                                                                 piece.sourceStart + (b - position));
            peak = std::max(peak, level * gain);
        }
        position += piece.length;
        if (position >= to)
            break;
    }
    // The item's level factor comes in last, and sums above 1 are held at full scale.
    const double scaled = std::clamp(peak * m_level, 0.0, 1.0) * FullScale;
    return static_cast<int>(std::lround(scaled));
}

void AudioMediaObject::FindPeak(int64_t* peakPosition, int64_t* peakEnd, int* value)
{
    // The length has to be read first, as the same variable returns the end of the loudest part.
    const int64_t length = *peakEnd;
    *peakPosition = 0;
    *value = 0;
    for (int64_t at = 0; at < length; at += PeakWindow) {
        const int level = GetLevel(at, std::min(at + PeakWindow, length));
        // The strict comparison keeps the earliest of equally loud windows; for silence the
        // position stays 0.
        if (level > *value) {
            *value = level;
            *peakPosition = at;
        }
    }
    *peakEnd = std::min(*peakPosition + PeakWindow, length);
}
