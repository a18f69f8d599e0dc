/*
 * Checks the worker that makes thumbnails for files, and the cache behind it. A request goes in
 * through Enqueue, the worker makes the picture, and the result comes back through a handler; most
 * tests let WorkerResults collect the results and wait for a count before reading them. A file
 * that cannot be read still gives a result, one without a bitmap. The worker's cache is global, so
 * what one test leaves in it can reach the next. Subclasses replace how a file's kind is found,
 * which lets a test choose the way a path is handled.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "playback/thumbnails/MediaInfoCache.h"
#include "playback/thumbnails/MediaInfoWorker.h"
#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "document/media/OverlayObjectElements.h"
#include "model/overlays/OverlayObjectE.h"
#include "playback/compose/OverlayRenderer.h"
#include "platform/thread/QueueDispatcher.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/playback/WorkerResults.h"

namespace {

// A numbered 640 × 480 video of 1 s at 25 fps with a keyframe every 5 frames, a
// 16 × 16 picture and a damaged file.
struct ThumbnailMedia {
    ThumbnailMedia()
    {
        testmedia::ClipSpec spec;
        spec.width = 640;
        spec.height = 480;
        spec.frameCount = 25;
        spec.codec = testmedia::Codec::Ffv1;
        spec.keyframeInterval = 5;
        // EXPECT rather than ASSERT, since GoogleTest's fatal checks return from the function and
        // cannot be used in a constructor. The directory is a member, so it exists before this
        // body runs.
        EXPECT_EQ(testmedia::WriteClip(dir / "video.mkv", spec), "");
        EXPECT_EQ(testmedia::WritePicture(dir / "picture.png", 16, 16, 0xFF2040C0), "");
        std::ofstream damaged(dir / "damaged.mkv", std::ios::binary);
        damaged << "\x1A\x45\xDF\xA3 this is no longer a video";
    }
    wxString Path(const char* name) const { return wxString::FromUTF8((dir / name).string()); }
    TempDir dir;
};

const ThumbnailMedia& Media()
{
    // Made once, on first use, and shared by the tests that read it, so they must leave its files
    // unchanged; the folder lives until the program ends.
    static ThumbnailMedia media;
    return media;
}

using Thumbnails = WorkerResults<MediaInfoWorker>;

TEST(MediaInfoWorker, MakesFramesAndPicturesAndAnErrorResultForUnreadableFiles)
{
    Thumbnails thumbnails(0);
    // At 25 fps, 480 ms is frame 12, and with a keyframe every 5 frames the one before it is 10.
    // The 640 × 480 picture is halved to 320 × 240, while the 16 × 16 one is not enlarged. Frame
    // −1 means that no number is read from the picture.
    struct Case {
        const char* file;
        int32_t timeMs;
        int width, height, frame; // width 0: no picture
    } const cases[] = {
        // The keyframe at or before the time, at most the cached size.
        {"video.mkv", 480, 320, 240, 10},
        {"video.mkv", 0, 320, 240, 0},
        {"video.mkv", 5000, 0, 0, -1}, // past the end
        {"picture.png", 0, 16, 16, -1},
        {"damaged.mkv", 0, 0, 0, -1},
        {"missing.mkv", 0, 0, 0, -1},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(thumbnails.worker.Enqueue(Media().Path(c.file), c.timeMs, 7, 0));
    ASSERT_TRUE(thumbnails.WaitFor(std::size(cases)));
    // Results are matched to requests by position, so they must arrive in the order they were
    // enqueued.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const MediaInfoRequest& result = *thumbnails.results[i];
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.timeMs));
        EXPECT_EQ(result.path, Media().Path(c.file));
        EXPECT_EQ(result.extra, 7);
        if (c.width == 0) {
            EXPECT_FALSE(result.bitmap);
            continue;
        }
        ASSERT_TRUE(result.bitmap);
        EXPECT_EQ(result.bitmap->Width(), c.width);
        EXPECT_EQ(result.bitmap->Height(), c.height);
        if (c.frame >= 0) {
            EXPECT_EQ(testmedia::ReadFrameNumber(*result.bitmap), c.frame);
        }
    }
}

TEST(MediaInfoWorker, AnEqualQueuedRequestIsDroppedAndStopRefusesLaterRequests)
{
    Thumbnails thumbnails(0);
    thumbnails.worker.ClearQueue();
    const wxString video = Media().Path("video.mkv");
    int accepted = 0;
    // The times alternate between 0 and 40 ms, so from the third round on each request repeats one
    // that may still be queued. How many are accepted depends on how fast the worker takes them
    // off, hence an upper bound and not an exact count.
    for (int i = 0; i < 20; ++i)
        accepted += thumbnails.worker.Enqueue(video, 40 * (i % 2), 0, 0, 0xFF000000, 0x12FFFFFF) ? 1 : 0;
    // Alpha does not tell requests apart; at most the two times (and what was taken
    // off the queue meanwhile) are accepted.
    EXPECT_LE(accepted, 4);
    EXPECT_FALSE(thumbnails.worker.Enqueue(wxString(), 0, 0, 0));
    thumbnails.worker.Stop();
    EXPECT_FALSE(thumbnails.worker.Enqueue(video, 80, 0, 0));
    thumbnails.worker.Stop(); // again: nothing left to join
}

TEST(MediaInfoWorker, CacheAnswersWithTheScaledCopyAndEvictsTheLeastRecentlyUsed)
{
    Thumbnails thumbnails(2);
    const wxString video = Media().Path("video.mkv");
    // Waiting for each result before the next request fixes the order of entering the cache: 0,
    // 200, then 400 ms. With room for two, the third pushes out 0.
    for (int32_t time : {0, 200, 400}) {
        ASSERT_TRUE(thumbnails.worker.Enqueue(video, time, 0, 0));
        ASSERT_TRUE(thumbnails.WaitFor(thumbnails.results.size() + 1));
    }
    EXPECT_EQ(g_mediaInfoCache.Size(), 2u);
    MediaInfoRequest first;
    first.path = video;
    EXPECT_FALSE(g_mediaInfoCache.Contains(first)); // the oldest went
    first.timeMs = 400;
    ASSERT_TRUE(g_mediaInfoCache.Contains(first));

    ASSERT_TRUE(thumbnails.worker.Enqueue(video, 400, 0, 0));
    ASSERT_TRUE(thumbnails.WaitFor(4));
    const RgbFrame& cached = *thumbnails.results.back()->bitmap;
    EXPECT_EQ(cached.Width(), MediaInfoWorker::kCacheWidth);
    EXPECT_EQ(cached.Height(), MediaInfoWorker::kCacheHeight);
    EXPECT_EQ(testmedia::ReadFrameNumber(cached), 10);

    // A limit of 0 both empties the cache and keeps later results out, as the request after it
    // shows.
    TrimMediaInfoCache(0);
    EXPECT_EQ(g_mediaInfoCache.Size(), 0u);
    ASSERT_TRUE(thumbnails.worker.Enqueue(video, 120, 0, 0));
    ASSERT_TRUE(thumbnails.WaitFor(5));
    EXPECT_EQ(g_mediaInfoCache.Size(), 0u);
}

TEST(MediaInfoCache, MemoryLimitEvictsTheLeastRecentlyUsedWhateverTheCount)
{
    MediaInfoCache cache;
    cache.Trim(10);
    // At 4 bytes a pixel a picture takes 256 bytes. The limit of 768 holds three, well below the
    // count limit of 10, so the fourth picture must push out time 0.
    const size_t pictureBytes = 8 * 8 * 4;
    cache.SetMemoryLimit(3 * pictureBytes);
    MediaInfoRequest request;
    for (int32_t time : {0, 1, 2, 3}) {
        request.timeMs = time;
        cache.Add(request, RgbFrame(8, 8));
    }
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.MemoryBytes(), 3 * pictureBytes);
    request.timeMs = 0;
    EXPECT_FALSE(cache.Contains(request));
    // Lowering the limit evicts at once, without waiting for the next Add; the newest picture
    // stays.
    cache.SetMemoryLimit(pictureBytes);
    EXPECT_EQ(cache.Size(), 1u);
    request.timeMs = 3;
    EXPECT_TRUE(cache.Contains(request));
    cache.RemoveFirstOf(request.path);
    EXPECT_EQ(cache.MemoryBytes(), 0u);
}

// Registered pictures and other kinds are made but never cached.
class KindedWorker : public MediaInfoWorker {
public:
    // KindOf reads this with at(), which throws for an unknown path, so a path must be listed here
    // before it is enqueued.
    std::map<wxString, MediaKind> kinds;

protected:
    MediaKind KindOf(const wxString& path) override { return kinds.at(path); }
    // Gives the same small picture for whatever kind and opens no file, so the kind alone decides
    // whether a result is cached.
    std::unique_ptr<RgbFrame> MakeForKind(MediaKind, const wxString&) override
    {
        return std::make_unique<RgbFrame>(8, 8);
    }
};

TEST(MediaInfoWorker, KindsTwoAndSevenAreNeverCached)
{
    // Results wait in this dispatcher until the test drains it. It must outlive the worker, and be
    // unset before it goes out of scope.
    QueueDispatcher ui;
    SetUiDispatcher(&ui);
    // Room for ten, so an entry missing later is due to its kind and not to the limit; emptied as
    // well, because the cache is shared with earlier tests.
    TrimMediaInfoCache(10);
    ClearMediaInfoCache();
    {
        KindedWorker worker;
        worker.kinds = {{wxT("/a"), MediaKind::RegisteredPicture}, {wxT("/b"), MediaKind::Other},
                        {wxT("/c"), MediaKind::Audio}};
        int delivered = 0;
        worker.SetResultHandler([&](std::unique_ptr<MediaInfoRequest> result) { delivered += result->bitmap ? 1 : 0; });
        for (const auto& [path, kind] : worker.kinds)
            worker.Enqueue(path, 0, 0, 0);
        // Ends as soon as the three are in, otherwise after 100 rounds, so a lost result fails the
        // test rather than hanging it.
        for (int i = 0; i < 100 && delivered < 3; ++i)
            ui.DrainFor(std::chrono::milliseconds(20));
        EXPECT_EQ(delivered, 3);
        EXPECT_EQ(g_mediaInfoCache.Size(), 1u); // the sound file's picture only
    }
    ui.Drain(); // nothing is handed to a worker that went
    SetUiDispatcher(nullptr);
    TrimMediaInfoCache(0);
}

TEST(MediaInfoWorker, TintAndTurnThePicture)
{
    RgbFrame picture(2, 1);
    picture.Row(0)[0] = 0xFF808080;
    picture.Row(0)[1] = 0xFFFFFFFF;
    // The using line makes PostProcess callable from the test, and the calls need no worker
    // object.
    struct Helper : MediaInfoWorker {
        using MediaInfoWorker::PostProcess;
    };
    RgbFrame same = picture;
    Helper::PostProcess(same, 0, 0xFF000000, 0xFF000000);
    EXPECT_EQ(same.Pixel(0, 0), 0xFF808080);
    // Brightness picks a point between the two colours: mid grey 0x80 gives red 0x80, and white
    // gives the full red.
    RgbFrame tinted = picture;
    Helper::PostProcess(tinted, 0, 0xFF000000, 0xFFFF0000); // black to red
    EXPECT_EQ(tinted.Pixel(0, 0), 0xFF800000);
    EXPECT_EQ(tinted.Pixel(1, 0), 0xFFFF0000);
    RgbFrame turned = picture;
    Helper::PostProcess(turned, 1, 0xFF000000, 0xFF000000); // a quarter turn clockwise
    ASSERT_EQ(turned.Width(), 1);
    ASSERT_EQ(turned.Height(), 2);
    EXPECT_EQ(turned.Pixel(0, 0), 0xFF808080);
    EXPECT_EQ(turned.Pixel(0, 1), 0xFFFFFFFF);
    RgbFrame mirrored = picture;
    Helper::PostProcess(mirrored, 4, 0xFF000000, 0xFF000000);
    EXPECT_EQ(mirrored.Pixel(0, 0), 0xFFFFFFFF);
}

// Every request is of one kind; the working folder is the test's.
class OneKindWorker : public MediaInfoWorker {
public:
    MediaKind kind = MediaKind::RegisteredPicture;
    using MediaInfoWorker::SetWorkingFolder;

protected:
    MediaKind KindOf(const wxString&) override { return kind; }
};

// Lists what lies below a folder, for comparing before and after. Directory iteration has no fixed
// order, so the list is sorted; paths are compared, not contents.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& root)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(MediaInfoWorker, CataloguedRecordingsAreTakenFromTheWorkingFolderByTheirNameAlone)
{
    TempDir root;
    std::filesystem::create_directory(root / "work");
    std::filesystem::copy_file(std::filesystem::path(Media().Path("video.mkv").ToStdString()), root / "work" / "take.mkv");
    // A readable copy beside the working folder: were ../outside.mkv followed, a picture would
    // come back, so a result without one shows that the path was not followed.
    std::filesystem::copy_file(std::filesystem::path(Media().Path("video.mkv").ToStdString()), root / "outside.mkv");
    const auto before = FilesUnder(root.Path());
    WorkerResults<OneKindWorker> thumbnails(0);
    thumbnails.worker.SetWorkingFolder(wxString::FromUTF8((root / "work").string()));
    struct Case {
        const char* request;
        bool picture;
    } const cases[] = {
        {"take.mkv", true},
        {"/some/other/folder/take.mkv", true}, // only the name counts
        {"../outside.mkv", false},             // the name is looked for in the working folder only
        {"..", false},
        {".", false},
        {"work\\..\\outside.mkv", false},      // another system's separators
        {"missing.mkv", false},                // not created to be read
        {"folder/", false},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(thumbnails.worker.Enqueue(wxString::FromUTF8(c.request), 0, 0, 0));
    ASSERT_TRUE(thumbnails.WaitFor(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].request);
        ASSERT_EQ(thumbnails.results[i]->bitmap != nullptr, cases[i].picture);
        if (cases[i].picture) {
            EXPECT_EQ(testmedia::ReadFrameNumber(*thumbnails.results[i]->bitmap), 0);
        }
    }
    EXPECT_EQ(FilesUnder(root.Path()), before);

    // A working folder that is not there stays so.
    WorkerResults<OneKindWorker> missingFolder(0);
    missingFolder.worker.SetWorkingFolder(wxString::FromUTF8((root / "gone").string()));
    ASSERT_TRUE(missingFolder.worker.Enqueue(wxT("take.mkv"), 0, 0, 0));
    ASSERT_TRUE(missingFolder.WaitFor(1));
    EXPECT_FALSE(missingFolder.results[0]->bitmap);
    EXPECT_EQ(FilesUnder(root.Path()), before);
}

TEST(MediaInfoWorker, ObjectFilesAreDrawnOnATransparentPicture)
{
    TempDir dir;
    OverlayObjectE shape;
    shape.coreEnd = 10'000'000;
    MarkupDocument document;
    WriteOverlayObject(shape, document);
    const wxString shapeFile = wxString::FromUTF8((dir / "shape.fwobj").string());
    ASSERT_TRUE(WriteFileText(shapeFile, document.Text()));
    // This file exists but holds no object, so its result must come back without a picture.
    const wxString emptyFile = wxString::FromUTF8(dir.MakeFile("empty.fwobj", "").string());

    WorkerResults<OneKindWorker> thumbnails(0);
    thumbnails.worker.kind = MediaKind::Other;
    ASSERT_TRUE(thumbnails.worker.Enqueue(shapeFile, 0, 0, 0));
    ASSERT_TRUE(thumbnails.worker.Enqueue(emptyFile, 0, 0, 0));
    ASSERT_TRUE(thumbnails.WaitFor(2));
    ASSERT_TRUE(thumbnails.results[0]->bitmap);
    const RgbFrame& drawn = *thumbnails.results[0]->bitmap;
    // A shape that covers the frame is outlined round the picture of the cached size.
    EXPECT_EQ(drawn.Width(), MediaInfoWorker::kCacheWidth);
    EXPECT_EQ(drawn.Height(), MediaInfoWorker::kCacheHeight);
    EXPECT_EQ(drawn.Pixel(1, drawn.Height() / 2), OverlayRenderer::kShapeColour);
    // The top byte is alpha: 0 in the middle means that the outline is drawn and the inside left
    // unfilled.
    EXPECT_EQ(drawn.Pixel(drawn.Width() / 2, drawn.Height() / 2) >> 24, 0u);
    EXPECT_FALSE(thumbnails.results[1]->bitmap);
}

} // namespace
