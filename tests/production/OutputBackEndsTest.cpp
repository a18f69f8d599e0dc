// Every output type produced end to end from one small generated project (two clips
// with sound that cross-fade), each file read back with libavformat.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "document/output/OutputFileNames.h"
#include "document/settings/SettingsRoles.h"
#include "model/items/StreamType.h"
#include "production/session/CommandLineProduction.h"
#include "production/sample/GeneratedProject.h"
#include "production/encoding/StreamWriteJob.h"
#include "production/format/SwfMovie.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/PathText.h"
#include "tests/support/TimeUnits.h"
#include "tests/support/FileBytes.h"

namespace {

constexpr int kWidth = 160, kHeight = 120, kRate = 10;
constexpr int64_t kFade = Sec / 2;
constexpr int64_t kLength = 2 * Sec + kFade; // two 1 s clips with a cross-fade between them
constexpr int kRenderedFrames = 25;              // at the project's rate, its first clip's 10 fps

struct SmallProject {
    SmallProject()
    {
        testmedia::ClipSpec clip;
        clip.width = kWidth;
        clip.height = kHeight;
        clip.rateNumerator = kRate;
        clip.frameCount = kRate; // 1 s
        clip.audioRate = 44100;
        clip.audioChannels = 2;
        for (const char* name : {"a.mp4", "b.mp4"}) {
            const std::string error = testmedia::WriteClip(dir / name, clip);
            if (!error.empty())
                throw std::runtime_error(error);
        }
        GeneratedProject project;
        project.frameRate = kRate;
        project.clips.push_back({StreamMainVideo, 0, Sec, PathText(dir / "a.mp4"), kWidth, kHeight, true, {}});
        project.clips.push_back(
            {StreamMainVideo, Sec + kFade, kLength, PathText(dir / "b.mp4"), kWidth, kHeight, true, {}});
        project.crossFades.emplace_back(Sec, Sec + kFade);
        path = PathText(dir / "small.fwp");
        wxString error;
        if (!WriteGeneratedProject(project, path, &error))
            throw std::runtime_error(error.utf8_string());
    }
    TempDir dir;
    wxString path;
};

const SmallProject& TheProject()
{
    static SmallProject project;
    return project;
}

int Produce(const std::filesystem::path& output, uint32_t type)
{
    ProduceRequest request{TheProject().path, PathText(output), {}, type};
    std::FILE* terminal = std::tmpfile();
    CommandLineProduction production(request, terminal);
    const int result = production.Run();
    std::fclose(terminal);
    return result;
}

struct TypeCase {
    uint32_t type;
    const char* file;
    const char* container; // libavformat demuxer name (part of it)
    const char* video;     // codec name, empty: no pictures
    const char* audio;
    int width = kWidth, height = kHeight; // what the type's defaults make of the project's size
    const char* beside = "";                // the file written next to the output, if any
};

class ProducedType : public testing::TestWithParam<TypeCase> {};

TEST_P(ProducedType, IsAFileOfItsFormatWithTheProjectsLengthSizeAndRate)
{
    const TypeCase& c = GetParam();
    TempDir out;
    const auto path = out / c.file;
    ASSERT_EQ(Produce(path, c.type), CommandLineProduction::kExitSuccess);
    const ProducedFileFacts facts = ReadProducedFileFacts(path);
    ASSERT_TRUE(facts.opened) << path;
    EXPECT_NE(facts.container.find(c.container), std::string::npos) << facts.container;
    EXPECT_EQ(facts.videoCodec, c.video);
    EXPECT_EQ(facts.audioCodec, c.audio);
    if (*c.video) {
        EXPECT_EQ(facts.width, c.width);
        EXPECT_EQ(facts.height, c.height);
        ASSERT_GT(facts.frameRate, 0.0);
        // Every frame of the production at the output's rate, and that length.
        EXPECT_EQ(facts.videoFrames, std::lround(kLength * facts.frameRate / Sec)) << facts.frameRate;
        const auto frame = static_cast<int64_t>(Sec / facts.frameRate);
        EXPECT_LE(std::llabs(facts.duration - kLength), frame) << facts.duration;
    } else {
        EXPECT_LE(std::llabs(facts.duration - kLength), Sec / 10) << facts.duration; // codec padding
    }
    // Nothing but the output, its note or player page, and a player output's
    // description and listing page is left in the folder.
    std::set<std::string> expected = {c.file};
    if (*c.beside)
        expected.insert(c.beside);
    if (IsPlayerOutputType(c.type)) {
        expected.insert(OutputNames::kDescriptionFileName);
        expected.insert(std::string("out") + OutputNames::kPageSuffixA);
    }
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(out.Path()))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ProducedType,
    testing::Values(TypeCase{3, "out.wmv", "asf", "wmv2", "wmav2"}, TypeCase{4, "out.asf", "asf", "wmv2", "wmav2"},
                    TypeCase{6, "out.avi", "avi", "zmbv", "mp3", kWidth, kHeight, "out.txt"}, TypeCase{7, "out.mov", "mov", "h264", "aac"},
                    TypeCase{8, "out.swf", "swf", "flv1", "mp3", kWidth, kHeight, "out.html"},
                    TypeCase{9, "out.flv", "flv", "flv1", "mp3", kWidth, kHeight, "out.html"},
                    TypeCase{11, "out.mp3", "mp3", "", "mp3"}, TypeCase{12, "out.mp4", "mp4", "h264", "aac"},
                    TypeCase{13, "out.mp3", "mp3", "", "mp3"}, TypeCase{14, "out.mp4", "mp4", "h264", "aac", kWidth, kHeight, "out.html"}),
    [](const testing::TestParamInfo<TypeCase>& info) { return "Type" + std::to_string(info.param.type); });

