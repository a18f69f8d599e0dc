// Undo and redo of the timeline's edits in the main window, with real clicks, drags and
// keys: undo gives back the project before the edit and redo exactly the project the
// edit made, each clip with its own sound, and the production of a redone delete
// plays no sound over black.
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include <wx/timer.h>

#include "app/commands/EditDialogs.h"
#include "document/media/RecordingFileWriter.h"
#include "model/TimeSelectionModel.h"
#include "model/media/RecordingNumber.h"
#include "platform/media/probe/AudioStreamReader.h"
#include "tests/app/panes/ItemPaneFrameFixture.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/media/ToneMeasure.h"
#include "ui/timeline/MediaDropTarget.h"
#include "ui/timeline/TransitionGallery.h"
#include "ui/timeline/TransitionGalleryPane.h"
#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/core/TimelineTrackIds.h"
#include "ui/timeline/core/editing/MediaDropRules.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr double kToneA = 440.0, kToneB = 660.0, kToneC = 880.0;

// The speed dialog answered in code.
class SpeedAnswer : public EditDialogs {
public:
    std::optional<double> AskNumber(int, double, double, double) override { return 200.0; }
    bool ShowOptionalNotice(int, int) override { return true; }
    std::optional<wxString> AskName(int, const wxString& name) override { return name; }
    OptionalAnswer AskOptionalQuestion(int, int) override { return {true, false}; }
};

class EditHistoryTest : public ItemPaneFrameTest {
protected:
    // A clip of seconds in one colour with a tone at toneHz.
    fs::path WriteClip(const char* name, double seconds, uint32_t colour, double toneHz)
    {
        testmedia::ClipSpec spec;
        spec.frameCount = static_cast<int>(seconds * 25);
        spec.pattern = testmedia::Pattern::Solid;
        spec.colour = colour;
        spec.audioRate = 44100;
        spec.toneHz = toneHz;
        const fs::path path = m_dir / name;
        EXPECT_EQ(testmedia::WriteClip(path, spec), "");
        return path;
    }

    // Clip A of 2 s and clip B of 1 s after it on the main video and, when asked, clip C
    // of 1 s on the second video, each with its sound.
    void PlaceClips(bool withSecondVideo = true)
    {
        GeneratedProject empty;
        empty.sizeConfirmed = true;
        OpenProject(empty, "History.fwp");
        m_frame->InitHotkeys(); // as the program does once the frame is built
        m_frame->SetEditDialogs(std::make_unique<SpeedAnswer>());
        ASSERT_TRUE(Pane().IsMainPairLinked());
        ASSERT_TRUE(Pane().PlaceFile(Wx(WriteClip("a.mp4", 2.0, 0xFFC02020, kToneA)), 0, MediaDrop::kMainVideo));
        ASSERT_TRUE(Pane().PlaceFile(Wx(WriteClip("b.mp4", 1.0, 0xFF20C020, kToneB)), 2 * Sec, MediaDrop::kMainVideo));
        m_frame->GetWindowSettings().secondVideo = SecondVideoLayout{0, true}; // the layout is not asked
        if (withSecondVideo) {
            ASSERT_TRUE(Pane().PlaceFile(Wx(WriteClip("c.mp4", 1.0, 0xFF2020C0, kToneC)), 0, MediaDrop::kSecondVideo));
        }
        PumpFor(200ms);
    }

