// Produced files look and sound like their sources: pictures nothing is drawn over
// keep their colours to the encoder's precision, pictures composed in RGB come back in
// the colour they were taken in, every file is tagged with the colour it holds, the
// sound keeps its level in every output with sound, and a picture-in-picture inset is
// scaled with a proper filter. Measured on files produced from the command line out
// of generated media, as a user's production is.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "model/items/StreamType.h"
#include "platform/media/edit/TransitionType.h"
#include "production/session/CommandLineProduction.h"
#include "platform/media/probe/MediaProbe.h"
#include "production/sample/GeneratedProject.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/PathText.h"
#include "tests/support/TimeUnits.h"

namespace {

namespace fs = std::filesystem;
constexpr int kProducedRate = 30; // the rate projects are produced at

// The program's own folders in a temporary home for the test's run, so that a preset
// chosen by name is copied from the shipped ones there and not into the user's.
class OwnHome {
public:
    OwnHome()
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            setenv(name, m_home.Path().c_str(), 1);
        }
    }
    ~OwnHome()
    {
        for (size_t i = 0; i < std::size(kNames); ++i)
            m_saved[i] ? setenv(kNames[i], m_saved[i]->c_str(), 1) : unsetenv(kNames[i]);
    }

private:
    static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME",
                                             "XDG_CACHE_HOME"};
    TempDir m_home;
    std::vector<std::optional<std::string>> m_saved;
};

// Writes a clip; the test stops when it cannot.
void MakeClip(const fs::path& path, const testmedia::ClipSpec& spec)
{
    const std::string error = testmedia::WriteClip(path, spec);
    ASSERT_TRUE(error.empty()) << error;
}

void WriteProject(const GeneratedProject& project, const fs::path& path)
{
    wxString error;
    ASSERT_TRUE(WriteGeneratedProject(project, PathText(path), &error)) << error;
}

int Produce(const fs::path& project, const fs::path& output, const wxString& preset = {},
            std::optional<uint32_t> type = std::nullopt)
{
    ProduceRequest request{PathText(project), PathText(output), preset, type};
    std::FILE* terminal = std::tmpfile();
    CommandLineProduction production(request, terminal);
    const int result = production.Run();
    std::fclose(terminal);
    return result;
}

// H.264 pictures of the pattern at the production rate.
testmedia::ClipSpec VideoSpec(int width, int height, int frames, testmedia::Pattern pattern)
{
    testmedia::ClipSpec spec;
    spec.width = width;
    spec.height = height;
    spec.rateNumerator = kProducedRate;
    spec.frameCount = frames;
    spec.codec = testmedia::Codec::H264;
    spec.pattern = pattern;
    return spec;
}

GeneratedClip MainClip(const fs::path& path, int64_t start, int64_t end, const testmedia::ClipSpec& spec)
{
    return {StreamMainVideo, start, end, PathText(path), spec.width, spec.height, spec.audioRate > 0, {}};
}

struct ColourCase {
    const char* output;
    int width, height;
    bool bt709; // the sources' tags; the output holds the same
};

class ProducedColours : public testing::TestWithParam<ColourCase> {
protected:
    void SetUp() override
    {
        if (!testmedia::HasH264Encoder())
            GTEST_SKIP() << "no H.264 encoder";
    }
    testmedia::ClipSpec Spec(testmedia::Pattern pattern, int frames) const
    {
        testmedia::ClipSpec spec = VideoSpec(GetParam().width, GetParam().height, frames, pattern);
        spec.colour = 0xFFE0C020; // a saturated yellow, far from grey
        spec.bt709 = GetParam().bt709;
        return spec;
    }
    OwnHome home;
    TempDir dir;
};

