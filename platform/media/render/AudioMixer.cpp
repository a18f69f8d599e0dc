/*
 * Renders a span by walking the group's tree of layers down to the sources and adding each
 * source's sound into one float mix. MixSpan sets the span's rate, channels and limits, which the
 * methods below it read from the members, so it has to run before them. Each source is first read
 * into m_read, at its own speed, and then added to m_mix with the volume of the layers above it.
 * When the group has active processing, the processor calls back for the mix it needs; otherwise
 * the mix is used directly. Only the end result is turned into 16-bit samples.
 */
#include "platform/media/render/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/media/edit/EditTimes.h"
#include "platform/media/edit/EditTrack.h"

int64_t AudioMixer::TimeOfFrame(int64_t frame) const
{
    return MulDiv(frame, kUnitsPerSecond, m_rate);
}

float AudioMixer::LevelAt(const std::vector<const EditLayer*>& chain, int64_t time) const
{
    float level = 1.0f;
    // The levels multiply: a track at 0.5 inside a composition at 0.5 sounds at 0.25. A layer
    // without an envelope leaves the level alone.
    for (const EditLayer* layer : chain)
        if (!layer->Envelope().Empty())
            level *= layer->Envelope().LevelAt(time);
    return level;
}

HResult AudioMixer::MixSpan(const EditGroup& group, int groupIndex, int64_t firstFrame, int frameCount)
{
    m_rate = group.SampleRate();
    m_channels = group.Channels();
    m_firstFrame = firstFrame;
    m_frameCount = std::max(frameCount, 0);
    // The mix must start from silence, because MixSource adds to what is there.
    m_mix.assign(static_cast<size_t>(m_frameCount) * m_channels, 0.0f);
    std::vector<const EditLayer*> chain;
    return MixLayer(group, "g" + std::to_string(groupIndex), chain);
}

HResult AudioMixer::Render(const EditGroup& group, int groupIndex, int64_t firstFrame, int frameCount,
                           std::vector<int16_t>& out, wxString& error)
{
    m_error.clear();
    HResult result = S_OK;
    std::vector<float>* sound = &m_mix;
    if (group.Processing().Active()) {
        // The processor chooses the span it asks for, which need not be the one requested from
        // Render; MixSpan resets the span members each time. into must have room for count ×
        // channels floats.
        const auto mix = [&](int64_t first, int count, float* into) {
            const HResult mixed = MixSpan(group, groupIndex, first, count);
            std::copy(m_mix.begin(), m_mix.end(), into);
            return mixed;
        };
        m_processed.resize(static_cast<size_t>(std::max(frameCount, 0)) * group.Channels());
        result = m_processor.Render(group.Processing(), group.SampleRate(), group.Channels(), firstFrame,
                                    std::max(frameCount, 0), mix, m_processed.data());
        // A message already set while mixing names the cause, so the processor's text is taken
        // only when there is none.
        if (Failed(result) && m_error.empty())
            m_error = m_processor.ErrorText();
        sound = &m_processed;
    } else {
        result = MixSpan(group, groupIndex, firstFrame, frameCount);
    }
    out.resize(sound->size());
    // Clipping waits until the whole mix is summed, so loud sources may still cancel out. Full
    // scale maps to 32767 on both sides: -1.0 becomes -32767, and 0.5 becomes 16384. The
    // conversion also runs after a failure, so the result decides whether out is usable.
    for (size_t i = 0; i < sound->size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp((*sound)[i], -1.0f, 1.0f) * 32767.0f));
    error = m_error;
    return result;
}

HResult AudioMixer::MixLayer(const EditLayer& layer, const std::string& key, std::vector<const EditLayer*>& chain)
{
    // chain holds the layers from the group down to this one while its content is mixed. The
    // matching pop at the end keeps a sibling from inheriting this layer's envelope.
    chain.push_back(&layer);
    HResult result = S_OK;
    const int64_t spanStart = TimeOfFrame(m_firstFrame);
    const int64_t spanStop = TimeOfFrame(m_firstFrame + m_frameCount);
    if (const EditTrack* track = layer.AsTrack()) {
        // Each step asks for the source after the last one's stop. The walk ends at the first
        // source that starts at or after the span's stop, which relies on sources coming in time
        // order.
        for (const EditSource* source = track->NextSource(std::numeric_limits<int64_t>::min());
             source && source->Start() < spanStop && Succeeded(result); source = track->NextSource(source->Stop())) {
            if (source->Stop() > spanStart && !source->IsBlank())
                result = MixSource(*source, key, chain);
        }
    } else {
        const EditComposition& composition = *layer.AsComposition();
        // The key spells the path through the tree: "g0/1/0" is layer 0 of layer 1 in group 0. It
        // keeps apart the readers and stretchers of layers that play the same file.
        for (int priority = 0; priority < composition.LayerCount() && Succeeded(result); ++priority)
            result = MixLayer(*composition.Layer(priority), key + '/' + std::to_string(priority), chain);
    }
    chain.pop_back();
    return result;
}

