/*
 * Writes short AVI files from generated frames and reads them back in two ways: libavcodec decodes
 * the pictures, and RiffFile fetches the handler code from the stream header. Both are needed
 * because the handler and the format tag are separate fields that may differ. The writer is used
 * in the order Open, WriteFrame for each picture, Finish.
 */
#include "platform/avi/AviStreamWriter.h"

#include <gtest/gtest.h>

#include "platform/avi/RiffFile.h"
#include "platform/base/ByteOrder.h"
#include "platform/media/probe/MediaInput.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 32;
constexpr int kFrames = 6;

testmedia::ClipSpec Spec()
{
    testmedia::ClipSpec spec;
    spec.width = kWidth;
    spec.height = kHeight;
    return spec;
}

// Writes kFrames pattern frames. The first failure ends the loop and is returned as it is, without
// a call to Finish, so the caller sees the original cause.
HResult WriteAvi(const std::filesystem::path& path, uint32_t handler, const AviVideoFormat& format,
                 const std::vector<AviInfoEntry>& info = {})
{
    AviStreamWriter writer;
    HResult result = writer.Open(path.string(), handler, format, info);
    for (int i = 0; i < kFrames && Succeeded(result); ++i)
        result = writer.WriteFrame(testmedia::PatternFrame(Spec(), i));
    return Succeeded(result) ? writer.Finish() : result;
}

// The frame rate is the fraction rate / scale, so 30000 and 1001 give about 29.97 frames per
// second.
AviVideoFormat Format(uint32_t rate = 25, uint32_t scale = 1)
{
    AviVideoFormat format;
    format.width = kWidth;
    format.height = kHeight;
    format.rate = rate;
    format.scale = scale;
    return format;
}

// Every frame of the file's video stream, decoded with libavcodec as BGRA pictures.
std::vector<RgbFrame> DecodeAll(const std::filesystem::path& path)
{
    MediaInput input;
    AvCodecContextPtr decoder;
    int stream = -1;
    std::vector<RgbFrame> frames;
    // A file that can't be opened gives an empty list, which callers catch by checking the size
    // first.
    if (Failed(input.OpenBestStream(path.string(), AVMEDIA_TYPE_VIDEO, 1, decoder, stream)))
        return frames;
    AvPacketPtr packet = MakeAvPacket();
    AvFramePtr frame = MakeAvFrame();
    // A packet may yield no frame or several, so this takes frames until the decoder has no more
    // to give.
    auto receive = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            RgbFrame& picture = frames.emplace_back(frame->width, frame->height);
            // Source and target have the same size, so this just converts the pixel format.
            SwsContextPtr scaler(sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                                frame->width, frame->height, AV_PIX_FMT_BGRA, SWS_POINT, nullptr,
                                                nullptr, nullptr));
            uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(picture.Data())};
            const int strides[1] = {picture.StrideBytes()};
            sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
        }
    };
    while (av_read_frame(input.Format(), packet.get()) >= 0) {
        if (packet->stream_index == stream)
            avcodec_send_packet(decoder.get(), packet.get());
        // The packet is reused for the next read, so its data has to be released on each pass,
        // also for packets of other streams.
        av_packet_unref(packet.get());
        receive();
    }
    // A null packet tells the decoder that the input has ended. Without it, frames the codec still
    // holds back would be missing from the result.
    avcodec_send_packet(decoder.get(), nullptr);
    receive();
    return frames;
}

// Goes down from RIFF through hdrl and strl to strh and reads the handler, which follows the
// four-byte stream type. Each search needs the chunk found before it. If one fails, the zeros set
// at the start remain and the result is 0.
uint32_t StreamHeaderHandler(const std::filesystem::path& path)
{
    RiffFile file;
    RiffChunk riff, headers, stream, header;
    uint8_t handler[4] = {};
    if (Succeeded(file.Open(path.string(), RiffFile::Access::Read)) &&
        file.FindChild(nullptr, FourCC("RIFF"), 0, riff) &&
        file.FindChild(&riff, FourCC("LIST"), FourCC("hdrl"), headers) &&
        file.FindChild(&headers, FourCC("LIST"), FourCC("strl"), stream) &&
        file.FindChild(&stream, FourCC("strh"), 0, header))
        file.ReadData(header, 4, handler, 4);
    return GetLe32(handler);
}

} // namespace

