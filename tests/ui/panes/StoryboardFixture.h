/*
 * Drives a real dock pane in a visible top-level frame with simulated mouse and keyboard input.
 * The constructor builds and shows the window; a test then calls OpenProject, which writes the
 * clips to the temporary directory, puts them on the main track and binds the document, and calls
 * ShowStoryboard before it asks for cell positions. Simulated input arrives through the event
 * loop, so the input helpers pump it before returning, and only then do the model, the strip and
 * the listener's records show the result.
 */
#pragma once
// The docked timeline pane in a frame of its own over a project of solid-colour clips
// made for the test, with a listener that records what the pane tells the main window
// (undo steps kept and dropped among it).
#include <filesystem>
#include <optional>

#include <wx/frame.h>
#include <wx/uiaction.h>

#include "document/project/ProjectDocument.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "model/timeline/TrackHandle.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestClips.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/hosts/TimelineDockPaneListener.h"
#include "ui/panes/ClipStripView.h"
#include "ui/panes/StripDropTarget.h"
#include "ui/panes/TimelineDockPane.h"

// Callbacks are only counted or logged. A discarded step rolls nothing back here, so what became
// of the project has to be read from the model.
class RecordingDockListener : public TimelineDockPaneListener {
public:
    void TakeDescribedUndoSnapshot(const wxString& description) override { begun.push_back(description); }
    void OnEditFinished() override { ++kept; }
    void DiscardUndoStep() override { ++discarded; }
    void OnModelChanged() override { ++modelChanges; }
    void OnTimelineFocused() override {}
    void OnTimelineFocusLost() override {}
    void OnSelectionPointChosen(int64_t) override {}
    // A drop that leaves the main video unfilled adds nothing, so filled is not the number of
    // drops.
    void OnMediaDropped(bool mainVideoFilled) override { filled += mainVideoFilled ? 1 : 0; }
    int64_t GetDefaultTransitionLength() override { return UnitsPerSecond / 2; }
    void OnTransitionApplied(const wxString& typeName) override { applied.push_back(typeName); }
    bool OnFilesDropped(const std::vector<wxString>& paths) override
    {
        droppedOnWindow.push_back(paths);
        return true;
    }
    void OnClipContextMenu(int itemId, const wxPoint&) override { clipMenus.push_back(itemId); }
    // The proposed length is logged whether or not an answer is set, so a test can tell that the
    // question was asked even when the reply is empty.
    std::optional<double> AskTransitionSeconds(double seconds) override
    {
        askedSeconds.push_back(seconds);
        return lengthAnswer;
    }

    // Every step begun was either kept or dropped.
    bool StepsClosed() const { return static_cast<int>(begun.size()) == kept + discarded; }

    // One description per step, in order. Two begun with one kept and one discarded count as
    // closed; two begun with one kept do not.
    std::vector<wxString> begun;
    int kept = 0;
    int discarded = 0;
    int modelChanges = 0;
    int filled = 0;
    std::vector<wxString> applied;
    std::vector<std::vector<wxString>> droppedOnWindow;
    std::vector<int> clipMenus;
    std::vector<double> askedSeconds;
    // Empty until a test sets it, which has to happen before the action that asks for a length.
    std::optional<double> lengthAnswer;
};

class StoryboardTest : public WxServicesTest {
protected:
    static constexpr int64_t Sec = UnitsPerSecond;
    static wxString Wx(const std::filesystem::path& path) { return wxString::FromUTF8(path.string()); }

