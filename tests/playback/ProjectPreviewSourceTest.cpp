// The project preview follows the timeline's edits: each reflow rebuilds the renderer,
// and the source shows the edited timeline from where it stood.
#include <gtest/gtest.h>

#include <thread>

#include "model/overlays/OverlayObjectG.h"
#include "model/items/StreamType.h"
#include "platform/media/edit/TransitionType.h"
#include "platform/media/probe/MediaProbe.h"
#include "platform/thread/QueueDispatcher.h"
#include "playback/preview/ProjectPreviewSource.h"
#include "playback/renderer/RendererOutputSettings.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

struct ShownFrames : VideoFrameTarget {
    void ShowFrame(int64_t shownTime, std::shared_ptr<const RgbFrame> frame) override
    {
        time = shownTime;
        last = std::move(frame);
    }
    void ClearFrame() override { last.reset(); }
    uint32_t Centre() const { return last ? last->Pixel(last->Width() / 2, last->Height() / 2) : 0; }
    int64_t time = -1;
    std::shared_ptr<const RgbFrame> last;
};

// Installed before the preview is made, so that its engine posts to it as well.
struct InstalledQueue {
    InstalledQueue() { SetUiDispatcher(&ui); }
    ~InstalledQueue() { SetUiDispatcher(nullptr); }
    QueueDispatcher ui;
};

class ProjectPreviewFollowing : public testing::Test {
protected:
    ProjectPreviewFollowing()
    {
        m_project.model.SetFrameRate(25.0);
        m_source.SetFrameTarget(&m_shown);
    }
    ~ProjectPreviewFollowing() override
    {
        m_source.Close();
        m_ui.Drain();
    }

    // A clip of NumberedClip playing its media from mediaIn.
    int AddNumberedClip(int64_t start, int64_t end, int64_t mediaIn)
    {
        const int id = AddItem(m_project.model, StreamMainVideo, start, end, NumberedClip());
        TimelineItem& clip = ItemOf(m_project.model, id);
        clip.width = 64;
        clip.height = 48;
        clip.frameRate = 25.0;
        clip.mediaIn = mediaIn;
        clip.mediaOut = mediaIn + end - start;
        return id;
    }
    // The frame the preview shows at time, rendered the same way.
    RgbFrame ShownAt(int64_t time)
    {
        m_source.Seek(time, true);
        EXPECT_TRUE(Shows(time)) << time;
        return m_shown.last ? *m_shown.last : RgbFrame();
    }
    int AddClip(uint32_t colour, int64_t start, int64_t end)
    {
        const int id = AddItem(m_project.model, StreamMainVideo, start, end, SolidClip(colour, 64, 48));
        TimelineItem& clip = ItemOf(m_project.model, id);
        clip.width = 64;
        clip.height = 48;
        clip.frameRate = 25.0;
        return id;
    }
    // The project as it stands, shown.
    void ShowProject()
    {
        ASSERT_EQ(m_project.renderer->Update(0), S_OK);
        ASSERT_EQ(m_source.ShowProject(*m_project.renderer), S_OK);
    }
    // The edit's reflow, with its renderer update delivered as the program's loop does.
    void Reflow()
    {
        m_project.model.ReflowTimeline();
        m_ui.Drain();
    }
    // Waits until the frame at time is shown.
    bool Shows(int64_t time)
    {
        for (int i = 0; i < 250 && (m_shown.time != time || !m_shown.last); ++i)
            m_ui.DrainFor(std::chrono::milliseconds(20));
        return m_shown.time == time && m_shown.last;
    }

    InstalledQueue m_queue;
    QueueDispatcher& m_ui = m_queue.ui;
    RendererOutputSettings m_settings;
    RenderedModel m_project;
    ShownFrames m_shown;
    ProjectPreviewSource m_source;
};

