#include "platform/media/render/SoundProcessor.h"

#include "platform/media/render/AudioFilterLinks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
}

namespace {

// Large pieces: every piece costs the graph a round of its own, whatever its length.
constexpr int kMixPieceFrames = 8192;
// How much sound before a fresh start the filters hear, in seconds.
constexpr double kSettleSeconds = 0.25;
// The noise floor the filter is given lies this far above the learned level: noise
// moves around its average, and the louder moments must count as noise too.
constexpr double kFloorMarginDb = 3.0;

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

} // namespace

std::string SoundProcessor::FilterDescription(const SoundProcessing& settings)
{
    std::string chain;
    auto add = [&chain](const std::string& filter) { chain += (chain.empty() ? "" : ",") + filter; };
    if (settings.cutRumble)
        add("highpass=f=" + Number(SoundProcessing::kRumbleHz));
    if (settings.DenoiseActive()) {
        const double floorDb = std::clamp(settings.noiseFloorDb + kFloorMarginDb, SoundProcessing::kLowestFloorDb,
                                          SoundProcessing::kHighestFloorDb);
        const double reductionDb =
            std::clamp(settings.strength, 0.0, 1.0) * SoundProcessing::kMaxReductionDb;
        static constexpr const char* kNoiseTypes[] = {"w", "v", "s"};
        const int kind = std::clamp(settings.noiseKind, 0, 2);
        add("afftdn=nr=" + Number(std::max(reductionDb, 0.01)) + ":nf=" + Number(floorDb) + ":nt=" +
            kNoiseTypes[kind]);
    }
    if (settings.compress) {
        // acompressor takes its threshold as a linear level from 2^-10 up.
        const double threshold = std::clamp(std::pow(10.0, settings.thresholdDb / 20.0), 1.0 / 1024.0, 1.0);
        add("acompressor=threshold=" + Number(threshold) + ":ratio=" + Number(settings.EffectiveRatio()) +
            ":attack=5:release=100");
        const double gainDb =
            std::clamp(settings.gainDb, SoundProcessing::kLowestGainDb, SoundProcessing::kHighestGainDb);
        if (gainDb != 0.0)
            add("volume=" + Number(gainDb) + "dB:precision=float");
    }
    if (settings.limitPeaks) {
        // Without its own levelling, and with its look-ahead taken back out so that the
        // sound keeps in step.
        const double limit = std::clamp(std::isfinite(settings.peakLevel) ? settings.peakLevel : 1.0,
                                        SoundProcessing::kLowestPeakLevel, 1.0);
        add("alimiter=limit=" + Number(limit) + ":level=0:latency=1");
    }
    return chain;
}

SoundProcessor::SoundProcessor() = default;
SoundProcessor::~SoundProcessor() = default;

HResult SoundProcessor::Fail(const char* what, int error)
{
    m_error = wxString::Format("The sound could not be processed: %s (%s).", what, AvErrorText(error));
    m_graph.reset();
    m_nextOutput = -1;
    return E_FAIL;
}

