// The video track's clips of a generated one-hour recording: the pictures they show
// are the recording's frames at their times, made off the UI thread, and the track
// scrolls while they are still being made.
#include "model/items/StreamType.h"
#include "playback/thumbnails/MediaInfoCache.h"
#include "platform/media/probe/MediaProbe.h"
#include "tests/model/ModelFixtures.h"
#include "tests/model/RendererFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/timeline/MainVideoTrackWnd.h"
#include "ui/timeline/SecondVideoTrackWnd.h"
#include "ui/timeline/TrackContainerWnd.h"
#include "ui/timeline/WxThumbnailPicture.h"
#include "ui/timeline/core/elements/ClipElements.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

namespace {

constexpr int kClipCount = 20;
constexpr int64_t kClipLength = 180 * Sec;

// One hour of a numbered pattern, one frame every 10 s, a keyframe every 6 frames, so
// that every clip (18 frames) starts on a keyframe.
struct Recording {
    Recording()
    {
        spec.rateNumerator = 1;
        spec.rateDenominator = 10;
        spec.frameCount = 360;
        spec.keyframeInterval = 6;
        spec.codec = testmedia::Codec::Mpeg4;
        EXPECT_EQ(testmedia::WriteClip(folder / "hour.mp4", spec), "");
    }
    wxString Path() const { return wxString::FromUTF8((folder / "hour.mp4").string()); }
    TempDir folder;
    testmedia::ClipSpec spec;
};

const Recording& HourRecording()
{
    static Recording recording;
    return recording;
}

// A worker that notes the threads it decodes on and, while its gate is closed, holds
// every picture back.
class GatedWorker : public MediaInfoWorker {
public:
    ~GatedWorker() override
    {
        Open();
        Stop();
    }
    void Open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    std::set<std::thread::id> DecodingThreads()
    {
        std::lock_guard lock(m_mutex);
        return m_threads;
    }

protected:
    void MakeVideoFrames(const wxString& path, std::vector<int32_t> times, const FrameHandler& made) override
    {
        {
            std::unique_lock lock(m_mutex);
            m_threads.insert(std::this_thread::get_id());
            m_changed.wait(lock, [&] { return m_open; });
        }
        MediaInfoWorker::MakeVideoFrames(path, std::move(times), made);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    std::set<std::thread::id> m_threads;
};

class ClipTracksTest : public WxServicesTest {
protected:
    ClipTracksTest()
    {
        m_frame->SetSize(60, 60, 800, 200);
        m_container->SetSize(m_frame->GetClientSize());
    }
    // The window goes at once, while the model its clips read still exists.
    ~ClipTracksTest() override { delete m_frame; }

    // A main video track of 20 clips, each three minutes of the recording, one after
    // the other; factory makes its thumbnail worker.
    void ShowTrack(const VideoTrackWnd::WorkerFactory& factory)
    {
        m_track = new MainVideoTrackWnd(m_container->GetTrackParent(), m_container, &m_container->GetTimeScale(),
                                        "Video", factory);
        for (int i = 0; i < kClipCount; ++i) {
            const int id = AddItem(m_model, StreamMainVideo, i * kClipLength, (i + 1) * kClipLength, i + 1);
            TimelineItem& item = ItemOf(m_model, id);
            item.path = HourRecording().Path();
            item.mediaIn = item.outerIn = i * kClipLength;
            m_clips.push_back(static_cast<ThumbnailClipElement*>(m_track->AddElementForItem(ItemHandle(&m_model, id, -1))));
        }
        m_container->AppendChild(m_track, 0);
        m_frame->Show();
        RunLoopUntil([&] { return m_track->IsShownOnScreen(); });
        for (ThumbnailClipElement* clip : m_clips)
            m_track->RequestClipThumbnails(*clip);
    }

    bool AllClipsHavePictures() const
    {
        return std::all_of(m_clips.begin(), m_clips.end(), [](const auto* clip) { return !clip->GetThumbnails().empty(); });
    }

