/*
 * Runs command-line productions in process and checks the files they write against the still
 * frames drawn by the timeline renderer, or against the source clips. The sample project is
 * written and loaded on the first call of TheSample() and then shared, so a test may read it but
 * must not edit it; Produce() renders its file from disk on each call. The tests that need another
 * project, such as one with byte paths or broken input, write it into a temporary folder of their
 * own. Times are in units of 100 ns, 10'000'000 to the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "document/project/ProjectDocument.h"
#include "model/items/StreamType.h"
#include "model/items/TimelineItem.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/MediaParamsRecord.h"
#include "playback/renderer/TimelineRenderer.h"
#include "platform/media/probe/AudioStreamReader.h"
#include "platform/media/probe/MediaProbe.h"
#include "document/markup/MarkupFiles.h"
#include "platform/files/PathHelpers.h"
#include "platform/media/probe/MediaInput.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "production/session/CommandLineProduction.h"
#include "production/sample/GeneratedProject.h"
#include "production/session/ProductionRenderers.h"
#include "production/sample/SampleProject.h"
#include "production/session/TerminalProgress.h"
#include "tests/production/CrossingShares.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/PathText.h"
#include "ui/toolkit/core/FileSizeText.h"

namespace {

using Layout = SampleProjectLayout;

// The middle of the picture-in-picture rectangle, away from the inset's moving square.
constexpr int kInsetCentreX = Layout::kInsetX + Layout::kInsetWidth / 2;
constexpr int kInsetCentreY = Layout::kInsetY + Layout::kInsetHeight / 2;

// The sample project, written once, and its still frames as the preview draws them.
struct Sample {
    // The order matters: the project must be on disk before it is opened, and the renderer factory
    // must be in place before loading, since the model's renderer is taken as a TimelineRenderer
    // right after. Failures throw because GoogleTest's ASSERT macros return from the function and
    // cannot be used in a constructor.
    Sample()
    {
        wxString error;
        if (!WriteSampleProject(PathText(dir.Path()), &project, &error))
            throw std::runtime_error(error.utf8_string());
        InstallProductionRendererFactory(&output);
        if (!document.OpenFile(project, nullptr, {.fullLoad = true, .queueReflow = false}))
            throw std::runtime_error("the sample project does not load");
        renderer = dynamic_cast<TimelineRenderer*>(document.GetModel()->GetRenderer());
        renderer->Update(0);
    }
    // Runs before the members are destroyed, so the factory, which was given the address of
    // output, is gone before output is.
    ~Sample() { SetRendererFactory(nullptr); }
    // Draws the composed timeline at a time without encoding it. A failure is recorded with
    // EXPECT, as ASSERT cannot be used in a function that returns a value; the caller then goes on
    // with the frame as it was left.
    RgbFrame Still(int64_t time)
    {
        RgbFrame frame;
        EXPECT_EQ(renderer->RenderComposedFrame(time, true, frame), S_OK);
        return frame;
    }
    // Members are destroyed in reverse order: the document goes first, then the output settings,
    // and the folder holding the project last.
    TempDir dir;
    wxString project;
    RendererOutputSettings output;
    ProjectDocument document;
    // Borrowed from the document's model, so it is valid only as long as the document is.
    TimelineRenderer* renderer = nullptr;
};

// Built at the first call and kept until the program ends. If the constructor throws, the static
// counts as not built and the next call tries again, so each test that needs the sample reports
// the failure itself.
Sample& TheSample()
{
    static Sample sample;
    return sample;
}

// Produces the shared sample and returns the exit code. What the run prints goes to an unnamed
// temporary file that disappears when closed, which keeps it out of the test log.
int Produce(const std::filesystem::path& output)
{
    ProduceRequest request{TheSample().project, PathText(output), {}, {}};
    std::FILE* terminal = std::tmpfile();
    CommandLineProduction production(request, terminal);
    const int result = production.Run();
    std::fclose(terminal);
    return result;
}

// Looks at rows from top up to but not including bottom. A single near-white pixel is enough, so
// it only tells captions from pictures whose own colours are far from white.
bool HasWhiteText(const RgbFrame& frame, int top, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (testmedia::ColourNear(frame.Pixel(x, y), 0xFFFFFFFF, 40))
                return true;
    return false;
}

// Averages each 8-bit channel by itself, so no carry runs into its neighbour, and sets alpha to
// opaque. Halves round down: 0xFFFF0000 and 0xFF0000FF give 0xFF7F007F, as 255 / 2 is 127.
uint32_t Halfway(uint32_t a, uint32_t b)
{
    uint32_t mixed = 0xFF000000;
    for (const int shift : {0, 8, 16})
        mixed |= ((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2) << shift;
    return mixed;
}

// One output type to produce. The request carries no type besides the file name, so the extension
// of name has to select it; container is looked for inside the probed name, while videoCodec must
// match exactly.
struct OutputCase {
    const char* name;
    const char* container;
    const char* videoCodec;
    int tolerance; // per colour channel, against the still frame
};

class ProducedOutput : public testing::TestWithParam<OutputCase> {};

// The facts of the file are checked first, then three decoded moments: the middle of the
// cross-fade, 2 s and 0.2 s. All three go into the same frame, each replacing the one before.
TEST_P(ProducedOutput, MatchesTheTimelineAndItsStillFrames)
{
    const OutputCase& c = GetParam();
    TempDir out;
    const auto path = out / c.name;
    ASSERT_EQ(Produce(path), CommandLineProduction::kExitSuccess);

    MediaProbe probe;
    ASSERT_EQ(probe.Open(PathText(path)), S_OK) << probe.ErrorText();
    const MediaFacts& facts = probe.Facts();
    // Searched for, not compared, because FFmpeg names this family of containers with a list that
    // has mp4 as one entry.
    EXPECT_TRUE(facts.containerName.Contains(c.container)) << facts.containerName;
    EXPECT_EQ(facts.videoCodecName, c.videoCodec);
    EXPECT_TRUE(facts.hasAudio);
    EXPECT_NEAR(facts.frameRate, Layout::kRate, 0.01);
    // The length of one frame, and the most by which the file's duration may differ from the
    // timeline's; at 25 frames per second it would be 400'000.
    const int64_t frame = 10'000'000 / Layout::kRate;
    const int64_t timeline = TheSample().renderer->Timeline().Duration();
    EXPECT_EQ(timeline, Layout::kFadeEnd + Layout::kClipLength); // the fade stands between the clips
    EXPECT_LE(std::llabs(facts.duration - timeline), frame) << facts.duration << " vs " << timeline;

    // The still frame of the middle of the cross-fade, and one with the caption on.
    const int64_t fadeMiddle = (Layout::kFadeStart + Layout::kFadeEnd) / 2;
    const RgbFrame still = TheSample().Still(fadeMiddle);
    // Away from the moving squares the picture is halfway between the two clips' colours.
    EXPECT_TRUE(testmedia::ColourNear(still.Pixel(320, 250), Halfway(Layout::kFirstColour, Layout::kSecondColour), 8))
        << std::hex << still.Pixel(320, 250);
    RgbFrame produced;
    ASSERT_EQ(probe.FrameAt(fadeMiddle, produced), S_OK);
    // Without a preset the output has the project's size.
    EXPECT_EQ(produced.Width(), still.Width());
    EXPECT_EQ(produced.Height(), still.Height());
    // The picture area maps onto the output by its width (captions may add a band).
    const double scale = static_cast<double>(produced.Width()) / still.Width();
    // The points are in the still frame's coordinates, and both are scaled by the ratio of the
    // widths: at half the width, 600,300 would be read at 300,150.
    for (const auto& [x, y] : {std::pair{100, 100}, std::pair{320, 60}, std::pair{600, 300}}) {
        const uint32_t expected = still.Pixel(x, y);
        const uint32_t got = produced.Pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
        EXPECT_TRUE(testmedia::ColourNear(got, expected, c.tolerance))
            << std::hex << got << " vs " << expected << " at " << std::dec << x << "," << y;
    }

    // The inset and the caption are in the picture at 2 s; at 0.2 s neither is.
    const auto insetCentre = [&] {
        // The frame is captured by reference, so each call reads the picture decoded last.
        return produced.Pixel(static_cast<int>(kInsetCentreX * scale), static_cast<int>(kInsetCentreY * scale));
    };
    ASSERT_EQ(probe.FrameAt(2 * 10'000'000LL, produced), S_OK);
    EXPECT_TRUE(testmedia::ColourNear(insetCentre(), Layout::kInsetColour, c.tolerance)) << std::hex << insetCentre();
    // The caption is looked for in the bottom quarter only: for a height of 360, rows 270 to 359.
    const int bandTop = static_cast<int>(produced.Height() * 0.75);
    EXPECT_TRUE(HasWhiteText(produced, bandTop, produced.Height()));
    // At 0.2 s the same pixel must show the first clip and the same band no white, which proves
    // that the checks at 2 s saw the inset and the caption and not the background.
    ASSERT_EQ(probe.FrameAt(2'000'000, produced), S_OK);
    EXPECT_TRUE(testmedia::ColourNear(insetCentre(), Layout::kFirstColour, c.tolerance)) << std::hex << insetCentre();
    EXPECT_FALSE(HasWhiteText(produced, bandTop, produced.Height()));
}

// The README's production of the sample: at the project's size, with the sources'
// sound, and its first clip's colours while nothing is drawn over it (before the
// caption and the inset at 1 s).
TEST(SampleProject, IsProducedAtItsSizeWithItsSoundAndColours)
{
    TempDir out;
    const auto path = out / "sample.mp4";
    ASSERT_EQ(Produce(path), CommandLineProduction::kExitSuccess);
    const ProducedFileFacts facts = ReadProducedFileFacts(path);
    EXPECT_EQ(facts.width, Layout::kWidth);
    EXPECT_EQ(facts.height, Layout::kHeight);
    const std::filesystem::path first = TheSample().dir / "first.mp4";
    EXPECT_NEAR(testmedia::SoundLevelDb(path), testmedia::SoundLevelDb(first), 1.0);
    // The number of whole frames before the caption appears: with the caption at 1 s and 25 frames
    // per second, frames 0 to 24. Later pictures differ from the source by design and would pull
    // the PSNR down.
    const int untouched = static_cast<int>(Layout::kCaptionTime * Layout::kRate / 10'000'000);
    EXPECT_GE(testmedia::YuvPsnr(testmedia::DecodePictures(path, untouched).frames,
                                 testmedia::DecodePictures(first, untouched).frames),
              45.0);
}

// Over the sample's cross-fade both clips play on, their pictures moving and mixing,
// and their sounds cross where the pictures do: no silence, and each clip's share of
// the sound follows its share of the picture to within a frame (lower middle of the
// picture, clear of the moving squares and the inset).
TEST(SampleProject, ItsSoundsCrossOverTheFadeWhereItsPicturesDo)
{
    TempDir out;
    const auto path = out / "sample.mp4";
    ASSERT_EQ(Produce(path), CommandLineProduction::kExitSuccess);
    MediaProbe pictures;
    ASSERT_EQ(pictures.Open(PathText(path)), S_OK) << pictures.ErrorText();
    AudioStreamReader sound;
    ASSERT_EQ(sound.Open(PathText(path), 44100, 2), S_OK);
    const CrossingSides sides{Layout::kFirstColour, Layout::kSecondColour, 440.0, 660.0, 320, 250, 44100,
                              static_cast<double>(Layout::kRate)};
    // Gives the number of the frame on screen at a time, rounding down.
    const auto frameOf = [](int64_t time) { return static_cast<int>(time * Layout::kRate / 10'000'000); };
    const int fadeFrames = frameOf(Layout::kFadeEnd) - frameOf(Layout::kFadeStart);
    // The range reaches ten frames past both ends of the fade, so it also takes in pictures and
    // sound of one clip alone.
    const int turns = ExpectSoundsCrossWithThePictures(
        sides, frameOf(Layout::kFadeStart) - 10, frameOf(Layout::kFadeEnd) + 10, fadeFrames,
        [&](int64_t time) {
            RgbFrame picture;
            EXPECT_EQ(pictures.FrameAt(time, picture), S_OK);
            return picture;
        },
        [&](int64_t first, int count) {
            // The count is in sample frames, and each holds two interleaved channels, hence the
            // doubled size.
            std::vector<float> samples(static_cast<size_t>(count) * 2);
            EXPECT_EQ(sound.Read(first, count, samples.data()), S_OK);
            return samples;
        });
    EXPECT_NEAR(turns, frameOf((Layout::kFadeStart + Layout::kFadeEnd) / 2), 1) << "half way through the fade";
}

TEST(SampleProject, ShowsTheSecondVideoAtItsSavedPlacementAfterLoading)
{
    Sample& sample = TheSample();
    int insetId = -1;
    // If several items were on this stream, the last one visited would be used; the sample is
    // expected to have one.
    for (const auto [id, item] : sample.document.GetModel()->GetItemMap())
        if (item->stream == StreamSecondVideo)
            insetId = id;
    const MediaParamsRecord* record = sample.renderer->FindMediaParams(insetId);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->rect, (PixelRect{Layout::kInsetX, Layout::kInsetY, Layout::kInsetWidth, Layout::kInsetHeight}));

    struct Probe {
        int64_t time;
        int x, y;
        uint32_t colour;
    };
    constexpr int64_t second = 10'000'000;
    // The points 8 pixels outside the left and lower edges catch an inset that is shifted or drawn
    // too large, and the two other times catch one that is shown outside its clip's range.
    const Probe probes[] = {
        {2 * second, kInsetCentreX, kInsetCentreY, Layout::kInsetColour},
        {2 * second, Layout::kInsetX - 8, kInsetCentreY, Layout::kFirstColour},                     // left of it
        {2 * second, kInsetCentreX, Layout::kInsetY + Layout::kInsetHeight + 8, Layout::kFirstColour}, // below it
        {second / 2, kInsetCentreX, kInsetCentreY, Layout::kFirstColour},                           // before the clip
        {6 * second, kInsetCentreX, kInsetCentreY, Layout::kSecondColour},                          // after it
    };
    for (const Probe& p : probes) {
        const RgbFrame still = sample.Still(p.time);
        EXPECT_TRUE(testmedia::ColourNear(still.Pixel(p.x, p.y), p.colour, 8))
            << std::hex << still.Pixel(p.x, p.y) << " at " << std::dec << p.x << "," << p.y << " at time " << p.time;
    }
}

TEST(SampleProject, NamesEveryClipAfterItsFileAndLinksEachSoundToItsClip)
{
    TimelineModel& model = *TheSample().document.GetModel();
    for (const auto [id, item] : model.GetItemMap()) {
        // Items without a media file have no file name to compare with.
        if (item->path.empty())
            continue;
        wxString name;
        SplitFolderAndName(item->path, nullptr, &name);
        EXPECT_EQ(item->displayName, name) << "item " << id << " of stream " << item->stream;
        if (item->stream != StreamMainAudio && item->stream != StreamSecondAudio)
            continue;
        // For a sound, lane holds the id of the clip it is linked to, which is why it is looked up
        // as an item.
        TimelineItem* clip = nullptr;
        ASSERT_TRUE(model.FindItem(item->lane, &clip)) << "sound " << id << " is linked to no clip";
        EXPECT_EQ(clip->stream, item->stream == StreamMainAudio ? StreamMainVideo : StreamSecondVideo);
        EXPECT_EQ(std::make_pair(clip->path, clip->start), std::make_pair(item->path, item->start));
    }
}

// H.264 is lossy and gets a wide tolerance, whereas ZMBV is lossless, so its pictures have to stay
// within 4 of the still frame.
INSTANTIATE_TEST_SUITE_P(Types, ProducedOutput,
                         testing::Values(OutputCase{"sample.mp4", "mp4", "h264", 24},
                                         OutputCase{"sample.avi", "avi", "zmbv", 4}),
                         [](const testing::TestParamInfo<OutputCase>& info) {
                             // The container serves as the name of the instance because GoogleTest
                             // allows no dot there, which rules out the file name; it must differ
                             // between the cases.
                             return std::string(info.param.container);
                         });

TEST(CommandLineProduction, ParsesItsSwitchesAndRefusesWhatItCannotProduce)
{
    // Writable arrays, because argv is made of char pointers and string literals are const.
    char program[] = "framewright", produce[] = "--produce", project[] = "p.fwp", output[] = "--output",
         file[] = "o.mp4", preset[] = "--preset", name[] = "Web";
    char* full[] = {program, produce, project, output, file, preset, name};
    const auto request = CommandLineProduction::Parse(7, full);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->project, "p.fwp");
    EXPECT_EQ(request->output, "o.mp4");
    EXPECT_EQ(request->preset, "Web");
    char* none[] = {program, file};
    EXPECT_FALSE(CommandLineProduction::Parse(2, none));

    TempDir out;
    // An output type it does not know is a usage error, while a project that cannot be opened,
    // below, is a failed run. The two exit codes must stay distinct.
    EXPECT_EQ(Produce(out / "sample.xyz"), CommandLineProduction::kExitUsage);
    ProduceRequest missing{PathText(out / "missing.fwp"), PathText(out / "x.mp4"), {}, {}};
    CommandLineProduction failing(missing, std::tmpfile());
    EXPECT_EQ(failing.Run(), CommandLineProduction::kExitFailed);
    EXPECT_FALSE(std::filesystem::exists(out / "x.mp4"));
}

// Paths are bytes: a project in a folder whose name is not UTF-8, with its clip beside
// it, produces into a file named the same way.
TEST(CommandLineProduction, TakesPathsThatAreNotUtf8AsTheyAre)
{
    TempDir dir;
    // Neither name is valid UTF-8: the byte 0xFF never occurs in it, and 0xE9 would need two
    // continuation bytes after it. Any conversion through text on the way would lose the path.
    const std::filesystem::path folder = dir / "caf\xe9 \xff";
    std::filesystem::create_directories(folder);
    testmedia::ClipSpec spec;
    spec.frameCount = 10;
    ASSERT_EQ(testmedia::WriteClip(folder / "clip.mp4", spec), "");
    GeneratedProject project;
    project.frameRate = 25.0;
    // 4'000'000 is 0.4 s, which is the clip's ten frames at 25 per second.
    project.clips.push_back({StreamMainVideo, 0, 4'000'000, PathFromBytes((folder / "clip.mp4").string()), 64, 48,
                             false, {}});
    const std::filesystem::path projectFile = folder / "proj\xe8t.fwp";
    wxString error;
    ASSERT_TRUE(WriteGeneratedProject(project, PathFromBytes(projectFile.string()), &error)) << error;

    const std::filesystem::path output = folder / "out\xe9.avi";
    // Named strings, since argv points into their bytes and they must outlive the call to Parse.
    std::string projectArgument = projectFile.string(), outputArgument = output.string();
    char program[] = "framewright", produce[] = "--produce", to[] = "--output";
    char* argv[] = {program, produce, projectArgument.data(), to, outputArgument.data()};
    const std::optional<ProduceRequest> request = CommandLineProduction::Parse(5, argv);
    ASSERT_TRUE(request);
    CommandLineProduction production(*request, std::tmpfile());
    EXPECT_EQ(production.Run(), CommandLineProduction::kExitSuccess);
    EXPECT_TRUE(std::filesystem::exists(output));
    EXPECT_GT(std::filesystem::file_size(output), 0u);
}

// Every hostile project file ends a command-line production with a failure whose
// message names the cause.
TEST(CommandLineProduction, HostileProjectsFailNamingTheirCause)
{
    TempDir dir;
    // Writes a well-formed project with the given clips and returns its path, so that it can stand
    // directly in the table of cases.
    const auto project = [&](const char* name, const std::vector<GeneratedClip>& clips) {
        GeneratedProject generated;
        generated.frameRate = 25.0;
        generated.clips = clips;
        wxString error;
        EXPECT_TRUE(WriteGeneratedProject(generated, PathText(dir / name), &error)) << error;
        return dir / name;
    };
    testmedia::ClipSpec tracks;
    tracks.frameCount = 5;
    tracks.audioRate = 8000;
    // With the clip's one video stream this makes kMaxStreams + 11 streams, the number the message
    // has to give.
    tracks.audioStreams = static_cast<int>(MediaInput::kMaxStreams) + 10;
    ASSERT_EQ(testmedia::WriteClip(dir / "tracks.mp4", tracks), "");

    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the
    // test; /dev/zero, in turn, never reaches an end. Both have to be refused by their file type.
    ASSERT_EQ(mkfifo((dir / "pipe.fwp").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.fwp");
    std::filesystem::create_directory(dir / "folder.fwp");
    std::ofstream(dir / "huge.fwp").close();
    // One byte over the limit; the file is grown without writing its contents, so it takes hardly
    // any disk space.
    std::filesystem::resize_file(dir / "huge.fwp", kLargeProjectFileBytes + 1); // sparse
    struct Case {
        std::filesystem::path project;
        std::vector<wxString> told;
    };
    const Case cases[] = {
        {dir / "pipe.fwp", {"is not a project file", "named pipe"}},
        {dir / "zero.fwp", {"is not a project file", "device"}},
        {dir / "folder.fwp", {"is not a project file", "folder"}},
        {dir / "huge.fwp",
         {FormatNumberText(kLargeProjectFileBytes + 1) + " bytes",
          FormatNumberText(kLargeProjectFileBytes) + " bytes"}},
        {project("tracks.fwp", {{StreamMainVideo, 0, 2'000'000, PathText(dir / "tracks.mp4"), 64, 48, true, {}}}),
         {PathText(dir / "tracks.mp4"), wxString::Format("%u streams", MediaInput::kMaxStreams + 11)}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.project.string());
        // A cause may be told on the terminal or through a prompt, so both are collected and
        // searched together.
        ScriptedPrompt prompt;
        SetUserPrompt(&prompt);
        std::FILE* terminal = std::tmpfile();
        CommandLineProduction production({PathText(entry.project), PathText(dir / "out.mp4"), {}, {}}, terminal);
        EXPECT_EQ(production.Run(), CommandLineProduction::kExitFailed);
        // The prompt is local to this pass of the loop, so the global pointer to it has to be
        // cleared before it goes out of scope.
        SetUserPrompt(nullptr);
        // The position is at the end after the run's writing, and C requires repositioning before
        // a stream is switched from writing to reading.
        std::rewind(terminal);
        std::string said;
        // Kept as an int so that EOF stays different from a byte of 0xFF.
        for (int c; (c = std::fgetc(terminal)) != EOF;)
            said += static_cast<char>(c);
        std::fclose(terminal);
        wxString told = wxString::FromUTF8(said);
        for (const wxString& question : prompt.QuestionTexts())
            told << question << "\n";
        for (const wxString& cause : entry.told)
            EXPECT_TRUE(told.Contains(cause)) << cause << " in: " << told;
        EXPECT_FALSE(std::filesystem::exists(dir / "out.mp4"));
    }
}

TEST(TerminalProgress, ShowsPercentRateAndTimeLeft)
{
    // The percentage is padded to three places and the seconds lose their fraction: 75.4 s becomes
    // 01:15.
    EXPECT_EQ(TerminalProgress::Format(42.4, 29.97, 75.4), " 42%   30.0 fps  01:15 left");
    // Before any progress the time left is unknown, not a division by zero.
    EXPECT_EQ(TerminalProgress::Format(0.0, 0.0, NAN), "  0%    0.0 fps  --:-- left");
}

} // namespace