    // The project as Save writes it now.
    std::string SavedText(const char* name)
    {
        EXPECT_TRUE(m_frame->GetDocument().SaveToFile(Wx(m_dir / name), false, nullptr, false, false));
        std::ifstream in(m_dir / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The lines where two saved projects differ (the first few), empty when they are the same.
    static std::string Differences(const std::string& expected, const std::string& actual)
    {
        std::istringstream a(expected), b(actual);
        std::string lineA, lineB, shown;
        int line = 0, shownCount = 0;
        while (shownCount < 8) {
            const bool moreA = static_cast<bool>(std::getline(a, lineA));
            const bool moreB = static_cast<bool>(std::getline(b, lineB));
            if (!moreA && !moreB)
                break;
            ++line;
            if (moreA && moreB && lineA == lineB)
                continue;
            shown += "line " + std::to_string(line) + ": " + (moreA ? lineA : "(none)") + " | " +
                     (moreB ? lineB : "(none)") + "\n";
            ++shownCount;
        }
        return shown;
    }

    // Every clip with sound has one sound linked to it at its own times, and no sound
    // of a linked pair is without its clip.
    void ExpectEachClipWithItsSound(const char* when)
    {
        SCOPED_TRACE(when);
        for (const auto& [video, sound] : {std::pair{StreamMainVideo, StreamMainAudio},
                                          std::pair{StreamSecondVideo, StreamSecondAudio}}) {
            int soundsOfClips = 0;
            for (int index = 0; index < Model().GetItemCount(video); ++index) {
                const int clip = Model().GetNthItemIdOfStream(video, index);
                TimelineItem* item = nullptr;
                ASSERT_TRUE(Model().FindItem(clip, &item));
                std::vector<const TimelineItem*> linked;
                for (const auto& [id, other] : Model().GetItemMap())
                    if (other->stream == sound && other->lane == clip)
                        linked.push_back(other);
                if (!item->hasAudio)
                    continue;
                ASSERT_EQ(linked.size(), 1u) << "clip " << clip << " of " << item->path;
                EXPECT_EQ(linked[0]->start, item->start) << item->path;
                EXPECT_EQ(linked[0]->end, item->end) << item->path;
                ++soundsOfClips;
            }
            EXPECT_EQ(Model().GetItemCount(sound), soundsOfClips) << "no sound without its clip on stream " << sound;
        }
    }

    TrackWnd& Row(int track) const { return *Pane().GetControl().FindTrack(track); }
    int Steps() const { return m_frame->GetDocument().GetHistoryPosition(); }
    wxPoint ScreenAt(int track, int64_t time) const { return Pane().ClientToScreen(PointAt(track, time)); }
    wxPoint RulerAt(int64_t time) const
    {
        const TimeRulerWnd& ruler = Pane().GetRuler();
        return ruler.ClientToScreen(
            wxPoint(Pane().GetControl().GetTimeScale().TimeToX(time), ruler.GetClientSize().y / 2));
    }

    // Presses key in the main video row until the undo history moves.
    void PressForStep(int key, int modifiers = wxMOD_NONE)
    {
        ItemPaneFrameTest::PressForStep(Row(TrackIdMainVideo), key, modifiers);
    }
    void Undo() { PressForStep('Z', wxMOD_CONTROL); }
    void Redo() { PressForStep('Y', wxMOD_CONTROL); }
    // Chooses the downs-th entry of the clip's menu that a right click at screen opens.
    void ChooseFromMenuAt(wxPoint screen, int downs)
    {
        wxTimer keys;
        keys.Bind(wxEVT_TIMER, [downs](wxTimerEvent&) {
            wxUIActionSimulator simulator;
            for (int press = 0; press < downs; ++press)
                simulator.Char(WXK_DOWN);
            simulator.Char(WXK_RETURN);
        });
        keys.StartOnce(500);
        m_input.MouseMove(screen);
        PumpFor(100ms);
        m_input.MouseClick(wxMOUSE_BTN_RIGHT);
        PumpFor(600ms);
    }
    bool DropOnMainVideo(int64_t time, const fs::path& file)
    {
        const wxPoint point = PointAt(TrackIdMainVideo, time);
        return Pane().GetMediaDropTarget().OnDropFiles(point.x, point.y, {Wx(file)});
    }

    // The tone of the produced file over [from, from + 0.4 s): its pitch, 0 for silence.
    static double ToneAt(const fs::path& path, double from)
    {
        constexpr int kRate = 44100;
        AudioStreamReader sound;
        if (sound.Open(Wx(path), kRate, 1) != S_OK)
            return -1.0;
        std::vector<float> samples(static_cast<size_t>(kRate * 2 / 5));
        if (sound.Read(static_cast<int64_t>(from * kRate), kRate * 2 / 5, samples.data()) != S_OK)
            return -1.0;
        return testmedia::ToneLevel(samples, 1) < 0.01 ? 0.0 : testmedia::ToneFrequency(samples, 1, kRate);
    }
};

} // namespace

TEST_F(EditHistoryTest, UndoAndRedoOfEveryEditKeepTheProjectAndEachClipsSound)
{
    struct Case {
        const char* name;
        std::function<void()> edit;
    };
    const Case cases[] = {
        {"split",
         [this] {
             ClickAt(RulerAt(Sec / 2));
             PressForStep('s');
         }},
        {"range removal",
         [this] {
             DragOnScreen(RulerAt(Sec / 2), RulerAt(3 * Sec / 2));
             PressForStep('s');
         }},
        {"ripple delete",
         [this] {
             ClickAt(ScreenAt(TrackIdMainVideo, Sec / 2));
             PressForStep(WXK_DELETE);
         }},
        {"delete",
         [this] {
             ClickAt(ScreenAt(TrackIdSecondVideo, Sec / 2));
             PressForStep(WXK_DELETE);
         }},
        {"move",
         [this] {
             DragOnScreen(ScreenAt(TrackIdMainVideo, Sec), ScreenAt(TrackIdMainVideo, 11 * Sec / 4));
         }},
        {"speed",
         [this] {
             ChooseFromMenuAt(ScreenAt(TrackIdMainVideo, 5 * Sec / 2), 4);
         }},
        {"transition",
         [this] {
             ClickAt(RulerAt(2 * Sec));
             m_frame->OnTransitionGallery();
             TransitionGalleryPane& gallery = m_frame->GetTransitionGallery();
             ASSERT_TRUE(RunLoopUntil([&] { return gallery.IsShownOnScreen(); }));
             const int steps = Steps();
             PressUntil(*m_frame, gallery.GetGallery(), WXK_RETURN, 0, [&] { return Steps() != steps; });
         }},
        {"placement",
         [this] {
             ASSERT_TRUE(DropOnMainVideo(Sec / 2, WriteClip("d.mp4", 1.0, 0xFFC0C020, 550.0)));
         }},
        {"recording",
         [this] {
             RecordingContent content;
             content.parts[0] = Wx(WriteClip("screen.mp4", 1.0, 0xFF808080, 330.0));
             const fs::path recording = m_dir / ("take." + RecordingExtension.ToStdString());
             ASSERT_TRUE(Succeeded(RecordingFileWriter::Write(Wx(recording), content)));
             ASSERT_TRUE(DropOnMainVideo(7 * Sec / 2, recording));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceClips();
        ExpectEachClipWithItsSound("placed");
        const std::string before = SavedText("before.fwp");
        const int steps = Steps();
        c.edit();
        ASSERT_EQ(Steps(), steps + 1) << "one step";
        ExpectEachClipWithItsSound("done");
        const std::string done = SavedText("done.fwp");
        ASSERT_NE(done, before);
        Undo();
        EXPECT_EQ(Differences(before, SavedText("undone.fwp")), "") << "undone";
        Redo();
        EXPECT_EQ(Differences(done, SavedText("redone.fwp")), "") << "redone";
        ExpectEachClipWithItsSound("redone");
        delete m_frame;
        m_frame = nullptr;
    }
}

TEST_F(EditHistoryTest, ARedoneDeleteOfASplitPieceProducesNoSoundOverBlack)
{
    PlaceClips(false);
    // A split at 1 s with S, A's second piece clicked and deleted, undone and redone.
    ClickAt(RulerAt(Sec));
    PressForStep('s');
    ASSERT_EQ(Model().GetItemCount(StreamMainVideo), 3);
    ClickAt(ScreenAt(TrackIdMainVideo, 3 * Sec / 2));
    PressForStep(WXK_DELETE);
    ASSERT_EQ(Model().GetItemCount(StreamMainVideo), 2);
    ExpectEachClipWithItsSound("deleted");
    const std::string deleted = SavedText("deleted.fwp");
    Undo();
    ASSERT_EQ(Model().GetItemCount(StreamMainVideo), 3);
    Redo();
    EXPECT_EQ(Differences(deleted, SavedText("redone.fwp")), "");
    ExpectEachClipWithItsSound("redone");

    // A's first second and B's: 2 s, each of its own tone, and no sound after them.
    Produce(*m_frame, "redone.mp4");
    const fs::path produced = m_dir / "redone.mp4";
    const ProducedFileFacts facts = ReadProducedFileFacts(produced);
    ASSERT_TRUE(facts.opened);
    EXPECT_NEAR(static_cast<double>(facts.duration), 2.0 * Sec, Sec / 25.0 + 1);
    EXPECT_NEAR(ToneAt(produced, 0.3), kToneA, kToneA * 0.03);
    EXPECT_NEAR(ToneAt(produced, 1.3), kToneB, kToneB * 0.03);
}
