/*
 * Drives the object timing dialog in a real window, with simulated clicks and keys. Each test
 * builds a list of marks and an anchor, opens the dialog through the fixture, and then compares
 * the anchor the dialog returns with what its controls show. Input the dialog refuses must leave
 * both at the old value. The clicks and keys take effect only while the event loop runs, so the
 * helpers wait for a condition or pump for a short time after each one.
 */
#include <memory>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "model/TimeText.h"
#include "model/markers/TimelineMarker.h"
#include "model/markers/TimelineMarkers.h"
#include "resources/StringTable.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "tests/support/TimeUnits.h"
#include "ui/editors/ObjectTimingDialog.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

using namespace std::chrono_literals;
namespace TimingControl = ObjectTimingControl;

// Marks at given times on a project of a given length.
class ListedMarkers : public TimelineMarkers {
public:
    // The list owns its marks; the pointers given out by GetMarkerAt and FindMarker are valid only
    // as long as it lives.
    ListedMarkers(std::vector<std::pair<int, int64_t>> marks, int64_t duration) : m_duration(duration)
    {
        for (auto [id, time] : marks) {
            auto mark = std::make_unique<TimelineMarker>();
            mark->id = id;
            mark->time = time;
            m_marks.push_back(std::move(mark));
        }
    }
    int GetMarkerCount() const override { return static_cast<int>(m_marks.size()); }
    TimelineMarker* GetMarkerAt(int index) const override { return m_marks.at(index).get(); }
    // Null for an unknown id is what the test of a missing mark relies on.
    TimelineMarker* FindMarker(int id) const override
    {
        for (const auto& mark : m_marks)
            if (mark->id == id)
                return mark.get();
        return nullptr;
    }
    HResult RemoveMarkerAt(int) override { return E_FAIL; }
    void MapRange(int64_t*, int64_t*) const override {}
    int64_t GetDuration() const override { return m_duration; }
    int FindItemAtTime(int, int64_t) const override { return -1; }
    int FindItemAtOrEndingAt(int64_t, int) const override { return -1; }

private:
    std::vector<std::unique_ptr<TimelineMarker>> m_marks;
    int64_t m_duration;
};

template <typename Control>
Control& Find(wxWindow& dialog, int id)
{
    // The cast also gives null for a control of another class, so the message with the id covers
    // both cases.
    auto* control = dynamic_cast<Control*>(dialog.FindWindow(id));
    EXPECT_NE(control, nullptr) << id;
    return *control;
}

class ObjectTimingDialogTest : public WxServicesTest {
protected:
    ~ObjectTimingDialogTest() override
    {
        // The hint is a window apart from the dialog, and one left open would be seen by the next
        // test that asks whether a hint is shown.
        HideHintWindow();
        if (m_dialog)
            m_dialog->Destroy();
    }

    ObjectTimingDialog& Open(const ObjectTimeAnchor& anchor, const TimelineMarkers* markers)
    {
        m_dialog = new ObjectTimingDialog(nullptr, anchor, markers);
        m_dialog->Show();
        // Clicks need the control's place on the screen, so the dialog has to be there before Open
        // returns.
        RunLoopUntil([&] { return m_dialog->IsShownOnScreen(); });
        return *m_dialog;
    }

    // Clicks the control's centre, raising the dialog again while the click went elsewhere.
    void Click(wxWindow& control, const std::function<bool()>& done)
    {
        wxUIActionSimulator simulator;
        // done() is asked before each click, so a box that has already changed is not clicked
        // back. After five attempts the function just returns; the checks that follow in the test
        // have to show the failure.
        for (int attempt = 0; attempt < 5 && !done(); ++attempt) {
            m_dialog->Raise();
            const wxRect rect = control.GetScreenRect();
            // Eight pixels in from the left edge and half way down, so the spot does not depend on
            // how wide the control is.
            simulator.MouseMove(rect.GetPosition() + wxPoint(8, rect.height / 2));
            PumpFor(100ms);
            simulator.MouseClick();
            PumpFor(200ms);
        }
    }

    ObjectTimingDialog* m_dialog = nullptr;
};

TEST_F(ObjectTimingDialogTest, AMarkAnchorWhoseMarkIsGoneOpensAtTheMarksOldTime)
{
    ObjectTimeAnchor anchor;
    anchor.mode = ObjectTimeAnchor::ModeMark;
    // No mark in the list has the id 9, so only markTime is left to open with.
    anchor.markId = 9;
    anchor.markTime = 3 * Sec;
    const ListedMarkers markers({{4, 1 * Sec}, {5, 2 * Sec}}, 60 * Sec);
    ObjectTimingDialog& dialog = Open(anchor, &markers);
    EXPECT_EQ(dialog.Anchor().mode, ObjectTimeAnchor::ModeFixedTime);
    EXPECT_EQ(dialog.Anchor().fixedTime, 3 * Sec);
    EXPECT_TRUE(Find<wxRadioButton>(dialog, TimingControl::kModeTime).GetValue());
    EXPECT_TRUE(Find<wxTextCtrl>(dialog, TimingControl::kTime).IsEnabled());
    // The choice stands on its first row although the time mode is active; that row is the mark
    // taken below.
    EXPECT_EQ(Find<wxChoice>(dialog, TimingControl::kMark).GetSelection(), 0);

    // Choosing the mark mode takes the selected mark.
    wxRadioButton& markMode = Find<wxRadioButton>(dialog, TimingControl::kModeMark);
    Click(markMode, [&] { return markMode.GetValue(); });
    EXPECT_EQ(dialog.Anchor().mode, ObjectTimeAnchor::ModeMark);
    EXPECT_EQ(dialog.Anchor().markId, 4);
    EXPECT_EQ(dialog.Anchor().markTime, 1 * Sec);
}

