/*
 * Builds the two ends of an FFmpeg sound filter graph and carries interleaved floats through them.
 * CreateInterleavedEnds adds source and sink to a graph; the filters between them and the graph's
 * configuration are left to the caller. After that, PushInterleaved feeds sound in and
 * PullInterleaved collects what has come out, both through a frame the caller lends and gets back
 * empty.
 */
#include "platform/media/render/AudioFilterLinks.h"

#include <cstring>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

void AvFilterGraphFreer::operator()(AVFilterGraph* graph) const
{
    avfilter_graph_free(&graph);
}

std::string InterleavedSourceArgs(int rate, int channels)
{
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, channels);
    char name[64] = {};
    av_channel_layout_describe(&layout, name, sizeof name);
    av_channel_layout_uninit(&layout);
    // The time base of 1/rate lets timestamps count sample frames. 48000 Hz stereo gives
    // "time_base=1/48000:sample_rate=48000:sample_fmt=flt:channel_layout=stereo".
    return "time_base=1/" + std::to_string(rate) + ":sample_rate=" + std::to_string(rate) +
           ":sample_fmt=flt:channel_layout=" + name;
}

const char* CreateInterleavedEnds(AVFilterGraph& graph, int rate, int channels, AVFilterContext** source,
                                  AVFilterContext** sink, int* error)
{
    const std::string sourceArgs = InterleavedSourceArgs(rate, channels);
    *error = avfilter_graph_create_filter(source, avfilter_get_by_name("abuffer"), "in", sourceArgs.c_str(), nullptr,
                                          &graph);
    if (*error < 0)
        return "no sound source";
    *error = avfilter_graph_create_filter(sink, avfilter_get_by_name("abuffersink"), "out", nullptr, nullptr, &graph);
    return *error < 0 ? "no sound sink" : nullptr;
}

int PushInterleaved(AVFilterContext* source, AVFrame& frame, const float* samples, int frames, int rate,
                    int channels, int64_t pts)
{
    frame.format = AV_SAMPLE_FMT_FLT;
    frame.sample_rate = rate;
    av_channel_layout_default(&frame.ch_layout, channels);
    frame.nb_samples = frames;
    frame.pts = pts;
    // FFmpeg sizes the buffer from the format, channel layout and sample count, so these must be
    // set before this call.
    int result = av_frame_get_buffer(&frame, 0);
    if (result >= 0) {
        std::memcpy(frame.data[0], samples, static_cast<size_t>(frames) * channels * sizeof(float));
        result = av_buffersrc_add_frame(source, &frame); // takes the frame's buffers
    }
    // When a step above failed, the frame may still hold its buffer; this releases it, so the
    // frame is empty on either path.
    av_frame_unref(&frame);
    return result;
}

int PullInterleaved(AVFilterContext* sink, AVFrame& frame, int channels, std::vector<float>& into)
{
    int result = 0;
    // The loop ends only on a negative result, so being drained also arrives as an error code.
    // Sound appended before a failure stays in into.
    while ((result = av_buffersink_get_frame(sink, &frame)) >= 0) {
        if (frame.format != AV_SAMPLE_FMT_FLT || frame.ch_layout.nb_channels != channels) {
            av_frame_unref(&frame);
            return AVERROR(EINVAL);
        }
        // The format is packed, so the samples of all channels lie interleaved in the first plane.
        const auto* samples = reinterpret_cast<const float*>(frame.data[0]);
        into.insert(into.end(), samples, samples + static_cast<size_t>(frame.nb_samples) * channels);
        av_frame_unref(&frame);
    }
    return result;
}
