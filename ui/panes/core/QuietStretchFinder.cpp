#include "ui/panes/core/QuietStretchFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/media/probe/AudioStreamReader.h"

namespace {

// The sound is measured at a low rate in mono: the level is all that counts.
constexpr int kMeasureRate = 8000;
// Levels are taken over pieces of a quarter of a second; a stretch is four of them.
constexpr int kPieceFrames = kMeasureRate / 4;
constexpr int kPiecesPerStretch = 4;
// Below this level a stretch is digital silence, not noise.
constexpr double kSilence = 1e-5;
// Clips longer than this are only looked at this far.
constexpr int64_t kLongestLook = 600LL * 10'000'000;

int64_t ToFrames(int64_t units)
{
    return units * kMeasureRate / 10'000'000;
}

int64_t ToUnits(int64_t frames)
{
    return frames * 10'000'000 / kMeasureRate;
}

// The quietest stretch of one clip, in its media frames; -1 when it has none.
int64_t QuietestStretchOf(const SoundClip& clip, const std::function<bool()>& progress, bool* stopped)
{
    AudioStreamReader reader;
    if (Failed(reader.Open(clip.path, kMeasureRate, 1)))
        return -1;
    const int64_t first = ToFrames(clip.mediaStart);
    const int64_t pieces = ToFrames(std::min(clip.end - clip.start, kLongestLook)) / kPieceFrames;
    std::vector<double> energy; // per piece, the sum of the squares
    std::vector<float> samples(kPieceFrames);
    for (int64_t piece = 0; piece < pieces; ++piece) {
        if (Failed(reader.Read(first + piece * kPieceFrames, kPieceFrames, samples.data())))
            break;
        double sum = 0.0;
        for (const float sample : samples)
            sum += static_cast<double>(sample) * sample;
        energy.push_back(sum);
        if (progress && progress()) {
            *stopped = true;
            return -1;
        }
    }
    const int span = std::min<int>(kPiecesPerStretch, static_cast<int>(energy.size()));
    int64_t best = -1;
    double bestLevel = std::numeric_limits<double>::max();
    for (size_t at = 0; span > 0 && at + static_cast<size_t>(span) <= energy.size(); ++at) {
        double sum = 0.0;
        for (int i = 0; i < span; ++i)
            sum += energy[at + static_cast<size_t>(i)];
        const double level = std::sqrt(sum / (static_cast<double>(span) * kPieceFrames));
        if (level > kSilence && level < bestLevel) {
            bestLevel = level;
            best = static_cast<int64_t>(at);
        }
    }
    return best < 0 ? -1 : best * kPieceFrames;
}

} // namespace

std::vector<SoundClip> QuietStretchFinder::CollectSoundClips(const TimelineModel& model)
{
    std::vector<SoundClip> clips;
    for (const int stream : {StreamMainAudio, StreamSecondAudio, StreamAudio, StreamExtraAudio}) {
        const size_t first = clips.size();
        for (const auto& [id, item] : model.GetItemMap()) {
            if (item->stream == stream && !item->path.empty() && item->end > item->start)
                clips.push_back({item->path, item->start, item->end, item->outerIn});
        }
        std::sort(clips.begin() + static_cast<std::ptrdiff_t>(first), clips.end(),
                  [](const SoundClip& a, const SoundClip& b) { return a.start < b.start; });
    }
    return clips;
}

QuietStretch QuietStretchFinder::Find(const std::vector<SoundClip>& clips, const std::function<bool()>& progress)
{
    for (const SoundClip& clip : clips) {
        bool stopped = false;
        const int64_t frame = QuietestStretchOf(clip, progress, &stopped);
        if (stopped)
            return {};
        if (frame < 0)
            continue;
        const int64_t start = clip.start + ToUnits(frame);
        return {start, std::min(clip.end, start + kStretchLength)};
    }
    return {};
}
