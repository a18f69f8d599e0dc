#include "platform/media/render/TempoStretcher.h"

#include "platform/media/render/AudioFilterLinks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
}

namespace {

constexpr int kPieceFrames = 1024;
// Pieces of media the tempo chain may take at the normal speed before its first sound.
constexpr double kHeldPieces = 16.0;

// The factors of the tempo chain: halves or doubles while the rest lies outside 0.5 to
// 2, then the rest.
std::vector<double> TempoFactors(double speed)
{
    std::vector<double> factors;
    while (speed > 2.0) {
        factors.push_back(2.0);
        speed /= 2.0;
    }
    while (speed < 0.5) {
        factors.push_back(0.5);
        speed /= 0.5;
    }
    factors.push_back(speed);
    return factors;
}

} // namespace

TempoStretcher::TempoStretcher() = default;
TempoStretcher::~TempoStretcher() = default;

HResult TempoStretcher::Fail(const char* what, int error)
{
    m_error = wxString::Format("The sound could not be played at its speed: %s (%s).", what, AvErrorText(error));
    m_graph.reset();
    m_nextOutput = -1;
    return E_FAIL;
}

bool TempoStretcher::Continues(const AudioStreamReader& reader, double speed, int64_t outputFirst,
                               int64_t mediaFirst) const
{
    if (!m_graph || speed != m_speed || outputFirst != m_nextOutput || reader.SampleRate() != m_rate ||
        reader.Channels() != m_channels)
        return false;
    // The media the caller plays there and the media the filter is at may differ by
    // rounding only; more means another piece of media.
    const double expected =
        static_cast<double>(m_startMedia) + static_cast<double>(outputFirst - m_startOutput) * speed;
    return std::abs(static_cast<double>(mediaFirst) - expected) <= 2.0 + speed;
}

HResult TempoStretcher::Restart(const AudioStreamReader& reader, double speed)
{
    m_graph.reset(avfilter_graph_alloc());
    if (!m_graph)
        return Fail("no filter graph", AVERROR(ENOMEM));
    m_rate = reader.SampleRate();
    m_channels = reader.Channels();
    m_speed = speed;
    int result = 0;
    if (const char* failure = CreateInterleavedEnds(*m_graph, m_rate, m_channels, &m_source, &m_sink, &result))
        return Fail(failure, result);
    AVFilterContext* last = m_source;
    int index = 0;
    for (const double factor : TempoFactors(speed)) {
        AVFilterContext* tempo = nullptr;
        const std::string name = "tempo" + std::to_string(index++);
        const std::string args = "tempo=" + std::to_string(factor);
        result = avfilter_graph_create_filter(&tempo, avfilter_get_by_name("atempo"), name.c_str(), args.c_str(),
                                              nullptr, m_graph.get());
        if (result >= 0)
            result = avfilter_link(last, 0, tempo, 0);
        if (result < 0)
            return Fail("no tempo filter", result);
        last = tempo;
    }
    result = avfilter_link(last, 0, m_sink, 0);
    if (result >= 0)
        result = avfilter_graph_config(m_graph.get(), nullptr);
    if (result < 0)
        return Fail("the filters do not connect", result);
    m_ready.clear();
    return S_OK;
}

HResult TempoStretcher::FeedPiece(AudioStreamReader& reader)
{
    m_piece.resize(static_cast<size_t>(kPieceFrames) * m_channels);
    const HResult read = reader.Read(m_nextRead, kPieceFrames, m_piece.data());
    if (Failed(read)) {
        m_error = reader.ErrorText();
        m_nextOutput = -1;
        return read;
    }
    int result = PushInterleaved(m_source, *m_frame, m_piece.data(), kPieceFrames, m_rate, m_channels,
                                 m_nextRead - m_startMedia);
    if (result < 0)
        return Fail("the media was not taken", result);
    m_nextRead += kPieceFrames;
    result = PullInterleaved(m_sink, *m_frame, m_channels, m_ready);
    if (result == AVERROR(EINVAL))
        return Fail("the filter changed the sound's format", result);
    return result == AVERROR(EAGAIN) ? S_OK : Fail("no sound came out", result);
}

HResult TempoStretcher::Render(AudioStreamReader& reader, double speed, int64_t outputFirst, int64_t mediaFirst,
                               int frameCount, float* out)
{
    if (!(speed >= kSlowest && speed <= kFastest) || frameCount < 0)
        return E_INVALIDARG;
    if (!Continues(reader, speed, outputFirst, mediaFirst)) {
        if (const HResult restarted = Restart(reader, speed); Failed(restarted))
            return restarted;
        m_startOutput = outputFirst;
        m_startMedia = mediaFirst;
        m_nextRead = mediaFirst;
    }
    const size_t wanted = static_cast<size_t>(frameCount) * m_channels;
    // Each link of the chain holds back a window or two before its first sound, and a
    // link after faster ones needs that window's worth of their media: a few pieces more
    // than the media the span plays, times the speed, always bring it out.
    const auto held = static_cast<int64_t>(std::ceil(kHeldPieces * std::max(1.0, speed)));
    const auto pieces = static_cast<int64_t>(std::ceil(static_cast<double>(frameCount) * speed / kPieceFrames)) + held;
    for (int64_t fed = 0; m_ready.size() < wanted; ++fed) {
        if (fed > pieces)
            return Fail("no sound came out", AVERROR(EAGAIN));
        if (const HResult fedPiece = FeedPiece(reader); Failed(fedPiece))
            return fedPiece;
    }
    std::copy_n(m_ready.begin(), wanted, out);
    m_ready.erase(m_ready.begin(), m_ready.begin() + static_cast<std::ptrdiff_t>(wanted));
    m_nextOutput = outputFirst + frameCount;
    return S_OK;
}