// At the default quality of the shipped "Full quality" preset, a plain production is
// the source to the encoder's precision, in the colour the source was tagged with.
TEST_P(ProducedColours, APlainProductionIsItsSourceInItsColour)
{
    const ColourCase& c = GetParam();
    const testmedia::ClipSpec spec = Spec(testmedia::Pattern::Numbered, 8);
    MakeClip(dir / "clip.mp4", spec);
    GeneratedProject project;
    project.frameRate = kProducedRate;
    project.clips.push_back(MainClip(dir / "clip.mp4", 0, spec.frameCount * Sec / kProducedRate, spec));
    WriteProject(project, dir / "plain.fwp");
    ASSERT_EQ(Produce(dir / "plain.fwp", dir / c.output, "Full quality"), CommandLineProduction::kExitSuccess);

    const testmedia::DecodedPictures produced = testmedia::DecodePictures(dir / c.output);
    const testmedia::DecodedPictures source = testmedia::DecodePictures(dir / "clip.mp4");
    ASSERT_EQ(produced.frames.size(), source.frames.size());
    EXPECT_GE(testmedia::YuvPsnr(produced.frames, source.frames), 50.0);
    EXPECT_EQ(produced.colourSpace, c.bt709 ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M);
    EXPECT_EQ(produced.primaries, c.bt709 ? AVCOL_PRI_BT709 : AVCOL_PRI_SMPTE170M);
    EXPECT_EQ(produced.colourRange, AVCOL_RANGE_MPEG);
}

// A wipe of a one-coloured clip into itself is composed in RGB: the pictures come back
// in the colour they were taken in (one matrix and range both ways).
TEST_P(ProducedColours, APictureComposedInRgbKeepsItsColour)
{
    const ColourCase& c = GetParam();
    const testmedia::ClipSpec spec = Spec(testmedia::Pattern::Solid, 10);
    MakeClip(dir / "solid.mp4", spec);
    const int64_t clip = spec.frameCount * Sec / kProducedRate, fade = 4 * Sec / kProducedRate;
    GeneratedProject project;
    project.frameRate = kProducedRate;
    project.clips.push_back(MainClip(dir / "solid.mp4", 0, clip, spec));
    project.clips.push_back(MainClip(dir / "solid.mp4", clip + fade, 2 * clip + fade, spec));
    project.crossFades.emplace_back(clip, clip + fade);
    project.transitionType = static_cast<int>(TransitionType::WipeLeft);
    WriteProject(project, dir / "wipe.fwp");
    ASSERT_EQ(Produce(dir / "wipe.fwp", dir / c.output, "Full quality"), CommandLineProduction::kExitSuccess);

    const testmedia::DecodedPictures produced = testmedia::DecodePictures(dir / c.output);
    const testmedia::DecodedPictures source = testmedia::DecodePictures(dir / "solid.mp4", 1);
    ASSERT_GT(produced.frames.size(), static_cast<size_t>(spec.frameCount + 2));
    ASSERT_EQ(source.frames.size(), 1u);
    // The middle of the wipe, and a frame the wipe does not touch.
    for (const int frame : {spec.frameCount + 2, 1})
        EXPECT_GE(testmedia::YuvPsnr(*produced.frames[frame], *source.frames[0]), 50.0) << "frame " << frame;
}