    ModelWithRenderer m_world;
    TimelineModel& m_model = *m_world.model;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "clips");
    TrackContainerWnd* m_container = new TrackContainerWnd(m_frame);
    MainVideoTrackWnd* m_track = nullptr;
    std::vector<ThumbnailClipElement*> m_clips;
    wxUIActionSimulator m_simulator;
};

// Largest difference of any channel between a picture and a decoded frame.
int LargestDifference(const wxImage& image, const RgbFrame& frame)
{
    int largest = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const uint32_t pixel = frame.Pixel(x, y);
            largest = std::max({largest, std::abs(image.GetRed(x, y) - static_cast<int>((pixel >> 16) & 0xFF)),
                                std::abs(image.GetGreen(x, y) - static_cast<int>((pixel >> 8) & 0xFF)),
                                std::abs(image.GetBlue(x, y) - static_cast<int>(pixel & 0xFF))});
        }
    }
    return largest;
}

TEST_F(ClipTracksTest, EveryClipShowsTheRecordingsFrameAtItsStart)
{
    ShowTrack(MakeTrackThumbnailWorker);
    m_container->GetTimeScale().SetVisibleSpan(kClipCount * kClipLength);
    m_container->InvalidateAll();
    ASSERT_TRUE(RunLoopUntil([&] { return AllClipsHavePictures(); }));

    MediaProbe probe;
    ASSERT_TRUE(Succeeded(probe.Open(HourRecording().Path())));
    for (int i = 0; i < kClipCount; ++i) {
        SCOPED_TRACE(i);
        const auto& record = m_clips[i]->GetThumbnails().front();
        EXPECT_EQ(record.itemTime, i * kClipLength);
        RgbFrame decoded;
        // Thumbnails show the key frame at or before the time, no larger than the cache's size.
        ASSERT_TRUE(Succeeded(
            probe.ThumbnailAt(i * kClipLength, MediaInfoWorker::kCacheWidth, MediaInfoWorker::kCacheHeight, decoded)));
        EXPECT_EQ(testmedia::ReadFrameNumber(decoded), i * 18); // 180 s at one frame per 10 s
        const wxImage& picture = static_cast<const WxThumbnailPicture&>(*record.picture).GetImage();
        ASSERT_EQ(picture.GetWidth(), decoded.Width());
        ASSERT_EQ(picture.GetHeight(), decoded.Height());
        EXPECT_LE(LargestDifference(picture, decoded), 1);
    }

    // The row as it paints shows the second clip's picture, not the empty frame: the
    // cells of its frame number (18) along its top are black and white.
    const wxSize size = m_track->GetClientSize();
    wxBitmap painted(size);
    {
        wxMemoryDC dc(painted);
        m_track->PaintRow(dc, wxRect(size));
    }
    const wxImage row = painted.ConvertToImage();
    const wxRect clip = m_track->GetElementRect(*m_clips[1]);
    std::set<int> greys;
    for (int x = clip.x + 4; x < clip.GetRight() - 4; ++x)
        for (int y = clip.y + 4; y < clip.y + clip.height / 3; ++y)
            greys.insert((row.GetRed(x, y) + row.GetGreen(x, y) + row.GetBlue(x, y)) / 3 / 32);
    EXPECT_TRUE(greys.count(0) > 0 && greys.count(7) > 0) << "no black and white cells in the second clip";
}