    explicit StoryboardTest(wxSize size = {900, 360}, std::vector<TimelineDockPane::FrameTool> frameTools = {})
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "storyboard", wxPoint(0, 0), size);
        m_dock = new TimelineDockPane(m_frame, std::move(frameTools));
        m_dock->SetListener(&m_listener);
        m_frame->Show();
        RunLoopUntil([&] { return m_dock->IsShownOnScreen(); });
    }
    ~StoryboardTest() override
    {
        // The window outlives this destructor's body unless its deletion is pumped, while
        // m_document is a member that dies right after it, so the pane lets go of the document
        // first.
        m_dock->SetDocument(nullptr);
        m_frame->Destroy();
        // Destroy only queues a top-level window for deletion; the loop has to run for the frame
        // and its child pane to go.
        PumpFor(std::chrono::milliseconds(50));
    }

    // A one-second video of one colour, with a tone when sound is asked for.
    wxString MakeVideo(const char* name, uint32_t colour, bool sound = false)
    {
        testmedia::ClipSpec spec;
        spec.frameCount = 25;
        spec.pattern = testmedia::Pattern::Solid;
        spec.colour = colour;
        spec.audioRate = sound ? 22050 : 0;
        // WriteClip returns an empty string on success, so a failure prints the returned text.
        EXPECT_EQ(testmedia::WriteClip(m_dir / name, spec), "");
        return Wx(m_dir / name);
    }
    wxString MakeSound(const char* name)
    {
        testmedia::ClipSpec spec;
        // No frames leaves a file with sound alone, one second long at 22050 samples a second.
        spec.frameCount = 0;
        spec.audioRate = 22050;
        spec.audioSeconds = 1.0;
        EXPECT_EQ(testmedia::WriteClip(m_dir / name, spec), "");
        return Wx(m_dir / name);
    }
    // Main clips of the colours, one after another, bound to the pane.
    void OpenProject(const std::vector<uint32_t>& colours)
    {
        TrackHandle main(m_document.GetModel(), StreamMainVideo);
        for (size_t index = 0; index < colours.size(); ++index) {
            const std::string name = "clip" + std::to_string(index) + ".mp4";
            // File names restart at clip0.mp4 on each call while m_clips keeps growing, so a test
            // that opens a second project clears m_clips first.
            m_clips.push_back(MakeVideo(name.c_str(), colours[index]));
            // Zero means the insert failed. The assertion then leaves this function before the
            // document is bound to the pane.
            ASSERT_NE(main.InsertMediaAtIndex(nullptr, m_clips.back(), static_cast<int>(index), 0, 1), 0);
        }
        m_dock->SetDocument(&m_document);
    }
    void ShowStoryboard()
    {
        // False selects the storyboard, true the timeline.
        m_dock->SwitchView(false);
        RunLoopUntil([&] { return Strip().IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(100));
    }

    TimelineModel& Model() { return *m_document.GetModel(); }
    ClipStripView& Strip() const { return m_dock->GetStrip(); }
    // The main clips' media files in timeline order.
    std::vector<wxString> ClipOrder() { return MainClipFiles(Model()); }
    // The screen point at the middle of a cell.
    wxPoint CellCentre(StripPosition position) const
    {
        // Read anew on each call, so a point taken before clips or sizes change has to be asked
        // for again.
        const StripLayout layout = Strip().GetLayout();
        const EdgeRect rect =
            position.kind == StripCell::Clip ? layout.ClipRect(position.index) : layout.TransitionRect(position.index);
        // The simulator works in screen coordinates, so the strip's own are converted; ClientOf
        // goes the other way.
        return Strip().ClientToScreen(wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    }
    wxPoint ClientOf(wxPoint screen) const { return Strip().ScreenToClient(screen); }
    void Click(wxPoint screen, int button = wxMOUSE_BTN_LEFT)
    {
        // The move is pumped on its own so that the pane has seen the pointer arrive before the
        // button goes down.
        m_simulator.MouseMove(screen);
        PumpFor(std::chrono::milliseconds(60));
        m_simulator.MouseClick(button);
        PumpFor(std::chrono::milliseconds(120));
    }
    // The key goes to whichever window has the focus, so a test focuses the strip first.
    void Key(int key)
    {
        m_simulator.Char(key);
        PumpFor(std::chrono::milliseconds(100));
    }

    // Declared before the document and so destroyed after it: the clip files outlast the project
    // that refers to them.
    TempDir m_dir;
    ProjectDocument m_document;
    RecordingDockListener m_listener;
    // wxWidgets owns the frame, and the frame owns the pane, so neither is deleted directly.
    wxFrame* m_frame;
    TimelineDockPane* m_dock;
    // Paths in the order they were made. Later edits do not reorder them, which lets a test
    // compare them with ClipOrder.
    std::vector<wxString> m_clips;
    wxUIActionSimulator m_simulator;
};