// A cross-fade between two clips that fill the frame is their pictures' mix: every
// frame of it is the weighted mean of the two sources' YUV at its time.
TEST_P(ProducedColours, ACrossFadeIsTheMixOfBothSources)
{
    const ColourCase& c = GetParam();
    const testmedia::ClipSpec outgoing = Spec(testmedia::Pattern::Numbered, 12);
    const testmedia::ClipSpec incoming = Spec(testmedia::Pattern::Detailed, 12);
    MakeClip(dir / "a.mp4", outgoing);
    MakeClip(dir / "b.mp4", incoming);
    constexpr int kFadeFrames = 4;
    const int64_t clip = outgoing.frameCount * Sec / kProducedRate, fade = kFadeFrames * Sec / kProducedRate;
    GeneratedProject project;
    project.frameRate = kProducedRate;
    project.clips.push_back(MainClip(dir / "a.mp4", 0, clip, outgoing));
    project.clips.push_back(MainClip(dir / "b.mp4", clip + fade, 2 * clip + fade, incoming));
    project.crossFades.emplace_back(clip, clip + fade);
    WriteProject(project, dir / "fade.fwp");
    ASSERT_EQ(Produce(dir / "fade.fwp", dir / c.output, "Full quality"), CommandLineProduction::kExitSuccess);

    const testmedia::DecodedPictures produced = testmedia::DecodePictures(dir / c.output);
    const testmedia::DecodedPictures a = testmedia::DecodePictures(dir / "a.mp4");
    const testmedia::DecodedPictures b = testmedia::DecodePictures(dir / "b.mp4");
    ASSERT_EQ(produced.frames.size(), static_cast<size_t>(2 * outgoing.frameCount + kFadeFrames));
    // Over the fade A holds its last picture and B its first.
    const AVFrame& last = *a.frames.back();
    const AVFrame& first = *b.frames.front();
    for (int step = 1; step < kFadeFrames; ++step) {
        const double weight = static_cast<double>(step) / kFadeFrames;
        AvFramePtr expected = MakeAvFrame();
        ASSERT_GE(av_frame_ref(expected.get(), &last), 0);
        ASSERT_GE(av_frame_make_writable(expected.get()), 0);
        for (int plane = 0; plane < 3; ++plane) {
            const int rows = plane == 0 ? last.height : (last.height + 1) / 2;
            const int columns = plane == 0 ? last.width : (last.width + 1) / 2;
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < columns; ++x) {
                    const double mixed = last.data[plane][y * last.linesize[plane] + x] * (1.0 - weight) +
                                         first.data[plane][y * first.linesize[plane] + x] * weight;
                    expected->data[plane][y * expected->linesize[plane] + x] = static_cast<uint8_t>(std::lround(mixed));
                }
        }
        const int frame = outgoing.frameCount + step;
        // The encoder's loss on the fine pattern stays near 44 dB; a mix a quarter off, or
        // of the wrong pictures, falls below 30.
        EXPECT_GE(testmedia::YuvPsnr(*produced.frames[frame], *expected), 40.0) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProducedColours,
                         testing::Values(ColourCase{"sd.mp4", 320, 240, false}, ColourCase{"hd.mov", 1280, 720, true}),
                         [](const testing::TestParamInfo<ColourCase>& info) {
                             return std::string(info.param.bt709 ? "HdMov" : "SdMp4");
                         });

// One clip with a stereo tone, and the project that plays it.
struct ToneProject {
    ToneProject()
    {
        testmedia::ClipSpec spec;
        spec.width = 160;
        spec.height = 120;
        spec.rateNumerator = kProducedRate;
        spec.frameCount = kProducedRate; // 1 s
        spec.audioRate = 44100;
        spec.audioChannels = 2;
        spec.toneAmplitude = 0.25;
        clip = dir / "tone.mp4";
        if (const std::string error = testmedia::WriteClip(clip, spec); !error.empty())
            throw std::runtime_error(error);
        GeneratedProject project;
        project.frameRate = kProducedRate;
        AddClipWithSound(project, MainClip(clip, 0, Sec, spec));
        path = dir / "tone.fwp";
        wxString error;
        if (!WriteGeneratedProject(project, PathText(path), &error))
            throw std::runtime_error(error.utf8_string());
    }
    TempDir dir;
    fs::path clip, path;
};

const ToneProject& TheToneProject()
{
    static ToneProject project;
    return project;
}

struct SoundCase {
    const char* file;
    std::optional<uint32_t> type = std::nullopt; // none: the type of the extension
};

class ProducedSound : public testing::TestWithParam<SoundCase> {};

