/*
 * Tests thumbnails at two levels: picture handling called directly, and whole requests that pass
 * through a worker's queue. For the second kind a test writes small files into a temporary folder,
 * queues their paths, waits through WorkerResults for the expected number of results and then
 * examines the bitmaps. Numbers drawn into the test pattern tell which frame was decoded. The
 * switch for skipping blank frames is static and so shared between workers, which is why the test
 * that changes it sets it back to 0 at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "playback/thumbnails/FileListThumbnailWorker.h"
#include "playback/thumbnails/ThumbnailPicture.h"
#include "playback/thumbnails/ThumbnailWorker.h"
#include "platform/files/PathHelpers.h"
#include "platform/media/probe/MediaProbe.h"
#include "tests/playback/WorkerResults.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

namespace {

wxString PathOf(const TempDir& dir, const char* name)
{
    return wxString::FromUTF8((dir / name).string());
}

// The part of a thumbnail at (x, y) of width × height.
RgbFrame Crop(const RgbFrame& picture, int x, int y, int width, int height)
{
    // Nothing is clipped: the rectangle has to lie wholly inside the picture, as the rows are
    // copied straight from memory.
    RgbFrame part(width, height);
    for (int row = 0; row < height; ++row)
        std::copy(picture.Row(y + row) + x, picture.Row(y + row) + x + width, part.Row(row));
    return part;
}

// Makes Deliver callable from the test and records what the hook receives: the picture after
// scaling but before it is centred on black, and the three numbers of the request.
struct Letterboxing : ThumbnailWorker {
    using ThumbnailWorker::Deliver;
    void OnScaledPicture(RgbFrame& picture, int32_t timeMs, int32_t extra1, int32_t extra2) override
    {
        scaledWidth = picture.Width();
        numbers = {timeMs, extra1, extra2};
    }
    int scaledWidth = 0;
    std::vector<int32_t> numbers;
};

// Pictures shrink to fit (never grow) and sit centred on black: 12 rows above a
// 640 × 480 picture in a 100 × 100 thumbnail and 13 below.
TEST(ThumbnailWorker, LetterboxesEveryPictureToTheThumbnailSize)
{
    // The first pair is the size of the source; the rest is the area it should cover in the 100 ×
    // 100 thumbnail.
    struct Case {
        int width, height;
        int x, y, shownWidth, shownHeight;
    } const cases[] = {
        {640, 480, 0, 12, 100, 75},
        {50, 50, 25, 25, 50, 50},
        {300, 1000, 35, 0, 30, 100},
    };
    // The longer side decides the scale. 640 × 480 becomes 100 × 75, and the 25 spare rows split
    // into 12 above and 13 below. 300 × 1000 becomes 30 × 100 with (100 - 30) / 2 = 35 columns on
    // each side. 50 × 50 already fits, keeps its size and starts at 25.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Letterboxing worker;
        MediaInfoRequest request;
        request.timeMs = 5;
        request.extra = 6;
        request.extra2 = 7;
        request.bitmap = std::make_unique<RgbFrame>(c.width, c.height);
        // An all-white source stays white when scaled, so the border between picture and black can
        // be checked exactly, pixel by pixel.
        request.bitmap->Fill(0xFFFFFFFF);
        EXPECT_FALSE(worker.Deliver(request));
        EXPECT_EQ(worker.scaledWidth, c.shownWidth);
        EXPECT_EQ(worker.numbers, (std::vector<int32_t>{5, 6, 7}));
        // Deliver leaves its result in the request: the bitmap now holds the thumbnail instead of
        // the source picture.
        const RgbFrame& thumbnail = *request.bitmap;
        ASSERT_EQ(thumbnail.Width(), 100);
        ASSERT_EQ(thumbnail.Height(), 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool inside = x >= c.x && x < c.x + c.shownWidth && y >= c.y && y < c.y + c.shownHeight;
                ASSERT_EQ(thumbnail.Pixel(x, y), inside ? 0xFFFFFFFFu : 0xFF000000u) << x << ", " << y;
            }
    }
}

TEST(ThumbnailWorker, BlankFramesAreFlatPictures)
{
    testmedia::ClipSpec spec;
    // A fixed seed gives the same noise on every run.
    std::mt19937 random(7);
    RgbFrame noisyBlack(64, 48), flat(64, 48);
    // The mask 0x030303 limits each colour channel to 0..3, so this picture is nearly but not
    // exactly one colour and must still count as blank.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            noisyBlack.Row(y)[x] = 0xFF000000 | (random() & 0x030303);
    flat.Fill(0xFF2050A0);
    const RgbFrame pattern = testmedia::PatternFrame(spec, 3);
    // No picture at all is not the same as a blank one: null gives false.
    EXPECT_FALSE(ThumbnailWorker::IsBlankFrame(nullptr));
    EXPECT_TRUE(ThumbnailWorker::IsBlankFrame(&noisyBlack));
    EXPECT_TRUE(ThumbnailWorker::IsBlankFrame(&flat));
    EXPECT_FALSE(ThumbnailWorker::IsBlankFrame(&pattern));
}

// Videos of 64 × 48 at 25 fps with a keyframe every 5 frames: one that opens with 30
// black frames, then the numbered pattern, and one that is black all through.
struct OpeningMedia {
    OpeningMedia()
    {
        testmedia::ClipSpec spec;
        // 75 frames last 3 s, and the 30 black ones end at 1.2 s, so whole-second probes at 0 s
        // and 1 s meet black and the one at 2 s meets the pattern.
        spec.frameCount = 75;
        spec.blackFrames = 30;
        spec.keyframeInterval = 5;
        spec.codec = testmedia::Codec::Ffv1; // keyframes exactly where asked
        EXPECT_EQ(testmedia::WriteClip(dir / "fades-in.mkv", spec), "");
        // Setting both counts to 50 leaves no frame for the pattern.
        spec.frameCount = spec.blackFrames = 50;
        EXPECT_EQ(testmedia::WriteClip(dir / "black.mkv", spec), "");
    }
    TempDir dir;
};

TEST(ThumbnailWorker, SkipsTheBlankOpeningOfAVideoWhenAskedTo)
{
    OpeningMedia media;
    struct Case {
        const char* file;
        int skip;
        int32_t positionMs;
        bool blank;
        int frame; // -1: not read
    } const cases[] = {
        {"fades-in.mkv", 1, 0, false, 50}, // black at 0 s and 1 s, content at 2 s
        {"fades-in.mkv", 0, 0, true, -1},
        {"fades-in.mkv", 1, 400, true, -1}, // only the start is searched
        {"black.mkv", 1, 0, true, -1},      // back to the start when nothing shows
    };
    // In the first case the expected number is 2 s × 25 = 50, which is also a keyframe because 50
    // is a multiple of 5. A request at 400 ms lands on frame 10, which is black, and stays there
    // even with skipping on.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " skip " << c.skip << " at " << c.positionMs);
        // Set before the worker exists, so its request is handled under this case's setting.
        ThumbnailWorker::SetSkipBlankFrames(c.skip);
        WorkerResults<ThumbnailWorker> thumbnails(0);
        thumbnails.worker.Request(PathOf(media.dir, c.file), c.positionMs, 0, 0, 0xFFFFFF);
        ASSERT_TRUE(thumbnails.WaitFor(1));
        ASSERT_TRUE(thumbnails.results[0]->bitmap);
        // A 64 × 48 picture is not enlarged; it sits at (100 - 64) / 2 = 18 and (100 - 48) / 2 =
        // 26. Cutting it out keeps the black border from affecting the blank test and the number
        // reading.
        const RgbFrame shown = Crop(*thumbnails.results[0]->bitmap, 18, 26, 64, 48);
        EXPECT_EQ(ThumbnailWorker::IsBlankFrame(&shown), c.blank);
        if (c.frame >= 0) {
            EXPECT_EQ(testmedia::ReadFrameNumber(shown), c.frame);
        }
    }
    // The setting is static and would otherwise carry over into later tests in the same process.
    ThumbnailWorker::SetSkipBlankFrames(0);
}

// A 640 × 480 video with a keyframe every 12 frames, and two more files for patterns.
struct NamedMedia {
    NamedMedia()
    {
        testmedia::ClipSpec spec;
        spec.width = 640;
        spec.height = 480;
        spec.frameCount = 25;
        EXPECT_EQ(testmedia::WriteClip(dir / "clip.mp4", spec), "");
        spec.width = 64;
        spec.height = 48;
        EXPECT_EQ(testmedia::WriteClip(dir / "clip-small.mp4", spec), "");
        // Matches none of the requested names or patterns, so it must not appear among the
        // results.
        dir.MakeFile("notes.txt");
    }
    TempDir dir;
};

// The thumbnail is the keyframe at or before the time, shrunk from the decoded picture.
TEST(ThumbnailWorker, ShowsTheDecodedKeyframeScaledDown)
{
    NamedMedia media;
    WorkerResults<ThumbnailWorker> thumbnails(0);
    // With a keyframe every 12 frames, the last one at or before frame 15 is frame 12. The numbers
    // 3 and 4 must come back untouched.
    thumbnails.worker.Request(PathOf(media.dir, "clip.mp4"), 600, 3, 4, 0xFFFFFF); // frame 15
    ASSERT_TRUE(thumbnails.WaitFor(1));
    const MediaInfoRequest& result = *thumbnails.results[0];
    EXPECT_EQ(result.extra, 3);
    EXPECT_EQ(result.extra2, 4);
    ASSERT_TRUE(result.bitmap);
    MediaProbe probe;
    ASSERT_EQ(probe.Open(PathOf(media.dir, "clip.mp4")), S_OK);
    RgbFrame decoded;
    // Times here count units of 100 ns: one frame of 40 ms is 400'000 of them, so this fetches
    // frame 12 independently of the worker.
    ASSERT_EQ(probe.FrameAt(12 * 400'000, decoded), S_OK);
    const RgbFrame expected = thumbnail::ShrunkToFit(decoded, 100, 100);
    const RgbFrame shown = Crop(*result.bitmap, 0, 12, 100, 75);
    // PSNR tolerates small pixel differences that an exact comparison would reject; reading the
    // number afterwards rules out a neighbouring frame that merely looks similar.
    EXPECT_GT(testmedia::Psnr(shown, expected), 30.0);
    EXPECT_EQ(testmedia::ReadFrameNumber(shown), 12);
}

// A pattern queues each file it matches once per name; a path that matches nothing
// gives no result at all.
TEST(ThumbnailWorker, RequestsByNameOrPatternAndDropsPathsWithoutFiles)
{
    NamedMedia media;
    WorkerResults<ThumbnailWorker> thumbnails(0);
    // Each request carries its own extra number from 1 to 4, so a result can be traced to the call
    // that caused it.
    thumbnails.worker.Request(PathOf(media.dir, "missing.mp4"), 0, 1, 0, 0xFFFFFF);
    thumbnails.worker.Request(PathOf(media.dir, "nothing-*.mp4"), 0, 2, 0, 0xFFFFFF);
    thumbnails.worker.Request(PathOf(media.dir, "clip*.mp4"), 0, 3, 0, 0xFFFFFF);
    thumbnails.worker.Request(PathOf(media.dir, "clip.mp4"), 40, 4, 0, 0xFFFFFF);
    // Names are counted once each: clip.mp4 is queued by the pattern and again by its own request,
    // yet only it and clip-small.mp4 are counted. The two paths without files add nothing.
    EXPECT_EQ(thumbnails.worker.RequestedNameCount(), 2u);
    EXPECT_TRUE(thumbnails.worker.WasRequested(wxT("clip-small.mp4")));
    // Two results come from the pattern and one from the request at 40 ms.
    ASSERT_TRUE(thumbnails.WaitFor(3));
    // Keeps listening a little longer, so that an unwanted fourth result would have time to arrive
    // before the count is checked.
    thumbnails.ui.DrainFor(std::chrono::milliseconds(100));
    ASSERT_EQ(thumbnails.results.size(), 3u);
    std::map<wxString, int> extras;
    for (const auto& result : thumbnails.results) {
        EXPECT_TRUE(result->bitmap);
        // The key joins file name and time, because clip.mp4 is expected twice, at 0 and at 40 ms.
        extras[GetFileNameOfPath(result->path) + wxString::Format(" %d", result->timeMs)] = result->extra;
    }
    EXPECT_EQ(extras, (std::map<wxString, int>{{wxT("clip-small.mp4 0"), 3}, {wxT("clip.mp4 0"), 3}, {wxT("clip.mp4 40"), 4}}));
    thumbnails.worker.Drain();
    EXPECT_EQ(thumbnails.worker.RequestedNameCount(), 0u);
}

// Every kind the library keeps yields a picture; the refused kind yields none, so only
// its files leave the list.
struct KindedFileList : FileListThumbnailWorker {
    std::map<wxString, MediaKind> kinds;
    // Replaces the lookup of a file's kind by the test's own table. at() throws for a name that is
    // not in it, so the table must be filled before files are requested.
    MediaKind KindOf(const wxString& path) override { return kinds.at(GetFileNameOfPath(path)); }
};

TEST(FileListThumbnailWorker, OnlyTheRefusedKindYieldsNoPicture)
{
    TempDir dir;
    WorkerResults<KindedFileList> thumbnails(0);
    thumbnails.worker.kinds = {{wxT("catalogued"), MediaKind::RegisteredPicture},
                               {wxT("sound"), MediaKind::Audio},
                               {wxT("refused"), MediaKind::NeverAccepted},
                               {wxT("overlay"), MediaKind::Other}};
    thumbnails.worker.SetHighlightColour(0xC8641E);
    for (const auto& [name, kind] : thumbnails.worker.kinds)
        thumbnails.worker.Request(wxString::FromUTF8(dir.MakeFile(name.ToStdString()).string()), 0, 0, 0, 0xFFFFFF);
    // The refused file is reported too, only without a bitmap, so four results are awaited and not
    // three.
    ASSERT_TRUE(thumbnails.WaitFor(4));
    for (const auto& result : thumbnails.results) {
        const wxString name = GetFileNameOfPath(result->path);
        SCOPED_TRACE(name.ToStdString());
        EXPECT_EQ(result->bitmap != nullptr, name != wxT("refused"));
        if (name != wxT("sound"))
            continue;
        // The waveform's middle line is drawn in three quarters of the highlight.
        ASSERT_TRUE(result->bitmap);
        bool shaded = false;
        // The highlight 0xC8641E is (200, 100, 30); three quarters of it, rounded down, is (150,
        // 75, 22), or 0x964B16. One such pixel in row 50, the middle of the thumbnail, is enough.
        for (int x = 0; x < 100; ++x)
            shaded = shaded || result->bitmap->Pixel(x, 50) == 0xFF964B16;
        EXPECT_TRUE(shaded);
    }
}

} // namespace
