// The overlay object editor over a project of 2,000 overlay objects on one clip, in a
// 440 x 860 window. BM_OverlayEditorKeystroke edits the middle object with real key
// presses: a letter typed into its text, which reaches the object as it is typed (the
// list's row follows), and a digit typed into the left field with Enter
// (the rectangle is checked and stored). It reports the longest piece of UI-thread work
// among them (max_frame_ms, and max_frame_cpu_ms by the thread's CPU time) against the
// 50 ms budget of a keystroke. A run whose edits did not reach the object is an error.
#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "bench/panes/BenchUiLoop.h"
#include "bench/timeline/BenchWxApp.h"
#include "document/richtext/RtfToRichText.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "tests/model/ModelFixtures.h"
#include "tests/model/RendererFixture.h"
#include "ui/editors/OverlayEditorDialog.h"
#include "ui/editors/RichTextCtrl.h"
#include "ui/editors/RichTextEditor.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/hosts/OverlayEditorHost.h"

namespace {

constexpr int kObjectCount = 2000;
constexpr double kStepBudgetMs = 50.0;

class QuietHost : public OverlayEditorHost {
public:
    ProductionSettings* GetSettings(ProductionSettings** out) override
    {
        if (out)
            *out = nullptr;
        return nullptr;
    }
    void RecordUndoPoint(const wxString&) override {}
    void OnOverlayEditorClosed(bool) override {}
};

class EditorWindow : public ModelWithRenderer {
public:
    EditorWindow()
    {
        model->SetFrameSize(1280, 720);
        const int clip = AddItem(*model, StreamMainVideo, 0, int64_t{kObjectCount} * UnitsPerSecond);
        for (int index = 0; index < kObjectCount; ++index) {
            auto object = std::make_unique<OverlayObjectA>(model.get(), clip);
            object->SetStart(int64_t{index} * UnitsPerSecond);
            object->SetEnd(int64_t{index} * UnitsPerSecond + UnitsPerSecond / 2);
            object->placement = RectF{10, 10, 200, 100};
            object->name = wxString::Format("object %d", index + 1);
            OverlayObject* added = model->AddOverlayObjectWithItem(std::move(object));
            if (!added)
                throw std::runtime_error("an object was refused");
            if (index == kObjectCount / 2)
                m_middle = added->id;
        }
        m_frame = new wxFrame(nullptr, wxID_ANY, "objects", wxPoint(0, 0), wxSize(440, 860));
        m_pane = new OverlayEditorDialog(m_frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_pane, 1, wxEXPAND);
        m_frame->SetSizer(sizer);
        m_pane->SetHost(&m_host);
        m_pane->SetDocument(model.get());
        m_frame->Show();
        m_loop.Run([&] { return m_pane->IsShownOnScreen(); }, std::chrono::seconds(5));
        m_pane->SelectObject(m_middle, false);
        m_loop.Run([] { return false; }, std::chrono::milliseconds(200));
    }
    ~EditorWindow()
    {
        m_frame->Destroy();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }

    OverlayEditorDialog& Pane() const { return *m_pane; }
    BenchUiLoop& Loop() { return m_loop; }
    wxFrame& Frame() const { return *m_frame; }

    // Gives window the focus; false when it did not take it.
    bool Focus(wxWindow& window)
    {
        m_frame->Raise();
        window.SetFocus();
        return m_loop.Run([&] { return wxWindow::FindFocus() == &window; }, std::chrono::seconds(2));
    }

private:
    BenchUiLoop m_loop;
    QuietHost m_host;
    int m_middle = -1;
    wxFrame* m_frame;
    OverlayEditorDialog* m_pane;
};

// Runs the UI loop, each step timed, until done holds (false after 5 s).
template <typename Done>
bool RunTimed(BenchUiLoop& loop, LongestUiStep& longest, Done done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        loop.TakeWork(longest);
    }
    return true;
}

void BM_OverlayEditorKeystroke(benchmark::State& state)
{
    if (!StartWx()) {
        state.SkipWithError("no display");
        return;
    }
    auto window = std::make_unique<EditorWindow>();
    OverlayEditorDialog& pane = window->Pane();
    wxTextCtrl& left = *dynamic_cast<wxTextCtrl*>(pane.FindWindow(OverlayEditorControl::kLeft));
    RichTextCtrl& text = pane.TextEditor().Edit();
    wxUIActionSimulator keys;
    int round = 0;
    // One edit of each kind; false when one did not reach the object.
    const auto edit = [&](LongestUiStep& longest) {
        OverlayObject* object = pane.CurrentObject();
        // A letter in the text, which the object takes as it is typed.
        if (!window->Focus(text))
            return false;
        const size_t before = RtfToPlainText(object->richText).length();
        keys.Char('x');
        if (!RunTimed(window->Loop(), longest, [&] { return RtfToPlainText(object->richText).length() > before; }))
            return false;
        if (!window->Focus(left))
            return false;
        // A digit in the left field, then Enter.
        const int digit = 3 + round++ % 2;
        left.SelectAll();
        keys.Char('0' + digit);
        keys.Char(WXK_RETURN);
        return RunTimed(window->Loop(), longest, [&] { return object->placement.x == static_cast<float>(digit); });
    };
    // One round first, so that what is made once (fonts, the first paint of each
    // control) does not count as a keystroke.
    LongestUiStep warmUp;
    bool complete = edit(warmUp);
    LongestUiStep longest;
    int steps = 0;
    for (auto _ : state) {
        complete = edit(longest) && complete;
        ++steps;
    }
    if (!complete)
        state.SkipWithError("an edit did not reach the object");
    longest.Report(state, steps, kStepBudgetMs);
}
BENCHMARK(BM_OverlayEditorKeystroke)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