TEST(AviStreamWriterTest, ScreenCodecFilesDecodeToExactlyTheFramesWritten)
{
    TempDir dir;
    const auto path = dir / "screen.avi";
    ASSERT_EQ(WriteAvi(path, FourCC("rkvd"), Format()), S_OK);
    EXPECT_EQ(StreamHeaderHandler(path), FourCC("rkvd"));

    MediaInput input;
    ASSERT_EQ(input.Open(path.string()), S_OK);
    const AVCodecParameters* video = input.Format()->streams[input.BestStream(AVMEDIA_TYPE_VIDEO)]->codecpar;
    // The stream header keeps the code rkvd, while the format carries the tag ZMBV, by which
    // libavcodec finds its decoder.
    EXPECT_EQ(video->codec_id, AV_CODEC_ID_ZMBV);
    EXPECT_EQ(video->codec_tag, FourCC("ZMBV"));

    const std::vector<RgbFrame> frames = DecodeAll(path);
    ASSERT_EQ(frames.size(), static_cast<size_t>(kFrames));
    for (int i = 0; i < kFrames; ++i) {
        const RgbFrame expected = testmedia::PatternFrame(Spec(), i);
        // The mask drops the alpha byte. The three colour bytes have to match exactly, since this
        // codec is lossless.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ASSERT_EQ(frames[static_cast<size_t>(i)].Pixel(x, y) & 0xFFFFFF, expected.Pixel(x, y) & 0xFFFFFF)
                    << "frame " << i << " at " << x << "," << y;
    }
}

TEST(AviStreamWriterTest, CompressedFilesOpenWithTheirTagSizeAndRate)
{
    for (const char* handler : {"H264", "MJPG", "XVID", "mp42", "msvc", "DIB "}) {
        SCOPED_TRACE(handler);
        // Builds the code from four characters and a closing zero, as in a string literal. The
        // space in "DIB " is its fourth character.
        const uint32_t code = FourCC({handler[0], handler[1], handler[2], handler[3], 0});
        if (!CompressorRegistry::IsAvailable(code)) {
            // A missing encoder fails the test instead of being skipped quietly, but the remaining
            // handlers are still tried.
            ADD_FAILURE() << "libavcodec lacks the encoder of " << handler;
            continue;
        }
        TempDir dir;
        const auto path = dir / "video.avi";
        ASSERT_EQ(WriteAvi(path, code, Format(30000, 1001)), S_OK);
        MediaInput input;
        ASSERT_EQ(input.Open(path.string()), S_OK);
        const AVStream* stream = input.Format()->streams[input.BestStream(AVMEDIA_TYPE_VIDEO)];
        EXPECT_EQ(stream->codecpar->codec_tag, CompressorRegistry::Find(code)->formatTag);
        EXPECT_EQ(StreamHeaderHandler(path), code);
        EXPECT_EQ(stream->codecpar->width, kWidth);
        EXPECT_EQ(stream->codecpar->height, kHeight);
        // Comparing as fractions accepts the same rate in another form and avoids rounding.
        EXPECT_EQ(av_cmp_q(stream->avg_frame_rate, AVRational{30000, 1001}), 0);
        const std::vector<RgbFrame> frames = DecodeAll(path);
        ASSERT_EQ(frames.size(), static_cast<size_t>(kFrames));
        // Lossy, but the frame numbers survive.
        for (int i = 0; i < kFrames; ++i)
            EXPECT_EQ(testmedia::ReadFrameNumber(frames[static_cast<size_t>(i)]), i);
    }
}

TEST(AviStreamWriterTest, AMissingCompressorIsReportedNotReplaced)
{
    TempDir dir;
    AviStreamWriter writer;
    EXPECT_EQ(writer.Open((dir / "none.avi").string(), FourCC("cvid"), Format()), kAviErrorNoCompressor);
    // A compressor that can't be found leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "none.avi"));
    // A rate of 0 is reported as a bad format, even though the compressor itself exists. The same
    // writer is used again after its failed Open.
    EXPECT_EQ(writer.Open((dir / "bad.avi").string(), FourCC("rkvd"), Format(0, 1)), kAviErrorBadFormat);
}

TEST(AviStreamWriterTest, TheInfoListIsWrittenIntoTheFile)
{
    TempDir dir;
    const auto path = dir / "info.avi";
    ASSERT_EQ(WriteAvi(path, FourCC("rkvd"), Format(), {{FourCC("INAM"), "My title"}, {FourCC("ICMT"), "Note"}}), S_OK);
    RiffFile file;
    ASSERT_EQ(file.Open(path.string(), RiffFile::Access::Read), S_OK);
    const std::vector<AviInfoEntry> info = ReadAviInfoList(file);
    ASSERT_EQ(info.size(), 2u);
    // The entries were passed as INAM, ICMT and come back the other way round, so a caller can't
    // count on the order it gave.
    EXPECT_EQ(info[0].value, "Note");
    EXPECT_EQ(info[1].value, "My title");
}