TEST_F(ProjectPreviewFollowing, EditsReachThePreviewAtItsPositionClampedIntoTheNewLength)
{
    ShowProject();
    EXPECT_EQ(m_source.GetDuration(), 0) << "an empty project";

    // A clip dropped onto the empty project: a seek goes into it.
    const int red = AddClip(kRed, 0, 2 * Sec);
    Reflow();
    EXPECT_EQ(m_source.GetDuration(), 2 * Sec);
    m_source.Seek(Sec, true);
    ASSERT_TRUE(Shows(Sec));
    EXPECT_TRUE(testmedia::ColourNear(m_shown.Centre(), kRed, 10)) << std::hex << m_shown.Centre();

    // A clip put before it: the preview shows the new picture at the same time by itself.
    ItemOf(m_project.model, red).start = 2 * Sec;
    ItemOf(m_project.model, red).end = 4 * Sec;
    const int blue = AddClip(kBlue, 0, 2 * Sec);
    m_shown.time = -1;
    Reflow();
    EXPECT_EQ(m_source.GetDuration(), 4 * Sec);
    ASSERT_TRUE(Shows(Sec));
    EXPECT_TRUE(testmedia::ColourNear(m_shown.Centre(), kBlue, 10)) << std::hex << m_shown.Centre();
    EXPECT_EQ(m_source.NextBoundary(Sec), 2 * Sec) << "the jumps follow the new clips";

    // Past the end of a shortened timeline the position goes to its last frame.
    m_source.Seek(3 * Sec, true);
    ASSERT_TRUE(Shows(3 * Sec));
    m_project.model.RemoveItemRecord(red);
    ItemOf(m_project.model, blue).end = Sec;
    Reflow();
    EXPECT_EQ(m_source.GetDuration(), Sec);
    ASSERT_TRUE(Shows(Sec - 40 * Ms));
    EXPECT_EQ(m_source.GetPosition(), Sec - 40 * Ms);
    EXPECT_TRUE(testmedia::ColourNear(m_shown.Centre(), kBlue, 10)) << std::hex << m_shown.Centre();
}

TEST_F(ProjectPreviewFollowing, PlaybackGoesOnThroughAnEditAndAClosedPreviewNoLongerFollows)
{
    AddClip(kRed, 0, 4 * Sec);
    ShowProject();
    ASSERT_TRUE(m_source.Play());
    AddClip(kBlue, 4 * Sec, 6 * Sec);
    Reflow();
    EXPECT_TRUE(m_source.IsPlaying());
    EXPECT_EQ(m_source.GetDuration(), 6 * Sec);

    m_source.Close();
    AddClip(kGreen, 6 * Sec, 7 * Sec);
    Reflow();
    EXPECT_FALSE(m_source.HasContent()) << "a closed preview stays closed";
}

TEST_F(ProjectPreviewFollowing, ARebuildOnAnotherThreadReachesThePreviewOnTheUiThread)
{
    AddClip(kRed, 0, 2 * Sec);
    ShowProject();
    ASSERT_TRUE(Shows(0)); // nothing in flight any more

    AddClip(kBlue, 2 * Sec, 3 * Sec);
    std::thread([&] { EXPECT_EQ(m_project.renderer->Update(0), S_OK); }).join();
    EXPECT_EQ(m_source.GetDuration(), 2 * Sec) << "told on the UI thread only";
    m_ui.Drain();
    EXPECT_EQ(m_source.GetDuration(), 3 * Sec);
    m_source.Seek(2520 * Ms, true); // on the frame grid
    ASSERT_TRUE(Shows(2520 * Ms));
    EXPECT_TRUE(testmedia::ColourNear(m_shown.Centre(), kBlue, 10)) << std::hex << m_shown.Centre();
}

