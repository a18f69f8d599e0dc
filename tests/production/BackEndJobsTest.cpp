// The back-end jobs on small AVI files the tests write, and the animated GIF written
// from rendered pictures: its frames, delays, depth and key colour, and what the jobs
// do with failures and stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include <pugixml.hpp>

#include "platform/avi/AviStreamWriter.h"
#include "platform/avi/FourCC.h"
#include "platform/avi/RiffFile.h"
#include "production/encoding/AviRecompressJob.h"
#include "production/encoding/EncoderChoice.h"
#include "production/encoding/EncoderDllJob.h"
#include "platform/media/probe/MediaProbe.h"
#include "production/encoding/MediaFileEncoder.h"
#include "production/session/StreamedBackEnds.h"
#include "production/encoding/StreamWriteJob.h"
#include "production/session/ProductionIds.h"
#include "production/format/SwfMovie.h"
#include "document/markup/MarkupDocument.h"
#include "resources/StringTable.h"
#include "document/settings/ProductionSettings.h"
#include "ui/toolkit/core/ProgressTaskList.h"
#include "document/settings/ScreenCodecSettings.h"
#include "production/format/GifPalette.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"
#include "tests/support/FileBytes.h"

namespace {

constexpr int kJobWidth = 32, kJobHeight = 24, kJobRate = 10;

// Writes the frames (of the first frame's size) at 10 fps with the container and
// codec of settings.
void WriteFrames(EncoderSettings settings, const std::filesystem::path& path, const std::vector<RgbFrame>& frames)
{
    settings.path = PathText(path);
    settings.width = frames.front().Width();
    settings.height = frames.front().Height();
    settings.rateNumerator = kJobRate;
    MediaFileEncoder encoder;
    ASSERT_EQ(encoder.Open(settings, nullptr), S_OK) << encoder.ErrorText();
    for (const RgbFrame& frame : frames)
        ASSERT_EQ(encoder.WriteVideo(frame), S_OK);
    ASSERT_EQ(encoder.Finish(), S_OK) << encoder.ErrorText();
}

// A lossless AVI of the frames.
void WriteAvi(const std::filesystem::path& path, const std::vector<RgbFrame>& frames)
{
    EncoderSettings settings;
    settings.container = "avi";
    settings.videoCodec = "ffvhuff";
    WriteFrames(settings, path, frames);
}

RgbFrame Solid(uint32_t colour)
{
    RgbFrame frame(kJobWidth, kJobHeight);
    frame.Fill(colour);
    return frame;
}

// The GIF's depth, palette and frame delays (centiseconds), read from its bytes.
struct GifLayout {
    int depth = 0;
    std::vector<GifColour> palette;
    std::vector<int> delays;
    std::vector<bool> transparent;
};

GifLayout ReadGifLayout(const std::vector<uint8_t>& bytes)
{
    GifLayout layout;
    layout.depth = (bytes[10] & 7) + 1;
    size_t at = 13;
    for (int i = 0; i < (1 << layout.depth); ++i, at += 3)
        layout.palette.push_back({bytes[at], bytes[at + 1], bytes[at + 2]});
    for (; at + 7 < bytes.size(); ++at)
        if (bytes[at] == 0x21 && bytes[at + 1] == 0xF9 && bytes[at + 2] == 4) {
            layout.transparent.push_back(bytes[at + 3] & 1);
            layout.delays.push_back(bytes[at + 4] | bytes[at + 5] << 8);
            at += 7;
        }
    return layout;
}

// Writes the frames as a production writes its GIF, at 10 fps.
void WriteGif(const std::filesystem::path& path, const std::vector<RgbFrame>& frames)
{
    EncoderSettings settings;
    ASSERT_TRUE(ChooseEncoder(5, nullptr, settings, nullptr));
    WriteFrames(settings, path, frames);
}

GifLayout ExportGif(const TempDir& dir, const std::vector<RgbFrame>& frames)
{
    WriteGif(dir / "out.gif", frames);
    return ReadGifLayout(ReadBytes(dir / "out.gif"));
}

TEST(GifOutput, AStillVideoIsOneFrameLastingTheWholeDuration)
{
    TempDir dir;
    const GifLayout gif = ExportGif(dir, std::vector<RgbFrame>(12, Solid(0xFF336699)));
    ASSERT_EQ(gif.delays.size(), 1u);
    EXPECT_EQ(gif.delays[0], 120); // 12 frames at 10 fps
    const ProducedFileFacts facts = ReadProducedFileFacts(dir / "out.gif");
    EXPECT_EQ(facts.width, kJobWidth);
    EXPECT_EQ(facts.height, kJobHeight);
}

TEST(GifOutput, KeepsChangedRectanglesWithTheTimeUntilTheNextChange)
{
    // Two frames of red, a white square for three frames, then the square one pixel
    // further right.
    const auto withSquare = [](int left) {
        RgbFrame frame = Solid(0xFFFF0000);
        for (int y = 4; y < 8; ++y)
            for (int x = left; x < left + 4; ++x)
                frame.Row(y)[x] = 0xFFFFFFFF;
        return frame;
    };
    std::vector<RgbFrame> frames(2, Solid(0xFFFF0000));
    frames.insert(frames.end(), 3, withSquare(10));
    frames.push_back(withSquare(11));
    TempDir dir;
    const GifLayout gif = ExportGif(dir, frames);
    EXPECT_EQ(gif.delays, (std::vector<int>{20, 30, 10}));
    // The last frame covers columns 10..14; the square's unchanged middle is see-through.
    EXPECT_EQ(gif.transparent, (std::vector<bool>{false, false, true}));
    const ProducedFileFacts facts = ReadProducedFileFacts(dir / "out.gif");
    EXPECT_EQ(facts.videoFrames, 3);
    EXPECT_EQ(facts.duration, 6 * 10'000'000LL / kJobRate);
}

TEST(GifOutput, DepthFollowsTheColourCountAndTheKeyColourStaysTransparentOnly)
{
    struct Case {
        std::vector<uint32_t> colours;
        int depth;
    };
    const Case cases[] = {
        {{0xFF000000, 0xFFFF0000}, 2},                                     // 1 colour besides black: 2 entries
        {{0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00}, 3}, // 4 besides black: 5 counted
    };
    for (const Case& c : cases) {
        std::vector<RgbFrame> frames;
        for (const uint32_t colour : c.colours)
            frames.push_back(Solid(colour));
        TempDir dir;
        const GifLayout gif = ExportGif(dir, frames);
        EXPECT_EQ(gif.depth, c.depth);
        EXPECT_EQ(gif.palette.back(), kGifKeyColour);
    }
    // Forty shades, one of them the key colour: the palette holds (253,253,253) instead,
    // and only its last entry is the key colour.
    std::vector<RgbFrame> frames;
    for (int i = 0; i < 39; ++i)
        frames.push_back(Solid(0xFF000000 | static_cast<uint32_t>(i * 6) << 8));
    frames.push_back(Solid(0xFFFEFEFE));
    TempDir dir;
    const GifLayout gif = ExportGif(dir, frames);
    EXPECT_EQ(gif.depth, 6);
    EXPECT_EQ(std::count(gif.palette.begin(), gif.palette.end(), kGifKeyColour), 1);
    EXPECT_NE(std::find(gif.palette.begin(), gif.palette.end(), kGifKeyStandIn), gif.palette.end());
}

TEST(GifOutput, ALargeBusyPictureDecodesToItsOwnColours)
{
    // Scattered pixels of the fixed 16-colour palette: long enough to fill and reset the
    // LZW table, colours the palette holds exactly.
    const uint32_t colours[] = {0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFFC0C0C0,
                                0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFFFFFF};
    RgbFrame busy(kJobWidth * 4, kJobHeight * 4);
    uint32_t seed = 12345;
    for (int y = 0; y < busy.Height(); ++y)
        for (int x = 0; x < busy.Width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            busy.Row(y)[x] = colours[(seed >> 16) % std::size(colours)];
        }
    TempDir dir;
    WriteGif(dir / "busy.gif", {busy});

    MediaProbe probe;
    ASSERT_EQ(probe.Open(PathText(dir / "busy.gif")), S_OK) << probe.ErrorText();
    RgbFrame decoded;
    ASSERT_EQ(probe.FrameAt(0, decoded), S_OK);
    ASSERT_EQ(decoded.Width(), busy.Width());
    int wrong = 0;
    for (int y = 0; y < busy.Height(); ++y)
        for (int x = 0; x < busy.Width(); ++x)
            wrong += (decoded.Pixel(x, y) & 0xFFFFFF) != (busy.Pixel(x, y) & 0xFFFFFF) ? 1 : 0;
    EXPECT_EQ(wrong, 0);
}

TEST(GifOutput, WithoutPicturesItFailsAndKeepsAnEarlierFile)
{
    TempDir dir;
    const auto earlier = dir.MakeFile("out.gif", "earlier");
    EncoderSettings settings;
    settings.path = PathText(earlier);
    ASSERT_TRUE(ChooseEncoder(5, nullptr, settings, nullptr));
    settings.width = kJobWidth;
    settings.height = kJobHeight;
    MediaFileEncoder encoder;
    ASSERT_EQ(encoder.Open(settings, nullptr), S_OK) << encoder.ErrorText();
    EXPECT_TRUE(Failed(encoder.Finish()));
    EXPECT_FALSE(encoder.ErrorText().empty());
    std::ifstream file(earlier);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "earlier");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1); // no temporary file left
}

