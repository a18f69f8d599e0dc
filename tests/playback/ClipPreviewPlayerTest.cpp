/*
 * Opens, plays and closes generated clips in a preview player, and checks how a video is placed
 * and scrolled in its window. Opening only queues a request; it is served later, while the test
 * drains the UI queue or when it calls ServeRequests, and only then can content and model be
 * examined. Frames go to a recording target and questions to a scripted prompt, so neither a
 * window nor a user is needed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "document/media/RecordingFileWriter.h"
#include "model/items/StreamType.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "platform/thread/QueueDispatcher.h"
#include "playback/preview/ClipPreviewPlayer.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

namespace {

// Keeps the time of every frame shown but only the latest picture. ClearFrame drops that picture
// and leaves the times.
struct ShownFrames : VideoFrameTarget {
    void ShowFrame(int64_t time, std::shared_ptr<const RgbFrame> frame) override
    {
        times.push_back(time);
        last = std::move(frame);
    }
    void ClearFrame() override { last.reset(); }
    std::vector<int64_t> times;
    std::shared_ptr<const RgbFrame> last;
};

class ClipPreviewPlayerTest : public ::testing::Test {
protected:
    ClipPreviewPlayerTest()
    {
        // Dispatcher and prompt are set for the whole process. The members are already built when
        // this body runs, so the player's constructor has run before either is installed.
        SetUiDispatcher(&ui);
        SetUserPrompt(&prompt);
        player.SetFrameTarget(&shown);
        testmedia::ClipSpec spec;
        spec.frameCount = 10;
        // FFV1 is lossless, so the frame number drawn into a picture survives encoding and can be
        // read back.
        spec.codec = testmedia::Codec::Ffv1;
        EXPECT_EQ(testmedia::WriteClip(dir / "clip.mkv", spec), "");
        EXPECT_EQ(testmedia::WritePicture(dir / "still.png", 32, 24, 0xFF3060C0), "");
        std::ofstream(dir / "bad %s %n.mkv", std::ios::binary) << "\x1A\x45\xDF\xA3 broken";
    }
    ~ClipPreviewPlayerTest() override
    {
        // The order matters: after closing, tasks still queued are run while the player and the
        // frame target exist, and the process-wide pointers are cleared before the objects they
        // point to are destroyed.
        player.Close();
        ui.Drain();
        SetUserPrompt(nullptr);
        SetUiDispatcher(nullptr);
    }
    wxString Path(const char* name) const { return wxString::FromUTF8((dir / name).string()); }
    // Ten frames with a tone under them.
    std::string WriteTonedClip(const char* name) const
    {
        testmedia::ClipSpec spec;
        spec.frameCount = 10;
        spec.codec = testmedia::Codec::Ffv1;
        spec.audioRate = 48000;
        return testmedia::WriteClip(dir / name, spec);
    }
    // Runs UI work until the condition holds, for at most about 400 * 25 ms = 10 s. The condition
    // is asked once more at the end, so a timeout returns false.
    bool DrainUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 400 && !done(); ++i)
            ui.DrainFor(std::chrono::milliseconds(25));
        return done();
    }

    TempDir dir;
    QueueDispatcher ui;
    ScriptedPrompt prompt;
    ShownFrames shown;
    // Declared last so that it is destroyed first, before the frame target, prompt and queue it
    // works with.
    ClipPreviewPlayer player;
};

TEST_F(ClipPreviewPlayerTest, AVideoIsLoadedWhenItsRequestIsServedAndPlaysToItsEnd)
{
    EXPECT_EQ(player.OpenMedia(Path("clip.mkv")), 0);
    EXPECT_FALSE(player.HasContent()); // queued, not yet loaded
    ASSERT_TRUE(DrainUntil([&] { return player.HasContent(); }));
    EXPECT_FALSE(player.IsStillPicture());
    EXPECT_EQ(player.VideoWidth(), 64);
    EXPECT_EQ(player.GetDuration(), 10 * 400'000);
    // Not playing is also true before playback begins, so the wait asks for the last frame as
    // well. Ten frames of 400'000 units start at 0, which puts the last at 9 * 400'000.
    ASSERT_TRUE(DrainUntil([&] { return !player.IsPlaying() && !shown.times.empty() && shown.times.back() == 9 * 400'000; }));
    // Requires strictly rising times but no fixed number of frames: one may be left out, none may
    // repeat or go back.
    for (size_t i = 1; i < shown.times.size(); ++i)
        EXPECT_LT(shown.times[i - 1], shown.times[i]);
    ASSERT_TRUE(shown.last);
    EXPECT_EQ(testmedia::ReadFrameNumber(*shown.last), 9);
}

TEST_F(ClipPreviewPlayerTest, AStillPictureIsAOneSecondClipThatDoesNotStart)
{
    player.OpenMedia(Path("clip.mkv"));
    player.OpenMedia(Path("still.png")); // replaces the open not yet served
    ASSERT_TRUE(DrainUntil([&] { return player.HasContent() && !shown.times.empty(); }));
    EXPECT_EQ(player.Path(), Path("still.png"));
    EXPECT_TRUE(player.IsStillPicture());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.GetDuration(), 10'000'000);
    EXPECT_EQ(shown.last->Width(), 32);
    EXPECT_TRUE(testmedia::ColourNear(shown.last->Pixel(5, 5), 0xFF3060C0, 8));
}

TEST_F(ClipPreviewPlayerTest, AnUnreadableFileIsRefusedWithItsNameShownAsIs)
{
    player.OpenMedia(Path("clip.mkv"));
    ASSERT_TRUE(DrainUntil([&] { return player.HasContent(); }));
    player.OpenMedia(Path("bad %s %n.mkv"));
    ASSERT_TRUE(DrainUntil([&] { return !prompt.Questions().empty(); }));
    // The file name contains printf conversions; used as a format string it would not come out
    // unchanged.
    EXPECT_NE(prompt.Questions()[0].text.Find(wxT("bad %s %n.mkv")), wxNOT_FOUND);
    // The clip opened before is gone too: a failed open does not fall back to it.
    EXPECT_FALSE(player.HasContent());
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipPreviewPlayerTest, ARecordingPlaysItsPartsWithTheirSound)
{
    ASSERT_EQ(WriteTonedClip("screen.mkv"), "");
    testmedia::ClipSpec tone;
    tone.frameCount = 0;
    tone.audioRate = 48000;
    tone.audioSeconds = 0.4;
    ASSERT_EQ(testmedia::WriteClip(dir / "voice.wav", tone), "");

    struct Case {
        // Parts of the recording, where an empty name means that the part is absent. The counts
        // after them are the items expected in each stream: a second video with a tone, as in the
        // last row, brings its sound into the second audio stream.
        const char *main, *second, *sound;
        int mainSound, secondVideo, secondSound;
    } const cases[] = {
        // The main video's sound and the recorded voice both play with the main video.
        {"screen.mkv", "clip.mkv", "voice.wav", 2, 1, 0},
        // A silent main video, no second video, no voice.
        {"clip.mkv", "", "", 0, 0, 0},
        {"clip.mkv", "screen.mkv", "", 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.main) + " " + c.second + " " + c.sound);
        RecordingContent content;
        content.parts[0] = Path(c.main);
        content.parts[1] = *c.second ? Path(c.second) : wxString();
        content.parts[2] = *c.sound ? Path(c.sound) : wxString();
        const wxString recording = wxString::FromUTF8((dir / "take.fwrec").string());
        ASSERT_EQ(RecordingFileWriter::Write(recording, content), S_OK);
        player.OpenMedia(recording);
        // Serves the request at once on this thread, so no waiting loop is needed before the
        // checks.
        player.ServeRequests();
        ASSERT_TRUE(player.HasContent());
        EXPECT_FALSE(player.IsStillPicture());
        TimelineModel& model = player.Model();
        EXPECT_EQ(model.GetItemCount(StreamMainVideo), 1);
        EXPECT_EQ(model.GetItemCount(StreamMainAudio), c.mainSound);
        EXPECT_EQ(model.GetItemCount(StreamSecondVideo), c.secondVideo);
        EXPECT_EQ(model.GetItemCount(StreamSecondAudio), c.secondSound);
        // The next round writes a new recording to the same path, so the player lets go of this
        // one first.
        player.Close();
    }
}

TEST_F(ClipPreviewPlayerTest, AVideoWithSoundPlaysItsSound)
{
    ASSERT_EQ(WriteTonedClip("toned.mkv"), "");
    for (const auto& [file, sounds] : {std::pair{"toned.mkv", 1}, std::pair{"clip.mkv", 0}}) {
        player.OpenMedia(Path(file));
        player.ServeRequests();
        ASSERT_TRUE(player.HasContent()) << file;
        EXPECT_EQ(player.Model().GetItemCount(StreamMainAudio), sounds) << file;
        player.Close();
    }
}

} // namespace

#include "playback/preview/VideoPlacement.h"

namespace {

// Fitting takes the smaller of the two size ratios: 1920 x 1080 in 400 x 300 is limited by the
// width and becomes 400 x 225. The 75 rows left are split, 37.5 cut to 37 above, so the bottom
// edge is 37 + 225 = 262.
TEST(VideoPlacement, FitsCentresAndNeverDividesByAZeroSize)
{
    struct Case {
        int clientW, clientH, nativeW, nativeH;
        bool fit;
        // Multiplies the fitted size: 100 x 50 fits at 400 x 200, and half of that is 200 x 100,
        // centred from (100, 100) to (300, 200).
        double scale;
        // Right and bottom are edges, not sizes. A video larger than the window starts at 0, since
        // centring 800 in 100 would put its left edge at -350.
        VideoRect expected;
    } const cases[] = {
        {400, 300, 1920, 1080, true, 1.0, {0, 37, 400, 262}},   // wider: bars above and below
        {400, 300, 100, 200, true, 1.0, {125, 0, 275, 300}},    // taller: bars at the sides
        {400, 300, 100, 50, false, 1.0, {150, 125, 250, 175}},  // own size, centred
        {400, 300, 100, 50, true, 0.5, {100, 100, 300, 200}},   // half of the fit
        {400, 300, 0, 0, true, 1.0, {0, 0, 400, 300}},          // no size known yet
        {0, 0, 640, 480, true, 1.0, {0, 0, 0, 0}},              // no window area
        {100, 100, 800, 600, false, 1.0, {0, 0, 800, 600}},     // larger: from the corner
    };
    for (const Case& c : cases) {
        const VideoRect placed = PlaceVideo(c.clientW, c.clientH, c.nativeW, c.nativeH, c.fit, c.scale);
        EXPECT_EQ(placed.left, c.expected.left) << c.nativeW << "x" << c.nativeH;
        EXPECT_EQ(placed.top, c.expected.top) << c.nativeW << "x" << c.nativeH;
        EXPECT_EQ(placed.right, c.expected.right) << c.nativeW << "x" << c.nativeH;
        EXPECT_EQ(placed.bottom, c.expected.bottom) << c.nativeW << "x" << c.nativeH;
    }
}

} // namespace

namespace {

TEST(VideoPlacement, ScrollingKeepsTheViewOverTheVideo)
{
    struct Case {
        // The position is held between 0 and content minus view: with 800 and 400 the furthest is
        // 400, so 500 becomes 400. When the content is smaller than the view, the only position is
        // 0.
        int position, content, view, expected;
    } const cases[] = {
        {50, 800, 400, 50},   // within the range
        {500, 800, 400, 400}, // past the far end
        {-20, 800, 400, 0},
        {30, 300, 400, 0},    // the video fits: no scrolling
        {30, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampScrollPosition(c.position, c.content, c.view), c.expected) << c.position << " " << c.content;
}

} // namespace