// The user adds, changes and removes captions and overlay objects on the UI thread
// while the preview composes frames on its own thread: composing never reads the lists
// being edited (ThreadSanitizer sees no race), and the edits show once the reflow that
// ends them reaches the preview.
TEST_F(ProjectPreviewFollowing, CaptionAndObjectEditsGoOnWhileThePreviewComposes)
{
    constexpr uint32_t kNoteColour = 0xFF00FF00;
    m_settings.captionsEnabled = 1;
    m_settings.captionAreaHeight = 16; // a band below the picture
    m_project.renderer->SetOutputType(&m_settings);
    const int clip = AddClip(kRed, 0, 4 * Sec);
    const auto addNote = [&](float x) {
        auto note = std::make_unique<OverlayObjectG>(&m_project.model, clip);
        note->SetStart(0);
        note->SetEnd(4 * Sec);
        note->placement = RectF{x, 8, 16, 16};
        note->fillColour = kNoteColour;
        return m_project.model.AddOverlayObjectWithItem(std::move(note));
    };
    const auto addCaption = [&](int64_t time, const wxString& text) {
        CaptionRecord caption;
        caption.time = time;
        caption.text = text;
        m_project.model.AddCaption(caption);
    };
    ShowProject();
    ASSERT_TRUE(m_source.Play());

    for (int round = 0; round < 30 && m_source.IsPlaying(); ++round) {
        OverlayObject* note = addNote(4.0f + static_cast<float>(round % 8));
        ASSERT_NE(note, nullptr);
        static_cast<OverlayObjectG*>(note)->text = wxString::Format("note %d", round);
        note->placement.y += 1.0f;
        note->SetEnd(3 * Sec);
        addCaption(round * 100 * Ms, wxString::Format("caption %d", round));
        if (round % 3 == 2) {
            m_project.model.RemoveLastCaption();
            ASSERT_EQ(m_project.model.RemoveOverlayObject(note->id), S_OK);
        }
        m_ui.DrainFor(std::chrono::milliseconds(10)); // frames compose meanwhile
    }

    m_project.model.ClearCaptions();
    addCaption(0, wxT("shown"));
    ASSERT_NE(addNote(40.0f), nullptr);
    Reflow();
    m_source.Pause();
    m_source.Seek(1 * Sec, true);
    ASSERT_TRUE(Shows(1 * Sec));
    EXPECT_TRUE(testmedia::ColourNear(m_shown.last->Pixel(48, 16), kNoteColour, 10))
        << "the last note shows: " << std::hex << m_shown.last->Pixel(48, 16);
    bool captionDrawn = false;
    for (int y = 48; y < m_shown.last->Height(); ++y)
        for (int x = 0; x < m_shown.last->Width(); ++x)
            captionDrawn = captionDrawn || (m_shown.last->Pixel(x, y) & 0xFFFFFF) != 0;
    EXPECT_EQ(m_shown.last->Height(), 64);
    EXPECT_TRUE(captionDrawn) << "the caption shows in its band";
}

// An object added without a reflow (a picture dropped on a lane) shows in the paused
// preview once the edit step ends.
TEST_F(ProjectPreviewFollowing, AnObjectAddedWithoutAReflowShowsWhenTheStepEnds)
{
    constexpr uint32_t kNoteColour = 0xFF00FF00;
    const int clip = AddClip(kRed, 0, 4 * Sec);
    ShowProject();
    m_source.Seek(1 * Sec, true);
    ASSERT_TRUE(Shows(1 * Sec));
    auto note = std::make_unique<OverlayObjectG>(&m_project.model, clip);
    note->SetStart(0);
    note->SetEnd(4 * Sec);
    note->placement = RectF{8, 8, 16, 16};
    note->fillColour = kNoteColour;
    ASSERT_NE(m_project.model.AddOverlayObjectWithItem(std::move(note)), nullptr);

    m_shown.last.reset();
    m_project.renderer->OnEditStepEnded();
    ASSERT_TRUE(Shows(1 * Sec)) << "the paused frame is drawn again";
    EXPECT_TRUE(testmedia::ColourNear(m_shown.last->Pixel(16, 16), kNoteColour, 10)) << std::hex << m_shown.last->Pixel(16, 16);
}