TEST_P(ProducedSound, HasTheSourcesLevel)
{
    const SoundCase& c = GetParam();
    TempDir out;
    ASSERT_EQ(Produce(TheToneProject().path, out / c.file, {}, c.type), CommandLineProduction::kExitSuccess);
    const double source = testmedia::SoundLevelDb(TheToneProject().clip);
    ASSERT_GT(source, -30.0);
    EXPECT_NEAR(testmedia::SoundLevelDb(out / c.file), source, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Outputs, ProducedSound,
                         testing::Values(SoundCase{"out.mp4"}, SoundCase{"out.mov"}, SoundCase{"out.avi"},
                                         SoundCase{"out.wmv"}, SoundCase{"out.mp3"}, SoundCase{"out.swf"},
                                         SoundCase{"out.flv"}, SoundCase{"player.mp4", 14}),
                         [](const testing::TestParamInfo<SoundCase>& info) {
                             std::string name = info.param.file;
                             return name.replace(name.find('.'), 1, "_");
                         });

// The second video, shown at a quarter of its size, is scaled as a bicubic scaler
// scales it: not pixel by nearest pixel.
TEST(ProducedInset, IsTheSecondVideoScaledWell)
{
    if (!testmedia::HasH264Encoder())
        GTEST_SKIP() << "no H.264 encoder";
    TempDir dir;
    testmedia::ClipSpec spec = VideoSpec(320, 240, 6, testmedia::Pattern::Numbered);
    MakeClip(dir / "main.mp4", spec);
    spec.pattern = testmedia::Pattern::Detailed;
    MakeClip(dir / "inset.mp4", spec);
    const PixelRect inset{144, 16, 160, 120};
    GeneratedProject project;
    project.frameRate = kProducedRate;
    const int64_t length = spec.frameCount * Sec / kProducedRate;
    project.clips.push_back(MainClip(dir / "main.mp4", 0, length, spec));
    project.clips.push_back({StreamSecondVideo, 0, length, PathText(dir / "inset.mp4"), spec.width, spec.height, false, inset});
    WriteProject(project, dir / "inset.fwp");
    ASSERT_EQ(Produce(dir / "inset.fwp", dir / "out.mp4", "Full quality"), CommandLineProduction::kExitSuccess);

    const testmedia::DecodedPictures produced = testmedia::DecodePictures(dir / "out.mp4");
    const testmedia::DecodedPictures source = testmedia::DecodePictures(dir / "inset.mp4");
    ASSERT_EQ(produced.frames.size(), source.frames.size());
    for (size_t i = 0; i < source.frames.size(); ++i) {
        const AvFramePtr reference = testmedia::ScaledPicture(*source.frames[i], inset.width, inset.height);
        EXPECT_GE(testmedia::YuvPsnr(*produced.frames[i], *reference, inset), 38.0) << "frame " << i;
    }
}

// A see-through inset is produced as the mix of its picture and the main picture.
TEST(ProducedInset, IsTheMixOfBothPicturesAtItsOpacity)
{
    TempDir dir;
    testmedia::ClipSpec spec = VideoSpec(320, 240, 6, testmedia::Pattern::Solid);
    spec.codec = testmedia::Codec::Default;
    spec.colour = 0xFF2040C0;
    MakeClip(dir / "main.mp4", spec);
    spec.colour = 0xFFE0E020;
    MakeClip(dir / "inset.mp4", spec);
    GeneratedProject project;
    project.frameRate = kProducedRate;
    const int64_t length = spec.frameCount * Sec / kProducedRate;
    project.clips.push_back(MainClip(dir / "main.mp4", 0, length, spec));
    project.clips.push_back({StreamSecondVideo, 0, length, PathText(dir / "inset.mp4"), spec.width, spec.height, false,
                             PixelRect{160, 0, 160, 120}, 0.5f});
    WriteProject(project, dir / "inset.fwp");
    ASSERT_EQ(Produce(dir / "inset.fwp", dir / "out.mp4"), CommandLineProduction::kExitSuccess);

    MediaProbe probe;
    ASSERT_EQ(probe.Open(PathText(dir / "out.mp4")), S_OK) << probe.ErrorText();
    RgbFrame produced;
    ASSERT_EQ(probe.FrameAt(length / 2, produced), S_OK);
    EXPECT_TRUE(testmedia::ColourNear(produced.Pixel(240, 60), 0xFF809070, 12)) << std::hex << produced.Pixel(240, 60);
    EXPECT_TRUE(testmedia::ColourNear(produced.Pixel(80, 180), 0xFF2040C0, 12)) << std::hex << produced.Pixel(80, 180);
}

} // namespace
