// The second video's surface (the floating preview pane) shown, hidden and toggled by
// the main window, and the window's closing state kept across showing it.
#include "playback/view/PreviewPane.h"
#include "playback/preview/PreviewLayout.h"
#include "tests/app/timeline/TimelineFrameFixture.h"

namespace {

class SecondVideoSurfaceTest : public TimelineFrameTest {};

TEST_F(SecondVideoSurfaceTest, TheSurfaceIsShownHiddenAndToggledAndTheChoiceKept)
{
    OpenGeneratedProject(true);
    PreviewPane& pane = m_frame->GetPreviewPane();
    EXPECT_EQ(pane.Surface().GetModel(), &Model()) << "the surface shows the project's model";

    // The steps share one window and run in order, so each toggle starts from the state the step
    // before it left. `shown` is the pane state expected afterwards, not the result of `run`,
    // which must be true even for a step that hides the pane.
    struct Step {
        const char* what;
        std::function<bool()> run;
        bool shown;
    };
    const Step steps[] = {
        {"shown", [&] { return m_frame->SetSecondVideoShown(true, false); }, true},
        {"toggled off", [&] { return m_frame->ToggleSecondVideo(); }, false},
        {"toggled on", [&] { return m_frame->ToggleSecondVideo(); }, true},
        {"hidden after a reflow", [&] { return m_frame->SetSecondVideoShown(false, true); }, false},
    };
    for (const Step& step : steps) {
        EXPECT_TRUE(step.run()) << step.what;
        EXPECT_EQ(pane.IsPaneShown(), step.shown) << step.what;
        EXPECT_EQ(m_frame->GetPreviewLayout().paneShown != 0, step.shown) << step.what << ": the choice is kept";
        EXPECT_FALSE(m_frame->IsClosing()) << step.what;
    }
}

// A prompt that runs a step of the test when the window asks its save question.
class PromptWithStep : public ScriptedPrompt {
public:
    std::function<void()> onAsk;
    PromptAnswer Ask(const wxString& text, unsigned style) override
    {
        // The exchange empties `onAsk` before the step is called, so the step runs once at most,
        // even if it leads to another question.
        if (onAsk)
            std::exchange(onAsk, nullptr)();
        return ScriptedPrompt::Ask(text, style);
    }
};

TEST_F(SecondVideoSurfaceTest, ShowingTheSurfaceWhileTheWindowClosesLeavesItClosing)
{
    OpenGeneratedProject(true);
    m_frame->GetDocument().SetModified(true);
    PromptWithStep prompt;
    // All three start false, so if the question is never asked, the check of `closingBefore` fails
    // instead of passing unnoticed.
    bool shown = false, closingAfter = false, closingBefore = false;
    // The step only records what it sees while `Close` is still on the stack; the checks follow
    // once it has returned.
    prompt.onAsk = [&] {
        closingBefore = m_frame->IsClosing();
        shown = m_frame->SetSecondVideoShown(true, false);
        closingAfter = m_frame->IsClosing();
    };
    prompt.QueueAnswer(AnswerCancel); // the save question: the window stays
    SetUserPrompt(&prompt);
    m_frame->Close();
    // `prompt` is a local, so the fixture's prompt goes back before the `ASSERT_TRUE` below, which
    // can leave the test early.
    SetUserPrompt(&m_prompt);

    ASSERT_TRUE(closingBefore) << "the save question comes while the window closes";
    EXPECT_TRUE(shown);
    EXPECT_TRUE(closingAfter) << "the window is still closing after the surface was shown";
    EXPECT_FALSE(m_frame->IsClosing()) << "the cancelled close left the window open";
    EXPECT_TRUE(m_frame->IsShown());
}

} // namespace
