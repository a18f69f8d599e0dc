// A clip's linked sound on the timeline pane when clips are trimmed with the real pointer:
// every clip's sound keeps its clip's times whether the main audio row is shown or
// hidden, and one undo brings clips and sounds back together.
#include "document/project/ProjectDocument.h"
#include "document/settings/ProductionSettings.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "tests/model/FakeRenderer.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/timeline/CountingPaneListener.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/timeline/ClipTrackWnd.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/timeline/core/editing/MediaDropRules.h"

#include <wx/frame.h>
#include <wx/uiaction.h>

namespace {

using Span = std::pair<int64_t, int64_t>;

// Keeps the project's undo steps as the main window does for the pane.
class HistoryListener : public CountingPaneListener {
public:
    explicit HistoryListener(ProjectDocument& document) : m_document(document) {}
    // The base class counts the step for the test's check on the number of steps; the push into
    // the document's history gives UndoOnce something to go back to.
    void TakeDescribedUndoSnapshot(const wxString& description) override
    {
        CountingPaneListener::TakeDescribedUndoSnapshot(description);
        UndoSnapshot step;
        m_document.PushUndoSnapshot(&step, description, true, false);
    }

private:
    ProjectDocument& m_document;
};

class LinkedSoundTrimTest : public WxServicesTest {
protected:
    // Three 1-s clips with sound on the main video, each with its sound linked to it.
    LinkedSoundTrimTest()
    {
        // Installed before the document is created, so that its model gets the fake renderer.
        SetRendererFactory([](TimelineModel&) { return std::make_unique<FakeRenderer>(); });
        m_document = std::make_unique<ProjectDocument>();
        m_listener = std::make_unique<HistoryListener>(*m_document);
        testmedia::ClipSpec video;
        video.frameCount = 25;
        video.audioRate = 44100;
        EXPECT_EQ(testmedia::WriteClip(m_dir / "clip.mp4", video), "");

        m_frame->SetSize(40, 40, 900, 500);
        m_pane = new TimelinePane(m_frame);
        m_pane->SetListener(m_listener.get());
        m_pane->Reload(&Model());
        m_frame->Show();
        RunLoopUntil([&] { return m_pane->IsShownOnScreen(); });
        // Each round places the file at the stream's current end, so the clips start at 0, 1 and 2
        // s without gaps.
        for (int index = 0; index < 3; ++index)
            EXPECT_TRUE(m_pane->PlaceFile(m_clip, Model().GetStreamLength(StreamMainVideo), MediaDrop::kMainVideo));
        PumpFor(std::chrono::milliseconds(200));
    }
    ~LinkedSoundTrimTest() override
    {
        delete m_frame; // before the model it shows
        // The factory is not part of the fixture and would stay in force for later tests if it
        // were not reset.
        SetRendererFactory(nullptr);
    }

    // Asked from the document on each call: after UndoOnce a reference kept from earlier could
    // belong to the model before the restore.
    TimelineModel& Model() const { return *m_document->GetModel(); }
    ClipTrackWnd& Video() const
    {
        return *static_cast<ClipTrackWnd*>(m_pane->GetControl().FindTrack(TrackIdMainVideo));
    }

    // The clips of the main video in time order, each with the times of its linked sound
    // (-1, -1 without one).
    std::vector<std::pair<Span, Span>> ClipsWithSounds() const
    {
        std::vector<int> clips;
        Model().ListItemIdsOfStream(StreamMainVideo, &clips);
        std::vector<std::pair<Span, Span>> result;
        for (int clip : clips) {
            Span video{}, sound{-1, -1};
            Model().GetItemTimes(clip, &video.first, &video.second);
            // A sound is tied to its clip by its lane, which holds the clip's item id. The scan
            // covers the whole item map, so it does not depend on the sound row being shown.
            for (const auto& [id, item] : Model().GetItemMap())
                if (item->stream == StreamMainAudio && item->lane == clip)
                    sound = {item->start, item->end};
            result.emplace_back(video, sound);
        }
        return result;
    }

    // Drags the right edge of the clip by dx pixels with the real pointer.
    void DragClipEnd(int clip, int dx)
    {
        const wxRect rect = Video().GetElementRect(*Video().FindClipElement(clip));
        // GetRight is the last pixel inside the rectangle, and one less keeps the press on the
        // clip: with x 100 and width 50 the press lands at 148.
        const wxPoint edge(rect.GetRight() - 1, rect.y + rect.height / 2);
        m_frame->Raise();
        DragPointer(m_simulator, Video().ClientToScreen(edge), Video().ClientToScreen(edge + wxPoint(dx, 0)));
    }