HResult SoundProcessor::Restart(const SoundProcessing& settings, int rate, int channels, int64_t firstFrame)
{
    m_graph.reset(avfilter_graph_alloc());
    if (!m_graph)
        return Fail("no filter graph", AVERROR(ENOMEM));
    // The pieces are small: handing a piece's channels to worker threads costs more
    // than filtering them here.
    m_graph->nb_threads = 1;
    m_settings = settings;
    m_rate = rate;
    m_channels = channels;
    int result = 0;
    if (const char* failure = CreateInterleavedEnds(*m_graph, rate, channels, &m_source, &m_sink, &result))
        return Fail(failure, result);
    // Whatever the filters work in, the sink hands out interleaved floats.
    const std::string description = FilterDescription(settings) + ",aformat=sample_fmts=flt";
    AVFilterInOut* outputs = avfilter_inout_alloc();
    AVFilterInOut* inputs = avfilter_inout_alloc();
    if (!outputs || !inputs) {
        avfilter_inout_free(&outputs);
        avfilter_inout_free(&inputs);
        return Fail("no filter links", AVERROR(ENOMEM));
    }
    outputs->name = av_strdup("in");
    outputs->filter_ctx = m_source;
    inputs->name = av_strdup("out");
    inputs->filter_ctx = m_sink;
    result = avfilter_graph_parse_ptr(m_graph.get(), description.c_str(), &inputs, &outputs, nullptr);
    avfilter_inout_free(&outputs);
    avfilter_inout_free(&inputs);
    if (result >= 0)
        result = avfilter_graph_config(m_graph.get(), nullptr);
    if (result < 0)
        return Fail("the filters do not connect", result);
    m_nextFeed = std::max<int64_t>(0, firstFrame - std::llround(kSettleSeconds * rate));
    m_ready.clear();
    m_readyFirst = m_nextFeed;
    return S_OK;
}

HResult SoundProcessor::FeedPiece(const MixFunction& mix)
{
    m_piece.assign(static_cast<size_t>(kMixPieceFrames) * m_channels, 0.0f);
    if (const HResult mixed = mix(m_nextFeed, kMixPieceFrames, m_piece.data()); Failed(mixed)) {
        m_nextOutput = -1;
        return mixed;
    }
    int result =
        PushInterleaved(m_source, *m_frame, m_piece.data(), kMixPieceFrames, m_rate, m_channels, m_nextFeed);
    if (result < 0)
        return Fail("the mix was not taken", result);
    m_nextFeed += kMixPieceFrames;
    result = PullInterleaved(m_sink, *m_frame, m_channels, m_ready);
    if (result == AVERROR(EINVAL))
        return Fail("the filters changed the sound's format", result);
    return result == AVERROR(EAGAIN) ? S_OK : Fail("no sound came out", result);
}

HResult SoundProcessor::Render(const SoundProcessing& settings, int rate, int channels, int64_t firstFrame,
                               int frameCount, const MixFunction& mix, float* out)
{
    if (rate < 1 || channels < 1 || frameCount < 0 || firstFrame < 0)
        return E_INVALIDARG;
    if (!m_graph || firstFrame != m_nextOutput || rate != m_rate || channels != m_channels ||
        !(settings == m_settings)) {
        if (const HResult restarted = Restart(settings, rate, channels, firstFrame); Failed(restarted))
            return restarted;
    }
    const int64_t stop = firstFrame + frameCount;
    // The filters hold back at most a window or two: far more than that means they
    // will not give the span.
    const int64_t limit = stop + 4 * static_cast<int64_t>(rate) + kMixPieceFrames;
    auto readyStop = [this] { return m_readyFirst + static_cast<int64_t>(m_ready.size()) / m_channels; };
    while (m_ready.empty() || readyStop() < stop) {
        if (m_nextFeed > limit)
            return Fail("the filters gave too little sound", AVERROR(EAGAIN));
        if (const HResult fed = FeedPiece(mix); Failed(fed))
            return fed;
    }
    // Sound before the span (the settling run) is dropped.
    std::fill_n(out, static_cast<size_t>(frameCount) * channels, 0.0f);
    const int64_t copyFrom = std::max(firstFrame, m_readyFirst);
    if (copyFrom < stop) {
        const auto offset = static_cast<size_t>(copyFrom - m_readyFirst) * channels;
        std::copy_n(m_ready.begin() + static_cast<std::ptrdiff_t>(offset),
                    static_cast<size_t>(stop - copyFrom) * channels, out + (copyFrom - firstFrame) * channels);
    }
    const auto used = static_cast<std::ptrdiff_t>(static_cast<size_t>(stop - m_readyFirst) * channels);
    m_ready.erase(m_ready.begin(), m_ready.begin() + used);
    m_readyFirst = stop;
    m_nextOutput = stop;
    return S_OK;
}
