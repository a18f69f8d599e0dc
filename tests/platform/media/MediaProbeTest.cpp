/*
 * Writes small media files into a temporary directory and checks what MediaProbe and MediaInput
 * make of them: kind, size, length, sound format and decoded pictures for good files, and a
 * failure with its text for damaged, oversized or many-stream ones. The testmedia writers return
 * an error text that is empty on success, so their results are asserted equal to an empty string
 * before the file is opened. The last test leaves files aside and checks the byte form of
 * WaveFormat.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <zlib.h>

#include "platform/media/probe/MediaInput.h"
#include "platform/media/probe/MediaProbe.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

namespace {

struct ClipCase {
    const char* name;
    const char* file;
    testmedia::ClipSpec spec;
    MediaKind kind;
};

// Leaves the fields it does not take, such as audioSeconds and the colour settings, at their
// defaults. An audioRate of 0 stands for a clip without sound.
testmedia::ClipSpec Spec(int width, int height, int rate, int frames, testmedia::Codec codec, int audioRate,
                         int audioChannels)
{
    testmedia::ClipSpec spec;
    spec.width = width;
    spec.height = height;
    spec.rateNumerator = rate;
    spec.frameCount = frames;
    spec.codec = codec;
    spec.audioRate = audioRate;
    spec.audioChannels = audioChannels;
    return spec;
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    // Binary mode keeps the bytes of the PNG signature and of cut-off clips as they are. The
    // temporary stream is closed at the end of the statement, so the file is complete before a
    // probe opens it.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(MediaProbeTest, GeneratedClipsReportTheirFormat)
{
    const ClipCase cases[] = {
        {"h264 with stereo", "a.mp4", Spec(96, 64, 25, 25, testmedia::Codec::Default, 44100, 2), MediaKind::Video},
        {"mpeg4 with mono pcm", "b.avi", Spec(80, 48, 30, 15, testmedia::Codec::Mpeg4, 22050, 1), MediaKind::Video},
        {"lossless without sound", "c.mkv", Spec(32, 32, 10, 5, testmedia::Codec::Ffv1, 0, 1), MediaKind::Video},
        {"sound only", "d.wav", Spec(0, 0, 25, 0, testmedia::Codec::Default, 48000, 2), MediaKind::Audio},
    };
    TempDir dir;
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        testmedia::ClipSpec spec = c.spec;
        if (spec.frameCount == 0)
            spec.audioSeconds = 0.5;
        const auto path = dir / c.file;
        ASSERT_EQ("", testmedia::WriteClip(path, spec));
        MediaProbe probe;
        ASSERT_EQ(S_OK, probe.Open(path.string())) << probe.ErrorText();
        const MediaFacts& facts = probe.Facts();
        EXPECT_EQ(c.kind, facts.kind);
        EXPECT_EQ(spec.frameCount > 0, facts.hasVideo);
        EXPECT_EQ(spec.frameCount > 0, facts.videoUsable);
        EXPECT_EQ(spec.width, facts.width);
        EXPECT_EQ(spec.height, facts.height);
        // In 100 ns units 25 frames at 25 fps give 1e7 and 15 frames at 30 fps give 5e6. The
        // tolerance of 1e6 is 0.1 s, one frame of the slowest clip at 10 fps.
        const double seconds = spec.frameCount > 0 ? double(spec.frameCount) / spec.rateNumerator : spec.audioSeconds;
        // Within a frame (or an audio packet) of the written length.
        EXPECT_NEAR(seconds * 1e7, double(facts.duration), 1e7 / 10.0);
        if (spec.frameCount > 0) {
            EXPECT_NEAR(double(spec.rateNumerator), facts.frameRate, 0.01);
        }
        EXPECT_EQ(spec.audioRate > 0, facts.hasAudio);
        // Sound is reported as 16-bit PCM at the file's own rate and channel count, whatever codec
        // the file stores it in; a clip without sound reports the unset format.
        const WaveFormat expected =
            spec.audioRate > 0 ? WaveFormat::Pcm16(spec.audioRate, uint16_t(spec.audioChannels)) : WaveFormat::Unset();
        EXPECT_EQ(expected, facts.audioFormat);
    }
}

TEST(MediaProbeTest, PicturesAreStillMedia)
{
    TempDir dir;
    for (const char* name : {"p.png", "p.jpg", "p.bmp", "p.gif"}) {
        SCOPED_TRACE(name);
        // Red 0x24 = 36 and green 0x6D = 109 are steps 1 and 3 of the 7 that three bits give (255
        // / 7 = 36.4), and blue 0xAA = 170 is step 2 of the 3 that two bits give.
        ASSERT_EQ("", testmedia::WritePicture(dir / name, 40, 30, 0xFF246DAA));
        MediaProbe probe;
        ASSERT_EQ(S_OK, probe.Open((dir / name).string())) << probe.ErrorText();
        EXPECT_EQ(MediaKind::StillPicture, probe.Facts().kind);
        EXPECT_EQ(40, probe.Facts().width);
        EXPECT_EQ(30, probe.Facts().height);
        EXPECT_EQ(0, probe.Facts().duration);
        EXPECT_FALSE(probe.Facts().hasAudio);
        // A still has length 0, yet asking for it at 0.5 s must give the picture: its duration
        // does not limit the time.
        RgbFrame frame;
        ASSERT_EQ(S_OK, probe.FrameAt(5'000'000, frame));
        // The colour is one that 3-3-2 bit GIF colour holds; JPEG is lossy.
        EXPECT_TRUE(testmedia::ColourNear(0xFF246DAA, frame.Pixel(20, 15), 12)) << std::hex << frame.Pixel(20, 15);
    }
}

TEST(MediaProbeTest, UnreadableFilesFailWithAReason)
{
    TempDir dir;
    // The lists below name this intact clip, so following them would find a playable file; their
    // failure therefore shows that the list itself is refused.
    ASSERT_EQ("", testmedia::WriteClip(dir / "whole.mp4", Spec(64, 48, 25, 25, testmedia::Codec::Default, 0, 1)));
    {
        std::ifstream in(dir / "whole.mp4", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        WriteText(dir / "truncated.mp4", bytes.substr(0, bytes.size() / 3));
    }
    WriteText(dir / "text.mp4", "This is a letter, not a video.\nRegards\n");
    WriteText(dir / "empty.mp4", "");
    // Lists that would make a demuxer open other files or the network.
    WriteText(dir / "list.mp4", "ffconcat version 1.0\nfile '" + (dir / "whole.mp4").string() + "'\n");
    WriteText(dir / "playlist.mp4", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + (dir / "whole.mp4").string() +
                                         "\n#EXTINF:1,\nhttp://127.0.0.1:9/x.ts\n#EXT-X-ENDLIST\n");
    std::filesystem::create_directory(dir / "folder.mp4");

    for (const char* name : {"truncated.mp4", "text.mp4", "empty.mp4", "list.mp4", "playlist.mp4", "folder.mp4",
                             "missing.mp4"}) {
        SCOPED_TRACE(name);
        MediaProbe probe;
        const HResult result = probe.Open((dir / name).string());
        if (std::string(name) == "truncated.mp4" && Succeeded(result)) {
            // The index of a cut-off file may survive; its pictures then must not crash.
            RgbFrame frame;
            // The result is dropped because either outcome is accepted; 0.9 s lies near the end of
            // the one-second clip, whose last two thirds of bytes are gone.
            probe.FrameAt(9'000'000, frame);
            continue;
        }
        EXPECT_TRUE(Failed(result));
        EXPECT_FALSE(probe.ErrorText().empty());
        EXPECT_EQ(MediaKind::Unsupported, probe.Facts().kind);
    }
    MediaProbe probe;
    // A missing file is the one case whose exact code is pinned; the loop asks for some failure, a
    // text and the Unsupported kind.
    EXPECT_EQ(E_FILE_NOT_FOUND, probe.Open((dir / "missing.mp4").string()));
}

// Of a file of many tracks only the first picture and sound streams are probed and
// read; a file of more streams than any media we read has is refused, saying so.
TEST(MediaProbeTest, OnlyTheStreamsReadAreOpenedAndManyStreamsAreRefused)
{
    TempDir dir;
    struct Case {
        int audioStreams;
        bool opens;
    };
    // Sound streams beside the one picture stream.
    const int most = static_cast<int>(MediaInput::kMaxStreams) - 1;
    // With the picture stream added the cases hold 41, exactly kMaxStreams and kMaxStreams + 1
    // streams, so a file at the limit still opens and one more stream is too many.
    const Case cases[] = {{40, true}, {most, true}, {most + 1, false}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.audioStreams);
        testmedia::ClipSpec spec = Spec(64, 48, 25, 5, testmedia::Codec::Default, 8000, 1);
        spec.audioStreams = entry.audioStreams;
        const std::filesystem::path file = dir / ("tracks" + std::to_string(entry.audioStreams) + ".mp4");
        ASSERT_EQ("", testmedia::WriteClip(file, spec));
        MediaInput input;
        const HResult opened = input.Open(file.string());
        if (!entry.opens) {
            EXPECT_TRUE(Failed(opened));
            const wxString streams = wxString::Format("%d streams", entry.audioStreams + 1);
            EXPECT_TRUE(input.ErrorText().Contains(streams)) << input.ErrorText();
            continue;
        }
        ASSERT_EQ(opened, S_OK) << input.ErrorText();
        EXPECT_EQ(input.BestStream(AVMEDIA_TYPE_VIDEO), 0);
        EXPECT_EQ(input.BestStream(AVMEDIA_TYPE_AUDIO), 1);
        // Stream 0 is the picture and stream 1 the first sound; from 2 on AVDISCARD_ALL tells the
        // demuxer to drop the packets.
        const AVFormatContext* format = input.Format();
        for (unsigned i = 0; i < format->nb_streams; ++i)
            EXPECT_EQ(format->streams[i]->discard, i < 2 ? AVDISCARD_DEFAULT : AVDISCARD_ALL) << i;
        MediaProbe probe;
        ASSERT_EQ(probe.Open(file.string()), S_OK) << probe.ErrorText();
        EXPECT_TRUE(probe.Facts().hasAudio);
    }
}

// A picture header that claims 9000 by 9000 pixels (within the decoder's own checks,
// a quarter of a gigabyte of RGB) is refused before anything of that size is allocated.
TEST(MediaProbeTest, OversizedPictureIsRefused)
{
    // Builds a PNG chunk: the data length in four big-endian bytes, the type, the data, and a CRC
    // over type and data but not the length. For the 13 bytes of IHDR the length comes out as 00
    // 00 00 0D. The CRC is computed so that a bad checksum cannot be what makes the probe refuse
    // the file.
    auto chunk = [](const std::string& type, const std::string& data) {
        std::string bytes;
        for (int shift : {24, 16, 8, 0})
            bytes += static_cast<char>((data.size() >> shift) & 0xFF);
        bytes += type + data;
        const std::string covered = type + data;
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(covered.data()), static_cast<uInt>(covered.size()));
        for (int shift : {24, 16, 8, 0})
            bytes += static_cast<char>((crc >> shift) & 0xFF);
        return bytes;
    };
    const std::string side("\x00\x00\x23\x28", 4); // 9000
    const std::string header = side + side + std::string("\x08\x02\x00\x00\x00", 5);
    const std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) +
                            chunk("IDAT", std::string("\x78\x9C\x03\x00\x00\x00\x00\x01", 8)) + chunk("IEND", "");
    TempDir dir;
    WriteText(dir / "huge.png", png);
    MediaProbe probe;
    const HResult result = probe.Open((dir / "huge.png").string());
    EXPECT_TRUE(Failed(result));
    EXPECT_FALSE(probe.Facts().videoUsable);
    EXPECT_TRUE(probe.ErrorText().Contains("(9000 by 9000)")) << probe.ErrorText();
}

TEST(MediaProbeTest, NameWithColonStaysAFile)
{
    TempDir dir;
    const auto path = dir / "http:clip.mkv";
    ASSERT_EQ("", testmedia::WriteClip(path, Spec(32, 32, 10, 3, testmedia::Codec::Ffv1, 0, 1)));
    MediaProbe probe;
    EXPECT_EQ(S_OK, probe.Open(path.string())) << probe.ErrorText();
}

// Lossless pictures in each colour matrix and range come back within rounding.
TEST(MediaProbeTest, FramesKeepTheirColours)
{
    TempDir dir;
    int index = 0;
    for (bool bt709 : {false, true})
        for (bool fullRange : {false, true}) {
            SCOPED_TRACE(testing::Message() << "bt709 " << bt709 << " full " << fullRange);
            testmedia::ClipSpec spec = Spec(64, 48, 25, 3, testmedia::Codec::Ffv1, 0, 1);
            spec.bt709 = bt709;
            spec.fullRange = fullRange;
            spec.yuv444 = true;
            const auto path = dir / ("colour" + std::to_string(index++) + ".mkv");
            ASSERT_EQ("", testmedia::WriteClip(path, spec));
            MediaProbe probe;
            ASSERT_EQ(S_OK, probe.Open(path.string()));
            RgbFrame frame;
            ASSERT_EQ(S_OK, probe.FrameAt(800'000, frame)); // inside frame 2
            EXPECT_EQ(2, testmedia::ReadFrameNumber(frame));
            // With the usual peak of 255, 45 dB is a root mean square error of about 1.4 levels,
            // which leaves room for rounding but not for a wrong matrix or range.
            EXPECT_GE(testmedia::Psnr(testmedia::PatternFrame(spec, 2), frame), 45.0);
        }
}

TEST(WaveFormatTest, EighteenLittleEndianBytes)
{
    const WaveFormat format = WaveFormat::Pcm16(44100, 2);
    // 44100 is 0xAC44 and is stored as 44 AC 00 00; the bytes per second, 44100 × 2 channels × 2
    // bytes = 176400 = 0x2B110, as 10 B1 02 00. Then follow the 4 bytes of a sample pair, the 16
    // bits and a zero extra size.
    const std::array<uint8_t, 18> expected = {0x01, 0x00, 0x02, 0x00, 0x44, 0xAC, 0x00, 0x00, 0x10,
                                              0xB1, 0x02, 0x00, 0x04, 0x00, 0x10, 0x00, 0x00, 0x00};
    EXPECT_EQ(expected, format.ToBytes());
    WaveFormat back;
    ASSERT_TRUE(WaveFormat::FromBytes(expected, back));
    EXPECT_EQ(format, back);
    // One byte short of 18 must be refused rather than read past the end.
    EXPECT_FALSE(WaveFormat::FromBytes(std::span(expected).first(17), back));
    EXPECT_TRUE(format.IsComplete());
    EXPECT_FALSE(WaveFormat::Unset().IsComplete());
}

} // namespace