    void UndoOnce()
    {
        MarkupDocument layout;
        UndoSnapshot current;
        int64_t start = 0, end = 0, span = 0, scroll = 0;
        // Goes back one step from the current history position. The layout, times and scroll
        // values are only received because the call fills them in; the test has no use for them.
        m_document->RestoreSnapshot(m_document->GetHistoryPosition() - 1, &m_settings, &layout, &current, &start, &end,
                                    &span, &scroll);
        // The pane has to be given the restored model, or it would go on showing the one from
        // before the undo.
        m_pane->Reload(&Model());
        PumpFor(std::chrono::milliseconds(100));
    }

    // The order of these members matters. m_clip is built from m_dir, m_listener refers to the
    // document, and m_settings comes before m_document so that it is destroyed after the model
    // that points into it.
    TempDir m_dir;
    ProductionSettings m_settings; // the restored model's renderer keeps pointing into it
    const wxString m_clip = wxString::FromUTF8((m_dir / "clip.mp4").string());
    std::unique_ptr<ProjectDocument> m_document;
    std::unique_ptr<HistoryListener> m_listener;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "linked sound");
    TimelinePane* m_pane = nullptr;
    wxUIActionSimulator m_simulator;
};

TEST_F(LinkedSoundTrimTest, TrimmingAClipKeepsEverySoundWithItsClipWithTheSoundRowShownOrHidden)
{
    ASSERT_TRUE(m_pane->IsMainPairLinked());
    ASSERT_TRUE(Model().IsStream1Linked());
    const auto placed = ClipsWithSounds();
    ASSERT_EQ(placed.size(), 3u);
    for (const auto& [video, sound] : placed)
        ASSERT_EQ(sound, video) << "each clip brings its sound";
    // The ids are read once and used in both rounds, so the undo at the end of the first must
    // bring the clips back under the same ids.
    std::vector<int> clips;
    Model().ListItemIdsOfStream(StreamMainVideo, &clips);

    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "sound row shown" : "sound row hidden");
        m_pane->ShowTrack(MediaDrop::kMainAudio, shown);
        PumpFor(std::chrono::milliseconds(100));
        // Taken after the row is switched, so that only the drag can account for a difference in
        // times or steps.
        const auto before = ClipsWithSounds();
        const int steps = m_listener->taken;

        DragClipEnd(clips[0], -60);
        const auto trimmed = ClipsWithSounds();
        ASSERT_LT(trimmed[0].first.second, before[0].first.second) << "the first clip is shorter";
        // Trimming the clip, moving the later clips and adjusting the sounds make up one step
        // together, which is why a single UndoOnce is enough below.
        EXPECT_EQ(m_listener->taken, steps + 1);
        // Sounds must match their clips and the clips must stay joined. If the first clip were cut
        // to 0.7 s, the second and its sound would both run from 0.7 to 1.7 s.
        for (size_t index = 0; index < trimmed.size(); ++index) {
            EXPECT_EQ(trimmed[index].second, trimmed[index].first) << "clip " << index;
            if (index > 0) {
                EXPECT_EQ(trimmed[index].first.first, trimmed[index - 1].first.second) << "clip " << index;
            }
        }
        if (!shown) {
            // Shown again, the row draws each sound under its clip.
            m_pane->ShowTrack(MediaDrop::kMainAudio, true);
            PumpFor(std::chrono::milliseconds(100));
            // Looked up only after the row is shown again. The elements are then compared with the
            // model's items by id, which catches a row that kept the times from before the trim.
            auto& sounds = *static_cast<ClipTrackWnd*>(m_pane->GetControl().FindTrack(TrackIdMainAudio));
            for (const auto& [id, item] : Model().GetItemMap())
                if (item->stream == StreamMainAudio) {
                    const TrackElement* element = sounds.FindClipElement(id);
                    ASSERT_NE(element, nullptr);
                    EXPECT_EQ(Span(element->GetStart(), element->GetEnd()), Span(item->start, item->end));
                }
            SaveScreenshot(*m_frame, "linked-sound-trim-900.png");
            m_frame->SetSize(480, 300);
            PumpFor(std::chrono::milliseconds(100));
            SaveScreenshot(*m_frame, "linked-sound-trim-480.png");
            // Back to the fixture's size, so that the narrow window is used for the screenshot
            // only.
            m_frame->SetSize(900, 500);
        }

        UndoOnce();
        // Compares the spans of clips and sounds together, so a sound left at its trimmed length
        // fails even when its clip is restored.
        EXPECT_EQ(ClipsWithSounds(), before);
    }
}

} // namespace