// 20 frames at 10 fps, each a shade bluer than the one before.
void WriteShadesAvi(const std::filesystem::path& path)
{
    std::vector<RgbFrame> frames;
    for (int i = 0; i < 20; ++i)
        frames.push_back(Solid(0xFF000000 | static_cast<uint32_t>(i * 10)));
    WriteAvi(path, frames);
}

TEST(AviRecompressJob, AFileThatEndsEarlyFailsAndStaysAsItWas)
{
    TempDir dir;
    WriteShadesAvi(dir / "in.avi");
    // Cut the file in the middle of its frames; its header still announces all 20.
    const auto size = std::filesystem::file_size(dir / "in.avi");
    std::filesystem::resize_file(dir / "in.avi", size / 2);
    const std::vector<uint8_t> before = ReadBytes(dir / "in.avi");

    AviRecompressJob job;
    ASSERT_TRUE(job.SetFiles({PathText(dir / "in.avi")}, ScreenCodecSettings()));
    EXPECT_FALSE(job.Run());
    EXPECT_NE(job.FailureText().Find("of the 20 frames"), wxNOT_FOUND) << job.FailureText();
    EXPECT_EQ(ReadBytes(dir / "in.avi"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// The screen codec takes key frames at the spacing the settings give (1 s here).
TEST(AviRecompressJob, KeyFramesComeAtTheChosenSpacing)
{
    TempDir dir;
    WriteShadesAvi(dir / "in.avi");
    ScreenCodecSettings settings;
    settings.screenOption355 = 1;
    AviRecompressJob job;
    ASSERT_TRUE(job.SetFiles({PathText(dir / "in.avi")}, settings));
    ASSERT_TRUE(job.Run()) << job.FailureText();
    const ProducedFileFacts facts = ReadProducedFileFacts(dir / "in.avi");
    EXPECT_EQ(facts.videoCodec, "zmbv");
    EXPECT_EQ(facts.videoFrames, 20);
    EXPECT_EQ(facts.keyFrames, 2);
}

// The re-compressed copy carries the source's INFO list (title, software) as it was, and
// a source without one gets none: nothing of the writer's own is added.
TEST(AviRecompressJob, TheCopyKeepsTheSourcesInfoListAndAddsNothing)
{
    using Info = std::map<uint32_t, std::string>;
    const auto infoOf = [](const std::filesystem::path& path) {
        RiffFile file;
        EXPECT_EQ(file.Open(PathText(path), RiffFile::Access::Read), S_OK);
        Info info;
        for (const AviInfoEntry& entry : ReadAviInfoList(file))
            info[entry.id] = entry.value;
        return info;
    };
    for (const Info& source : {Info{{FourCC("INAM"), "Trip"}, {FourCC("ISFT"), "Recorder 2"}}, Info{}}) {
        SCOPED_TRACE(source.size());
        TempDir dir;
        AviStreamWriter writer;
        AviVideoFormat format;
        format.width = kJobWidth;
        format.height = kJobHeight;
        format.rate = kJobRate;
        std::vector<AviInfoEntry> entries;
        for (const auto& [id, value] : source)
            entries.push_back({id, value});
        ASSERT_EQ(writer.Open(PathText(dir / "in.avi"), FourCC("DIB "), format, entries), S_OK);
        for (uint32_t colour : {0xFF102030u, 0xFF405060u, 0xFF708090u})
            ASSERT_EQ(writer.WriteFrame(Solid(colour)), S_OK);
        ASSERT_EQ(writer.Finish(), S_OK);
        ASSERT_EQ(infoOf(dir / "in.avi"), source);

        AviRecompressJob job;
        ASSERT_TRUE(job.SetFiles({PathText(dir / "in.avi")}, ScreenCodecSettings()));
        ASSERT_TRUE(job.Run()) << job.FailureText();
        EXPECT_EQ(infoOf(dir / "in.avi"), source);
    }
}

TEST(AviRecompressJob, KeyFrameSpacingInFrames)
{
    EXPECT_EQ(AviRecompressJob::KeyFrameEvery(10, 30, 1), 300);
    EXPECT_EQ(AviRecompressJob::KeyFrameEvery(10, 30000, 1001), 299);
    EXPECT_EQ(AviRecompressJob::KeyFrameEvery(10, 30, 0), 1); // no scale: no division by zero
    EXPECT_EQ(AviRecompressJob::KeyFrameEvery(0, 30, 1), 1);
}

TEST(EncoderDllJob, StreamSwitchesAndFileLists)
{
    EncoderDllJob job;
    const std::vector<wxString> one = {"a.avi"}, two = {"a.wmv", "b.wmv"};
    EXPECT_TRUE(job.Configure(one, {"a.wmv"}, EncoderDllJob::kStreamOff, 0, false, false));
    EXPECT_FALSE(job.audioOn);
    EXPECT_TRUE(job.videoOn);
    EXPECT_FALSE(job.Configure(one, {"a.wmv"}, EncoderDllJob::kStreamOff, EncoderDllJob::kStreamOff, false, false));
    EXPECT_TRUE(job.Configure(one, {"a.wmv"}, EncoderDllJob::kStreamOff, 0, true, false)); // audio only wins
    EXPECT_TRUE(job.audioOn);
    EXPECT_FALSE(job.videoOn);
    EXPECT_FALSE(job.Configure(one, two, 0, 0, false, false));
}

TEST(EncoderDllJob, AFailedFileFailsTheRunWithoutLeavingAPartialOutput)
{
    TempDir dir;
    WriteAvi(dir / "good.avi", std::vector<RgbFrame>(5, Solid(0xFF204060)));
    EncoderDllJob job;
    ASSERT_TRUE(job.Configure({PathText(dir / "missing.avi"), PathText(dir / "good.avi")},
                              {PathText(dir / "first.wmv"), PathText(dir / "second.wmv")}, 0, 0, false, true));
    EXPECT_FALSE(job.Run()); // the first file failed, though the last one was written
    EXPECT_FALSE(std::filesystem::exists(dir / "first.wmv"));
    const ProducedFileFacts facts = ReadProducedFileFacts(dir / "second.wmv");
    EXPECT_EQ(facts.videoCodec, "wmv2");
    EXPECT_EQ(facts.videoFrames, 5);
    EXPECT_FALSE(job.FailureText().empty());
}

// The encoded-video back end writes the bit-rate profile the settings choose, and a
// stream whose choice is 4 is left out. A moving gradient with light noise keeps the
// encoder busy at its rate, so the video's size follows the profile.
TEST(EncoderDllJob, TheSettingsChooseEachStreamsProfile)
{
    TempDir dir;
    std::vector<RgbFrame> frames;
    uint32_t seed = 12345;
    for (int i = 0; i < 30; ++i) {
        RgbFrame& frame = frames.emplace_back(320, 240);
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                seed = seed * 1664525 + 1013904223;
                const uint32_t grey = static_cast<uint32_t>((x + y + i * 4) % 200) + (seed >> 27);
                frame.Row(y)[x] = 0xFF000000 | grey << 16 | grey << 8 | grey;
            }
    }
    WriteAvi(dir / "in.avi", frames);
    std::map<uint32_t, double> bitRates;
    for (const uint32_t video : {0u, 3u}) {
        ProductionSettings settings;
        settings.encoderDll.encoderVideoChoice = video;
        settings.encoderDll.encoderAudioChoice = EncoderDllJob::kStreamOff;
        const std::filesystem::path out = dir / ("out" + std::to_string(video) + ".wmv");
        StreamedBackEnds backEnds;
        ProgressTaskList list;
        const auto routine =
            backEnds.MakeRoutine(BackEndKind::EncoderLibrary, {{PathText(dir / "in.avi")}, {PathText(out)}}, &settings, list);
        ASSERT_TRUE(routine);
        ASSERT_EQ(routine(), 0u) << backEnds.FailureText();
        const ProducedFileFacts facts = ReadProducedFileFacts(out);
        EXPECT_EQ(facts.videoCodec, "wmv2");
        EXPECT_TRUE(facts.audioCodec.empty());
        bitRates[video] = static_cast<double>(std::filesystem::file_size(out)) * 8.0 * 1e7 /
                          static_cast<double>(facts.duration);
    }
    // A 3 s file lets the rate control overshoot its lowest profile (the first key frame
    // and the container weigh most), so that one is only held well below the highest.
    EXPECT_NEAR(bitRates[3], EncoderDllJob::kVideoProfiles[3], EncoderDllJob::kVideoProfiles[3] * 0.3);
    EXPECT_LT(bitRates[0], bitRates[3] / 3);
}

// Two passes per file: the first measures without writing, the second writes a file
// every player reads; each pass fills half of its file's share of the progress.
TEST(EncoderDllJob, TwoPassesWriteEachFileOnceAndShareItsProgress)
{
    TempDir dir;
    std::vector<RgbFrame> frames;
    for (int i = 0; i < 12; ++i)
        frames.push_back(Solid(0xFF000000u | static_cast<uint32_t>(i * 20) << 8));
    WriteAvi(dir / "in.avi", frames);
    EncoderDllJob job;
    ASSERT_TRUE(job.Configure({PathText(dir / "in.avi"), PathText(dir / "in.avi")}, {PathText(dir / "a.wmv"), PathText(dir / "b.wmv")},
                              EncoderDllJob::kStreamOff, 1, false, false));
    job.twoPass = true;
    std::vector<int> positions;
    job.progress = [&](int percent) { positions.push_back(percent); };
    ASSERT_TRUE(job.Run()) << job.FailureText();
    for (const char* name : {"a.wmv", "b.wmv"}) {
        const ProducedFileFacts facts = ReadProducedFileFacts(dir / name);
        EXPECT_EQ(facts.videoCodec, "wmv2") << name;
        EXPECT_EQ(facts.videoFrames, 12) << name;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 3); // nothing left from a pass
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    // The end of each pass: file 1 at 25 and 50, file 2's second pass from 75 to 100.
    std::vector<int> ends;
    std::unique_copy(positions.begin(), positions.end(), std::back_inserter(ends));
    EXPECT_EQ(ends, (std::vector<int>{25, 50, 75, 100}));
}

// The packaged player's movie carries the production's description in its
// configuration and the pictures the settings choose, each under its character id.
TEST(StreamWriteJob, TheMovieCarriesTheDescriptionAndTheChosenPictures)
{
    TempDir dir;
    WriteAvi(dir / "video.avi", std::vector<RgbFrame>(3, Solid(0xFF336699)));
    const std::string png("\x89PNG\r\n\x1a\n", 8), jpeg = "\xFF\xD8\xFF";
    const auto first = dir.MakeFile("first.png", png + "first picture");
    const auto third = dir.MakeFile("third.jpg", jpeg + "third picture");
    MarkupDocument description;
    description.BeginElement("ProductionDescription");
    description.WriteText("OutputTitle", wxT("Holiday <1>"));
    description.EndElement("ProductionDescription");

    struct Case {
        int firstPlayerFlag;
        std::map<uint16_t, std::string> images;
    };
    for (const Case& c : {Case{1, {{0xFFF0, png + "first picture"}, {0xFFF6, jpeg + "third picture"}}},
                          Case{0, {{0xFFF0, png + "first picture"}}}}) {
        ProductionSettings settings;
        settings.output.picture2260 = PathText(first);
        settings.output.picture1952 = LoadResourceString(IDS_PICTURE_NONE);
        settings.output.chapterPictureFile = PathText(third);
        settings.playerPage.option1874 = c.firstPlayerFlag;
        StreamWriteJob job;
        job.SetDescription(description.Utf8Text());
        ASSERT_TRUE(job.SetFiles(9, {PathText(dir / "unused.avi")}, {PathText(dir / "video.avi")}));
        ASSERT_TRUE(job.AddImageAssets(settings)) << job.FailureText();
        ASSERT_TRUE(job.Run()) << job.FailureText();

        const std::optional<SwfMovie> movie = LoadSwfFile(PathText(dir / "video.swf"));
        ASSERT_TRUE(movie);
        std::map<uint16_t, std::string> images;
        std::string configuration;
        for (const SwfTag& tag : movie->tags) {
            const auto data = movie->bytes.begin() + static_cast<ptrdiff_t>(tag.dataOffset);
            if (tag.code == 21) // DefineBitsJPEG2: the character id, then the picture's bytes
                images[static_cast<uint16_t>(data[0] | data[1] << 8)] = std::string(data + 2, data + tag.length);
            if (tag.code == 77)
                configuration.assign(data, data + tag.length - 1);
        }
        EXPECT_EQ(images, c.images) << c.firstPlayerFlag;
        pugi::xml_document parsed;
        ASSERT_TRUE(parsed.load_string(configuration.c_str())) << configuration;
        const MarkupDocument carried =
            MarkupDocument::FromUtf8(parsed.child("player").child("description").text().get());
        MarkupDocument root;
        wxString title;
        int cursor = 0;
        ASSERT_TRUE(carried.FindChild("ProductionDescription", root, cursor)) << configuration;
        cursor = 0;
        EXPECT_TRUE(root.ReadText("OutputTitle", title, cursor));
        EXPECT_EQ(title, wxT("Holiday <1>"));
    }

    // A picture the settings name that is missing or no picture file (a system file
    // named by a preset) fails the job with its name: none of its bytes go into the player.
    const auto secret = dir.MakeFile("passwd", "root:x:0:0:root:/root:/bin/bash\n");
    for (const std::filesystem::path& refused : {dir / "gone.png", secret, dir.Path()}) {
        ProductionSettings settings;
        settings.output.picture1952 = PathText(refused);
        StreamWriteJob job;
        EXPECT_FALSE(job.AddImageAssets(settings)) << refused;
        EXPECT_NE(job.FailureText().find(PathText(refused)), wxString::npos) << job.FailureText();
    }
}

} // namespace