// A clip made faster or slower is shown at its speed: the preview and a still frame at
// a time show the source frame the clip plays then.
TEST_F(ProjectPreviewFollowing, AClipAtAnotherSpeedShowsTheSourceFrameOfItsTime)
{
    const testmedia::ClipSpec spec = NumberedClipSpec();
    const int clip = AddNumberedClip(0, 3 * Sec, 0);
    ShowProject();
    TempDir dir;
    for (const double speed : {2.0, 0.5}) {
        SCOPED_TRACE(speed);
        ASSERT_EQ(m_project.model.ChangeClipSpeed(clip, speed, nullptr), S_OK);
        Reflow();
        EXPECT_EQ(m_source.GetDuration(), static_cast<int64_t>(3 * Sec / speed));
        for (const int frame : {1, 10, 30}) {
            const int expected = static_cast<int>(frame * speed);
            const RgbFrame shown = ShownAt(frame * 40 * Ms);
            EXPECT_EQ(testmedia::ReadFrameNumber(shown), expected) << frame;
            EXPECT_GT(testmedia::Psnr(shown, testmedia::PatternFrame(spec, expected)), 35.0) << frame;
        }
        const auto still = dir / "still.png";
        ASSERT_EQ(m_project.renderer->SaveFrameAsImage(30 * 40 * Ms, wxString::FromUTF8(still.string()), true), S_OK);
        MediaProbe probe;
        RgbFrame picture;
        ASSERT_EQ(probe.Open(wxString::FromUTF8(still.string())), S_OK);
        ASSERT_EQ(probe.FrameAt(0, picture), S_OK);
        EXPECT_EQ(testmedia::ReadFrameNumber(picture), static_cast<int>(30 * speed)) << "the still frame";
    }
}

// Over a transition slot both pictures move: A [0, 1 s) plays on from its file past its
// out point and B [1.5 s, 2.5 s) starts early, each where its file has pictures; the
// cross-fade mixes the two. Where B's file starts too late for the slot, its first
// picture is held until its media begins; where A's file ends, its last one.
TEST_F(ProjectPreviewFollowing, BothPicturesMoveOverATransitionSlot)
{
    struct Case {
        const char* what;
        int64_t outgoingIn, incomingIn; // where A and B start in their files
        int64_t time;                   // inside the slot
        int outgoing, incoming;         // the source frames mixed there
    };
    const Case cases[] = {
        {"A on past its end, B early", 0, 2 * Sec, 1200 * Ms, 30, 42},
        {"B from its file's start", 0, 200 * Ms, 1400 * Ms, 35, 2},
        {"B's first picture held before its file starts", 0, 200 * Ms, 1120 * Ms, 28, 0},
        {"A's last picture held after its file ends", 2 * Sec, 2 * Sec, 1200 * Ms, 74, 42},
    };
    const testmedia::ClipSpec spec = NumberedClipSpec();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_project.model.RemoveAllItems(true);
        AddNumberedClip(0, Sec, c.outgoingIn);
        ItemOf(m_project.model, AddItem(m_project.model, StreamTransition, Sec, 1500 * Ms)).transitionType =
            static_cast<int>(TransitionType::CrossFade);
        ItemOf(m_project.model, AddNumberedClip(1500 * Ms, 2500 * Ms, c.incomingIn)).reference = 1;
        ShowProject();
        const double weight = static_cast<double>(c.time - Sec) / static_cast<double>(500 * Ms);
        const RgbFrame expected = testmedia::Blend(testmedia::PatternFrame(spec, c.outgoing),
                                                   testmedia::PatternFrame(spec, c.incoming), weight);
        EXPECT_GT(testmedia::Psnr(ShownAt(c.time), expected), 35.0);
    }
}

} // namespace