TEST_F(ClipTracksTest, TheTrackScrollsWhileItsPicturesAreStillBeingMade)
{
    ClearMediaInfoCache(); // every picture is decoded, none answered from the cache
    GatedWorker* worker = nullptr;
    ShowTrack([&] {
        auto made = std::make_unique<GatedWorker>();
        worker = made.get();
        return made;
    });
    // One pixel per second: the hour does not fit, and the container can scroll.
    m_container->GetTimeScale().SetVisibleSpan(m_container->GetTrackParent()->GetClientSize().x * Sec);
    m_container->OnContentEndChanged(m_track, m_track->GetContentEnd());
    PumpFor(std::chrono::milliseconds(100));
    ASSERT_TRUE(m_container->IsHorizontalBarShown());
    ASSERT_TRUE(RunLoopUntil([&] { return !worker->DecodingThreads().empty(); })); // the worker is busy

    const wxRect bar = m_container->GetHorizontalBar()->GetScreenRect();
    m_frame->Raise();
    m_simulator.MouseMove(bar.GetRight() - 20, bar.y + bar.height / 2);
    PumpFor(std::chrono::milliseconds(100));
    m_simulator.MouseClick();
    ASSERT_TRUE(RunLoopUntil([&] { return m_container->GetScrollPosition().x > 0; }));
    EXPECT_EQ(m_container->GetTimeScale().GetScrollOffset(), m_container->GetScrollPosition().x);
    EXPECT_FALSE(std::any_of(m_clips.begin(), m_clips.end(),
                             [](const auto* clip) { return !clip->GetThumbnails().empty(); }))
        << "a picture arrived although the worker was held";

    worker->Open();
    ASSERT_TRUE(RunLoopUntil([&] { return AllClipsHavePictures(); }));
    EXPECT_EQ(worker->DecodingThreads().count(std::this_thread::get_id()), 0u);
}

// Keeps every report a track makes.
class RecordingSink : public TrackEventSink {
public:
    struct Click {
        int kind, itemId, extra;
        bool isLeft;
        bool operator==(const Click&) const = default;
    };
    bool OnTrackMouseButton(int kind, int itemId, int extra, bool isLeft, bool, bool) override
    {
        clicks.push_back({kind, itemId, extra, isLeft});
        return true;
    }
    void OnTrackContextMenu(int, int, int, int, int) override {}
    std::vector<Click> clicks;
};

TEST_F(ClipTracksTest, PressesOnTheVideoTracksAreReportedByTheirKindsRules)
{
    ShowTrack(MakeTrackThumbnailWorker);
    auto* second = new SecondVideoTrackWnd(m_container->GetTrackParent(), m_container, &m_container->GetTimeScale(),
                                           "Overlay");
    const int overlay = AddItem(m_model, StreamSecondVideo, 0, kClipLength);
    second->AddElementForItem(ItemHandle(&m_model, overlay, -1));
    m_container->AppendChild(second, 0);
    RecordingSink sink;
    m_track->SetEventSink(&sink);
    second->SetEventSink(&sink);
    // Half the hour in view: the main track's clips end in the middle of the row.
    m_container->GetTimeScale().SetVisibleSpan(2 * kClipCount * kClipLength);
    m_container->InvalidateAll();
    RunLoopUntil([&] { return second->IsShownOnScreen(); });
    PumpFor(std::chrono::milliseconds(200));

    auto press = [&](const TrackWnd* track, int x, int button) {
        m_frame->Raise();
        m_simulator.MouseMove(track->ClientToScreen(wxPoint(x, track->GetClientSize().y / 2)));
        PumpFor(std::chrono::milliseconds(50));
        m_simulator.MouseClick(button);
        PumpFor(std::chrono::milliseconds(100));
    };
    const int emptyX = m_track->GetClientSize().x - 20;
    const int clipX = m_track->GetElementRect(*m_clips[0]).x + 10;
    press(m_track, emptyX, wxMOUSE_BTN_RIGHT); // an empty place: reported as no item
    press(second, emptyX, wxMOUSE_BTN_RIGHT);  // the second track reports only its clips
    press(second, clipX, wxMOUSE_BTN_RIGHT);
    using Click = RecordingSink::Click;
    EXPECT_EQ(sink.clicks, (std::vector<Click>{{0, -1, 0, false}, {6, overlay, 0, false}}));
}

} // namespace
