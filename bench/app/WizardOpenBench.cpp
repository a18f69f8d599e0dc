// Time from the Produce command to the production wizard's first page on screen, with
// a project of 10,000 items (5,000 clips of one short video and 5,000 sound items):
// the renderer brought up to date, the export job's copy of it, the wizard and its
// first page. Checks that the wizard came up every time. Needs a display: run it
// under xvfb-run -a -s "-screen 0 1280x1024x24".
#include <chrono>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/timer.h>

#include "app/frame/MainFrame.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "platform/profile/ProfileStore.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"

namespace {

// OnInit only answers true, so CallOnInit succeeds without opening a window; the benchmark creates
// the main frame itself.
class WizardBenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

bool StartToolkit()
{
    // A function-local static runs its initializer once per process, so a repeated call gets the
    // first answer and never starts the toolkit twice.
    static const bool started = [] {
        wxApp::SetInstance(new WizardBenchApp);
        int argc = 1;
        char name[] = "fw_wizard_open_bench";
        char* argv[] = {name, nullptr};
        return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    }();
    return started;
}

// Each pass adds a clip and a sound over the same span, so 10,000 items take 5,000 passes and
// cover 1,000 seconds. An odd count is rounded down: 7 gives 6 items.
void FillProject(TimelineModel& model, const wxString& clip, int itemCount)
{
    int64_t time = 0;
    for (int i = 0; i < itemCount / 2; ++i) {
        TimelineItem item;
        item.stream = StreamMainVideo;
        item.path = clip;
        item.start = time;
        item.end = time + UnitsPerSecond / 5;
        item.mediaOut = item.mediaDuration = UnitsPerSecond / 5;
        model.AddItemCopy(item);
        TimelineItem sound = item;
        sound.stream = StreamAudio;
        sound.hasAudio = 1;
        model.AddItemCopy(sound);
        time = item.end;
    }
    // One reflow after the last item serves the whole project, instead of one per added item.
    model.ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
}

void BM_ProduceCommandToFirstWizardPage(benchmark::State& state)
{
    if (!StartToolkit()) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    TempDir dir;
    testmedia::ClipSpec spec;
    spec.frameCount = 5;
    spec.audioRate = 44100;
    if (!testmedia::WriteClip(dir / "clip.mp4", spec).empty()) {
        state.SkipWithError("the clip could not be made");
        return;
    }
    // Set before the profile and frame are created, so that whatever they look up through these
    // variables lands in the temporary folder.
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    InstallTimelineRendererFactory();
    auto profile = CreateMemoryProfile();
    SetProfile(profile.get());
    // Held by a plain pointer and deleted by hand below, while the profile it was given and the
    // folder with its clip still exist.
    auto* frame = new MainFrame(*profile);
    FillProject(*frame->GetDocument().GetModel(), wxString::FromUTF8((dir / "clip.mp4").string()),
                static_cast<int>(state.range(0)));
    frame->Show();
    int opened = 0;
    for (auto _ : state) {
        bool shown = false;
        wxTimer poll;
        // The wizard's modal loop holds up ProcessEvent below, so only a timer firing inside that
        // loop can notice the page and close the wizard. Polling every millisecond adds about that
        // much to the measured time.
        poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* wizard = dynamic_cast<ProductionWizard*>(window);
                if (!wizard || !wizard->IsModal() || !wizard->ActivePage() || !wizard->ActivePage()->IsShownOnScreen())
                    continue;
                shown = true;
                // Stopped before EndModal so that no later tick ends the same dialog again.
                poll.Stop();
                wizard->EndModal(wxID_CANCEL);
            }
        });
        poll.Start(1);
        wxCommandEvent produce(wxEVT_MENU, MainFrame::CmdProduce);
        frame->GetEventHandler()->ProcessEvent(produce);
        // Needed when the wizard never appeared: the handler refers to locals of this iteration.
        poll.Stop();
        opened += shown ? 1 : 0;
    }
    if (opened != static_cast<int>(state.iterations()))
        state.SkipWithError("the wizard did not come up");
    delete frame;
    SetProfile(nullptr);
}
BENCHMARK(BM_ProduceCommandToFirstWizardPage)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
