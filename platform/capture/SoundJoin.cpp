/*
 * Copies one chosen stream from each of several files into a new file, without decoding. Each part
 * becomes a JoinSource holding one waiting packet; CopyRecordingParts opens them all, gives each a
 * stream in the output and writes the header, then keeps writing the packet with the earliest
 * decoding time and refills only the source it came from. The trailer and the close come last, and
 * only then is the result true. JoinSoundToVideo is the case of one picture and one sound going
 * into Matroska.
 */
#include "platform/capture/SoundJoin.h"

#include <array>

#include "platform/files/PathHelpers.h"
#include "platform/media/probe/MediaInput.h"

namespace {

bool JoinFailed(std::string* error, const std::string& what, const std::string& why)
{
    if (error)
        *error = what + ": " + (why.empty() ? std::string("it holds no stream of that kind") : why);
    return false;
}

bool JoinFailed(std::string* error, const std::string& what, int code)
{
    return JoinFailed(error, what, AvErrorText(code));
}

// One source of the join: its file and the one stream taken from it.
struct JoinSource {
    MediaInput input;
    int stream = -1;
    AVStream* out = nullptr;
    AvPacketPtr next = MakeAvPacket();
    bool ended = false;

    // False with input.ErrorText() saying why when path has no stream of type.
    bool Open(const wxString& path, AVMediaType type)
    {
        if (Failed(input.Open(path)))
            return false;
        stream = input.BestStream(type);
        if (stream < 0)
            return false;
        input.DemuxOnly(stream);
        return true;
    }

    // Reads the next packet of the stream; ended at the end of the file.
    int Advance()
    {
        for (;;) {
            // av_read_frame does not free what the packet held, so packets of other streams are
            // released here before the next read.
            av_packet_unref(next.get());
            const int result = av_read_frame(input.Format(), next.get());
            if (result == AVERROR_EOF) {
                ended = true;
                return 0;
            }
            if (result < 0)
                return result;
            if (next->stream_index == stream)
                return 0;
        }
    }

    AVRational Base() const { return input.Format()->streams[stream]->time_base; }
};

} // namespace

bool CopyRecordingParts(const std::vector<RecordingPart>& parts, const wxString& output, const char* muxer,
                        PartEnds ends, std::string* error)
{
    std::vector<JoinSource> sources(parts.size());
    for (size_t index = 0; index < parts.size(); ++index)
        if (!sources[index].Open(parts[index].path, parts[index].type))
            return JoinFailed(error, parts[index].type == AVMEDIA_TYPE_VIDEO ? "cannot read the recorded picture"
                                                                             : "cannot read the recorded sound",
                              sources[index].input.ErrorText().ToStdString());
    // A file whose writer was killed ends wherever it can no longer be read.
    const auto advance = [ends](JoinSource& source) {
        const int result = source.Advance();
        // Only reading errors met after opening are turned into an end; a part that cannot be
        // opened fails the join under either PartEnds.
        if (result < 0 && ends == PartEnds::MayBeCut) {
            source.ended = true;
            return 0;
        }
        return result;
    };
    int result = 0;
    const std::string bytes = PathBytes(output);
    AVFormatContext* raw = nullptr;
    if ((result = avformat_alloc_output_context2(&raw, nullptr, muxer, bytes.c_str())) < 0)
        return JoinFailed(error, "cannot write " + bytes, result);
    AvFormatOutputPtr file(raw);
    for (JoinSource& source : sources) {
        source.out = avformat_new_stream(raw, nullptr);
        if (!source.out)
            return JoinFailed(error, "cannot write " + bytes, AVERROR(ENOMEM));
        if ((result = avcodec_parameters_copy(source.out->codecpar,
                                              source.input.Format()->streams[source.stream]->codecpar)) < 0)
            return JoinFailed(error, "cannot write " + bytes, result);
        // A codec tag belongs to the container it was read from; 0 lets the muxer choose its own.
        source.out->codecpar->codec_tag = 0;
        source.out->time_base = source.Base();
    }
    if ((result = avio_open(&raw->pb, bytes.c_str(), AVIO_FLAG_WRITE)) < 0 ||
        (result = avformat_write_header(raw, nullptr)) < 0)
        return JoinFailed(error, "cannot write " + bytes, result);
    for (JoinSource& source : sources)
        if ((result = advance(source)) < 0)
            return JoinFailed(error, "cannot read the recording", result);
    // The earliest of the waiting packets goes first.
    int64_t copied = 0;
    for (;; ++copied) {
        JoinSource* first = nullptr;
        // Times are compared across differing time bases: 24000 in 1/48000 is half a second and
        // goes before 600 in 1/1000. A tie keeps the part listed first.
        for (JoinSource& source : sources)
            if (!source.ended &&
                (!first || av_compare_ts(source.next->dts, source.Base(), first->next->dts, first->Base()) < 0))
                first = &source;
        if (!first)
            break;
        AVPacket& packet = *first->next;
        // Writing the header may have changed out->time_base, so it is read only now: 48000 in
        // 1/48000 becomes 1000 if the muxer settled on 1/1000. The choice above needs the times
        // still in the source's own base.
        av_packet_rescale_ts(&packet, first->Base(), first->out->time_base);
        packet.stream_index = first->out->index;
        packet.pos = -1;
        // Takes over the packet's data and leaves it blank, so the source must advance before it
        // is compared again.
        if ((result = av_interleaved_write_frame(raw, &packet)) < 0)
            return JoinFailed(error, "cannot write the recording", result);
        if ((result = advance(*first)) < 0)
            return JoinFailed(error, "cannot read the recording", result);
    }
    // When every part ends at its first read, the output would be a header alone, which does not
    // count as a recording.
    if (copied == 0)
        return JoinFailed(error, "cannot read the recording", "nothing of it was written");
    // The trailer needs the output still open, and closing flushes the last buffered bytes, so an
    // error there fails the join too.
    if ((result = av_write_trailer(raw)) < 0 || (result = avio_closep(&raw->pb)) < 0)
        return JoinFailed(error, "cannot complete the recording", result);
    return true;
}

bool JoinSoundToVideo(const wxString& video, const wxString& sound, const wxString& output, std::string* error)
{
    return CopyRecordingParts({{video, AVMEDIA_TYPE_VIDEO}, {sound, AVMEDIA_TYPE_AUDIO}}, output, "matroska",
                              PartEnds::Whole, error);
}