uint32_t Le32(const std::vector<uint8_t>& bytes, size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

TEST(ScreenCodecOutput, CarriesTheFileMarkAndTheWholeFrameRate)
{
    TempDir out;
    ASSERT_EQ(Produce(out / "marked.avi", 6), CommandLineProduction::kExitSuccess);
    const std::vector<uint8_t> bytes = ReadBytes(out / "marked.avi");
    ASSERT_GT(bytes.size(), 200u);
    EXPECT_EQ(std::string(bytes.begin() + 72, bytes.begin() + 76), "KRX ");
    EXPECT_EQ(bytes[76], 1);
    EXPECT_EQ(bytes[77], 0);
    EXPECT_EQ(Le32(bytes, 80), 10000u); // the default mark value
    // The first stream header: scale 1, rate 10.
    const std::string text(bytes.begin(), bytes.end());
    const size_t strh = text.find("strh");
    ASSERT_NE(strh, std::string::npos);
    const ProducedFileFacts facts = ReadProducedFileFacts(out / "marked.avi");
    EXPECT_EQ(Le32(bytes, strh + 8 + 20), 1u);
    EXPECT_EQ(Le32(bytes, strh + 8 + 24), static_cast<uint32_t>(facts.frameRate));
    EXPECT_TRUE(std::filesystem::exists(out / "marked.txt"));
}

TEST(AnimatedGifOutput, HasAFrameForEveryChangedPictureAndTheWholeDuration)
{
    TempDir out;
    ASSERT_EQ(Produce(out / "out.gif", 5), CommandLineProduction::kExitSuccess);
    const ProducedFileFacts facts = ReadProducedFileFacts(out / "out.gif");
    ASSERT_TRUE(facts.opened);
    EXPECT_EQ(facts.videoCodec, "gif");
    EXPECT_EQ(facts.width, kWidth);
    EXPECT_EQ(facts.height, kHeight);
    // At the project's 10 fps every rendered picture changes but the cross-fade's first,
    // which still shows the first clip's last picture: 25 - 1 pictures.
    EXPECT_EQ(facts.videoFrames, kRenderedFrames - 1);
    EXPECT_EQ(facts.duration, kLength);
    const std::vector<uint8_t> bytes = ReadBytes(out / "out.gif");
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
    // The first clip's ten pictures come first, each as its source shows it; a palette
    // mapped wrongly (or frames taken from the wrong times) falls far below this.
    EXPECT_GT(testmedia::LowestPsnrAtSameTimes(out / "out.gif", kRate, TheProject().dir / "a.mp4", kRate, kRate), 30.0);
}

TEST(PlayerOutputs, WriteACompressedMovieWithTheVideoOrItsName)
{
    TempDir out;
    ASSERT_EQ(Produce(out / "own.swf", 8), CommandLineProduction::kExitSuccess);
    ASSERT_EQ(Produce(out / "stream.flv", 9), CommandLineProduction::kExitSuccess);

    StreamWriteJob own;
    ASSERT_TRUE(own.SetFiles(8, {PathText(out / "own.swf")}, {PathText(out / "player.swf")}));
    ASSERT_TRUE(own.Run()) << own.FailureText();
    StreamWriteJob streamed;
    ASSERT_TRUE(streamed.SetFiles(9, {PathText(out / "unused.avi")}, {PathText(out / "stream.flv")}));
    ASSERT_TRUE(streamed.Run()) << streamed.FailureText();

    for (const char* name : {"player.swf", "stream.swf"}) {
        const std::vector<uint8_t> bytes = ReadBytes(out / name);
        ASSERT_GT(bytes.size(), 8u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 3), "CWS") << name;
        EXPECT_EQ(bytes[3], 8);
        const std::optional<SwfMovie> movie = LoadSwfFile(PathText(out / name));
        ASSERT_TRUE(movie) << name;
        EXPECT_EQ(Le32(bytes, 4), movie->bytes.size());
        int videoFrames = 0;
        std::string metadata;
        for (const SwfTag& tag : movie->tags) {
            if (tag.code == 61) // VideoFrame
                ++videoFrames;
            if (tag.code == 77)
                metadata.assign(movie->bytes.begin() + static_cast<ptrdiff_t>(tag.dataOffset),
                                movie->bytes.begin() + static_cast<ptrdiff_t>(tag.dataOffset + tag.length - 1));
        }
        if (std::string(name) == "player.swf") {
            EXPECT_EQ(videoFrames, kRenderedFrames);
            EXPECT_EQ(movie->frameCount, kRenderedFrames);
        } else {
            EXPECT_EQ(videoFrames, 0);
            EXPECT_NE(metadata.find("file=\"stream.flv\""), std::string::npos) << metadata;
        }
        EXPECT_NE(metadata.find("width=\"160\""), std::string::npos) << metadata;
    }
    // The player's own movie still plays (read inflated: the demuxer's own inflating
    // drops the last frames of a compressed movie).
    const std::optional<SwfMovie> player = LoadSwfFile(PathText(out / "player.swf"));
    std::ofstream(out / "inflated.swf", std::ios::binary)
        .write(reinterpret_cast<const char*>(player->bytes.data()), static_cast<std::streamsize>(player->bytes.size()));
    const ProducedFileFacts facts = ReadProducedFileFacts(out / "inflated.swf");
    EXPECT_EQ(facts.videoCodec, "flv1");
    EXPECT_EQ(facts.audioCodec, "mp3");
    EXPECT_EQ(facts.videoFrames, kRenderedFrames);
}

} // namespace