HResult AudioMixer::MixSource(const EditSource& source, const std::string& key,
                              const std::vector<const EditLayer*>& chain)
{
    AudioStreamReader* reader = m_readers.Audio(key, source.MediaName(), m_rate, m_channels, m_error);
    if (!reader)
        return E_FAIL;
    // The sample frames of the span that lie inside the source.
    const int64_t begin = std::max(m_firstFrame, FirstSampleFrom(source.Start(), m_rate));
    // Start and stop go through the same rounding, so a source that begins where another stops
    // gets the same boundary frame: none is mixed twice or left out.
    const int64_t end = std::min(m_firstFrame + m_frameCount, FirstSampleFrom(source.Stop(), m_rate));
    if (end <= begin)
        return S_OK;
    const int count = static_cast<int>(end - begin);
    if (const HResult read = ReadSourceSpan(*reader, source, key, begin, count); Failed(read))
        return read;
    // Without any envelope the level is 1 throughout, which saves evaluating the chain for every
    // sample frame.
    const bool flat = std::all_of(chain.begin(), chain.end(), [](const EditLayer* l) { return l->Envelope().Empty(); });
    // A source may begin inside the span: with the span at frame 1000, begin at 1200 and stereo
    // sound, mixing starts 400 floats in.
    float* mix = m_mix.data() + (begin - m_firstFrame) * m_channels;
    for (int i = 0; i < count; ++i) {
        const float level = flat ? 1.0f : LevelAt(chain, TimeOfFrame(begin + i));
        for (int c = 0; c < m_channels; ++c)
            mix[i * m_channels + c] += level * m_read[static_cast<size_t>(i) * m_channels + c];
    }
    return S_OK;
}

HResult AudioMixer::ReadSourceSpan(AudioStreamReader& reader, const EditSource& source, const std::string& key,
                                   int64_t begin, int count)
{
    // Within this of its own speed a source is resampled: its pitch moves by less
    // than anyone hears, and its timing stays exact.
    constexpr double kResampledSpeeds = 0.001;
    const double speed = source.Speed();
    // Media position, in sample frames, of the first frame of the span.
    const double mediaFirst = static_cast<double>(source.MediaTimeAt(TimeOfFrame(begin))) * m_rate / kUnitsPerSecond;
    // Starting from zeros lets the branch for extreme speeds return silence without reading.
    m_read.assign(static_cast<size_t>(count) * m_channels, 0.0f);
    HResult result = S_OK;
    if (std::abs(speed - 1.0) < 1e-9) {
        result = reader.Read(static_cast<int64_t>(std::floor(mediaFirst)), count, m_read.data());
    } else if (std::abs(speed - 1.0) < kResampledSpeeds) {
        result = ReadResampled(reader, speed, mediaFirst, count);
    } else if (speed < TempoStretcher::kSlowest || speed > TempoStretcher::kFastest) {
        return S_OK; // no sound anyone could hear: silence
    } else {
        // The stretcher is kept between calls under layer and file, so a following span can
        // continue its state instead of starting anew.
        std::unique_ptr<TempoStretcher>& stretcher = m_stretchers[key + '|' + source.MediaName().utf8_string()];
        if (!stretcher)
            stretcher = std::make_unique<TempoStretcher>();
        result = stretcher->Render(reader, speed, begin, std::llround(mediaFirst), count, m_read.data());
        if (Failed(result))
            m_error = stretcher->ErrorText();
        // Returns here because the failure text came from the stretcher; the common exit below
        // would replace it with the reader's.
        return result;
    }
    if (Failed(result))
        m_error = reader.ErrorText();
    return result;
}

HResult AudioMixer::ReadResampled(AudioStreamReader& reader, double speed, double mediaFirst, int count)
{
    const auto readFirst = static_cast<int64_t>(std::floor(mediaFirst));
    // Covers the last position plus the neighbour needed for interpolation. With count 3, speed
    // 1.0005 and a start 0.25 past a whole frame, the last position is 2.251: ceil gives 3, plus 2
    // makes 5 frames, while frames 2 and 3 are needed. count is at least 1 here, as MixSource
    // leaves early on an empty span.
    const int readCount = static_cast<int>(std::ceil((count - 1) * speed + (mediaFirst - readFirst))) + 2;
    m_unresampled.resize(static_cast<size_t>(readCount) * m_channels);
    const HResult read = reader.Read(readFirst, readCount, m_unresampled.data());
    if (Failed(read))
        return read;
    for (int i = 0; i < count; ++i) {
        const double position = mediaFirst - readFirst + i * speed;
        // The limit keeps at + 1 inside the buffer.
        const int at = std::min(static_cast<int>(position), readCount - 2);
        const float share = static_cast<float>(position - at);
        for (int c = 0; c < m_channels; ++c) {
            const float a = m_unresampled[static_cast<size_t>(at) * m_channels + c];
            const float b = m_unresampled[static_cast<size_t>(at + 1) * m_channels + c];
            // Linear interpolation: between 0.2 and 0.6 a share of 0.25 gives 0.3.
            m_read[static_cast<size_t>(i) * m_channels + c] = a + (b - a) * share;
        }
    }
    return S_OK;
}
