#include "tests/production/ProducedFileFacts.h"

#include <algorithm>
#include <cstdint>

extern "C" {
#include <libavformat/avformat.h>
}

ProducedFileFacts ReadProducedFileFacts(const std::filesystem::path& path)
{
    ProducedFileFacts facts;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.string().c_str(), nullptr, nullptr) < 0)
        return facts;
    if (avformat_find_stream_info(format, nullptr) < 0) {
        avformat_close_input(&format);
        return facts;
    }
    facts.opened = true;
    facts.container = format->iformat->name;
    int video = -1;
    int64_t shortestPicture = INT64_MAX; // 100-ns units
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters* parameters = format->streams[i]->codecpar;
        const char* name = avcodec_get_name(parameters->codec_id);
        if (parameters->codec_type == AVMEDIA_TYPE_VIDEO && video < 0) {
            video = static_cast<int>(i);
            facts.videoCodec = name;
            facts.width = parameters->width;
            facts.height = parameters->height;
            const AVRational rate = format->streams[i]->avg_frame_rate.num > 0 ? format->streams[i]->avg_frame_rate
                                                                               : format->streams[i]->r_frame_rate;
            facts.frameRate = rate.den > 0 ? av_q2d(rate) : 0.0;

        } else if (parameters->codec_type == AVMEDIA_TYPE_AUDIO && facts.audioCodec.empty()) {
            facts.audioCodec = name;
            facts.sampleRate = parameters->sample_rate;
            facts.channels = parameters->ch_layout.nb_channels;
            facts.audioBitRate = parameters->bit_rate;
        }
    }
    // Duration from the packets: from the first to the end of the last picture, or sound
    // packet in a file without pictures (sound codecs pad their last frame).
    AVPacket* packet = av_packet_alloc();
    int64_t start = INT64_MAX, end = 0;
    int audio = -1;
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && audio < 0)
            audio = static_cast<int>(i);
    // The sound's bytes over its length; for packets that state no duration, the bytes
    // before the last one over the time to it.
    int64_t audioBytes = 0, audioStart = INT64_MAX, audioEnd = 0, audioLast = 0, audioLastBytes = 0;
    while (av_read_frame(format, packet) >= 0) {
        const AVStream* stream = format->streams[packet->stream_index];
        const bool counted = video < 0 || packet->stream_index == video;
        if (packet->stream_index == audio && packet->pts != AV_NOPTS_VALUE) {
            audioBytes += packet->size;
            const int64_t at = av_rescale_q(packet->pts, stream->time_base, AVRational{1, 10'000'000});
            audioStart = std::min(audioStart, at);
            if (packet->duration > 0)
                audioEnd = std::max(audioEnd, at + av_rescale_q(packet->duration, stream->time_base,
                                                                 AVRational{1, 10'000'000}));
            if (at >= audioLast) {
                audioLast = at;
                audioLastBytes = packet->size;
            }
        }
        if (packet->stream_index == video) {
            ++facts.videoFrames;
            if (packet->duration > 0)
                shortestPicture = std::min(shortestPicture, av_rescale_q(packet->duration, stream->time_base,
                                                                         AVRational{1, 10'000'000}));
            facts.keyFrames += (packet->flags & AV_PKT_FLAG_KEY) != 0;
        }
        if (counted && packet->pts != AV_NOPTS_VALUE) {
            int64_t length = packet->duration;
            if (length <= 0 && packet->stream_index == video && facts.frameRate > 0.0)
                length = av_rescale_q(1, av_inv_q(av_d2q(facts.frameRate, 100000)), stream->time_base);
            const int64_t at = av_rescale_q(packet->pts, stream->time_base, AVRational{1, 10'000'000});
            start = std::min(start, at);
            end = std::max(end, at + av_rescale_q(length, stream->time_base, AVRational{1, 10'000'000}));
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    facts.duration = start == INT64_MAX ? 0 : end - start; // muxers may shift the first time stamp
    // Pictures that last their own delays (an animated GIF, whose repeated pictures are
    // merged): the rate of the shortest.
    if (facts.container == "gif" && shortestPicture != INT64_MAX)
        facts.frameRate = 1e7 / static_cast<double>(shortestPicture);
    // The sound's bit rate as coded, measured over its packets where it can be.
    if (audioEnd > audioStart && audioStart != INT64_MAX)
        facts.audioBitRate = audioBytes * 8 * 10'000'000 / (audioEnd - audioStart);
    else if (audioLast > audioStart && audioStart != INT64_MAX)
        facts.audioBitRate = (audioBytes - audioLastBytes) * 8 * 10'000'000 / (audioLast - audioStart);
    avformat_close_input(&format);
    return facts;
}