TEST_F(ObjectTimingDialogTest, WithoutMarksTheMarkChoiceIsDisabled)
{
    const ListedMarkers markers({}, 60 * Sec);
    ObjectTimingDialog& dialog = Open({}, &markers);
    EXPECT_FALSE(Find<wxRadioButton>(dialog, TimingControl::kModeMark).IsEnabled());
    EXPECT_FALSE(Find<wxChoice>(dialog, TimingControl::kMark).IsEnabled());
}

TEST_F(ObjectTimingDialogTest, TypedTimesOutsideTheProjectAreRefusedAndTheOldTimeKept)
{
    ObjectTimeAnchor anchor;
    anchor.mode = ObjectTimeAnchor::ModeFixedTime;
    anchor.fixedTime = 2 * Sec;
    const ListedMarkers markers({}, 10 * Sec);
    // The project is 10 s long, which puts 0:15.00 outside it and 0:05.00 inside.
    ObjectTimingDialog& dialog = Open(anchor, &markers);
    wxTextCtrl& time = Find<wxTextCtrl>(dialog, TimingControl::kTime);
    struct Case {
        const char* typed;
        int hint; // 0: taken
        int64_t kept;
    };
    // The accepted time has to come last: it replaces the 2 s that the two refused entries are
    // expected to keep.
    const Case cases[] = {
        {"0:15.00", EditorString::kTimeOutOfRange, 2 * Sec},
        {"nonsense", EditorString::kTimeUnreadable, 2 * Sec},
        {"0:05.00", 0, 5 * Sec},
    };
    wxUIActionSimulator simulator;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed);
        // A hint from the entry before would otherwise count for this one.
        HideHintWindow();
        time.SetFocus();
        // Simulated keys go to whichever window has the focus, so typing waits for it.
        RunLoopUntil([&] { return wxWindow::FindFocus() == &time; });
        time.SelectAll();
        simulator.Text(entry.typed);
        simulator.Char(WXK_RETURN);
        PumpFor(200ms);
        EXPECT_EQ(dialog.Anchor().fixedTime, entry.kept);
        // Only whether a hint appears is compared, not which of the two texts it has.
        EXPECT_EQ(GetHintWindow().IsShown(), entry.hint != 0);
        int64_t shown = 0;
        // The field is read back as well: after a refusal it must show the old time again, not the
        // text typed.
        EXPECT_TRUE(ParseTimeText(time.GetValue(), &shown));
        EXPECT_EQ(shown, entry.kept);
    }
}

TEST_F(ObjectTimingDialogTest, ThePauseCannotBeClearedWhileGoingOnPlayingIsChosen)
{
    const ListedMarkers markers({}, 10 * Sec);
    ObjectTimingDialog& dialog = Open({}, &markers);
    wxCheckBox& pause = Find<wxCheckBox>(dialog, TimingControl::kPause);
    ASSERT_TRUE(pause.GetValue());
    // A refused click leaves the box as it was, so the wait is for the hint and not for a change
    // of the box.
    Click(pause, [&] { return GetHintWindow().IsShown(); });
    EXPECT_TRUE(GetHintWindow().IsShown());
    EXPECT_TRUE(pause.GetValue());
    EXPECT_EQ(dialog.Anchor().flagA, 1);

    // With another mode the pause goes, and going on playing can no longer be chosen.
    wxRadioButton& textMode = Find<wxRadioButton>(dialog, TimingControl::kModeText);
    Click(textMode, [&] { return textMode.GetValue(); });
    // The hint of the refused click is put away before the box is clicked again.
    HideHintWindow();
    Click(pause, [&] { return !pause.GetValue(); });
    EXPECT_EQ(dialog.Anchor().flagA, 0);
    EXPECT_FALSE(Find<wxRadioButton>(dialog, TimingControl::kModeContinue).IsEnabled());
}

TEST_F(ObjectTimingDialogTest, AnEmptyTextIsRefusedAndRestored)
{
    ObjectTimeAnchor anchor;
    anchor.mode = ObjectTimeAnchor::ModeText;
    anchor.text = "https://example.org/";
    const ListedMarkers markers({}, 10 * Sec);
    ObjectTimingDialog& dialog = Open(anchor, &markers);
    wxTextCtrl& text = Find<wxTextCtrl>(dialog, TimingControl::kText);
    text.SetValue("");
    // Validation is called directly, so the test does not depend on the focus leaving the field. A
    // refusal puts the anchor's text back into it.
    EXPECT_FALSE(dialog.ValidateText());
    EXPECT_EQ(text.GetValue(), "https://example.org/");
    text.SetValue("https://example.org/more");
    EXPECT_TRUE(dialog.ValidateText());
    EXPECT_EQ(dialog.Anchor().text, "https://example.org/more");
    ExpectNothingClippedOrOverlapping(dialog, "timing dialog");
    SaveWindowPicture(dialog, "object-timing-dialog");
}

} // namespace
