// The produced player page's bar in the program's web view, with the real mouse and
// keys: arrow keys on the position slider move the video on from where it is, by as
// many steps as pressed; a knob held by the user stays under the pointer while the
// video plays; and the bar's controls keep their places when Play turns into Pause
// and when the time gains a digit.
#include <algorithm>

#include <gtest/gtest.h>

#include <wx/tokenzr.h>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "production/player/PlayerPageWriter.h"
#include "tests/app/production/ProducedPageView.h"
#include "tests/support/PathText.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/toolkit/WxTestSupport.h"

using namespace std::chrono_literals;

namespace {

std::vector<double> Numbers(const wxString& list)
{
    std::vector<double> numbers;
    for (const wxString& item : wxSplit(list, ',', '\0')) {
        double number = 0;
        if (item.ToCDouble(&number))
            numbers.push_back(number);
    }
    return numbers;
}

class PlayerBarTest : public ::testing::Test {
protected:
    // A 10 s clip (or the one given) and its page with the whole bar: play button,
    // position slider, time and volume.
    wxString WritePage(testmedia::ClipSpec spec = TenSeconds())
    {
        EXPECT_EQ(testmedia::WriteClip(m_dir / "clip.mp4", spec), "");
        ProductionSettings settings;
        settings.playerPage.option2388 = 1; // the player bar is shown
        AnnotationsEnabled(settings.playerPage) = 0;
        settings.playerPage.option1875 = 1; // with the time
        settings.playerPage.choice1876 = 1; // the video waits for the play button
        PlayerPageContent content;
        content.videoPath = PathText(m_dir / "clip.mp4");
        content.title = "Bar";
        content.video = {320, 240};
        EXPECT_TRUE(WritePlayerPage(content, settings));
        return PathText(m_dir / "clip.html");
    }

    static testmedia::ClipSpec TenSeconds()
    {
        testmedia::ClipSpec spec;
        spec.width = 320;
        spec.height = 240;
        spec.frameCount = 250;
        return spec;
    }

    static bool Loaded(ProducedPageView& view)
    {
        return view.WaitFor([&](const auto& state) {
            return state.count("slider.position") && view.Number("ready") >= 1 && view.Number("duration") > 9;
        });
    }

    // The slider's value at the video's time, as the page shows it when nothing else
    // moves the slider.
    static bool SliderAtTheVideo(const ProducedPageView& view)
    {
        return std::abs(view.Number("value.slider.position") / 1000 * view.Number("duration") - view.Number("time")) <
               view.Number("duration") / 1000;
    }

    // Focuses the slider with the keyboard: Tab from the play button, which a click focused.
    static bool FocusSlider(ProducedPageView& view)
    {
        view.Press(WXK_TAB);
        return view.WaitFor([&](const auto&) { return view.Text("focus") == "position"; });
    }

    TempDir m_dir;
};

TEST_F(PlayerBarTest, ArrowKeysOnTheSliderMoveTheVideoOnFromWhereItIs)
{
    ProducedPageView view(WritePage());
    if (!view.View())
        GTEST_SKIP() << "built without a web view";
    ASSERT_TRUE(Loaded(view)) << view.Described();
    const double step = view.Number("duration") / 1000; // one step of the slider
    constexpr int kPresses = 5;

    // Playing: each key steps on from where the video is (not from where the last time
    // update put the knob), however many seeks are still on their way.
    ASSERT_TRUE(view.Click("play"));
    ASSERT_TRUE(FocusSlider(view)) << view.Described();
    ASSERT_TRUE(view.WaitFor([&](const auto&) { return view.Number("time") > 1.0; })) << view.Described();
    const size_t landedBefore = Numbers(view.Text("landings")).size();
    view.Press(WXK_RIGHT, kPresses);
    ASSERT_TRUE(view.WaitFor([&](const auto&) {
        return Numbers(view.Text("keyTimes")).size() == kPresses && view.Text("seeking") == "false" &&
               Numbers(view.Text("landings")).size() > landedBefore;
    })) << view.Described();
    const double firstKey = Numbers(view.Text("keyTimes")).front();
    const std::vector<double> landings = Numbers(view.Text("landings"));
    EXPECT_GT(*std::min_element(landings.begin() + long(landedBefore), landings.end()), firstKey)
        << "a key sent the video back\n" << view.Described();
    EXPECT_GE(landings.back(), firstKey + (kPresses - 0.5) * step) << view.Described();

    // Paused: the video lands where the slider says, and the slider stays there.
    ASSERT_TRUE(view.Click("play"));
    ASSERT_TRUE(FocusSlider(view)) << view.Described();
    ASSERT_TRUE(view.WaitFor([&](const auto&) {
        return view.Text("paused") == "true" && view.Text("seeking") == "false" && SliderAtTheVideo(view);
    })) << view.Described();
    const double from = view.Number("value.slider.position");
    view.Press(WXK_RIGHT, kPresses);
    ASSERT_TRUE(view.WaitFor([&](const auto&) {
        return Numbers(view.Text("keyTimes")).size() == 2 * kPresses && view.Text("seeking") == "false";
    })) << view.Described();
    PumpFor(300ms);
    EXPECT_EQ(view.Number("value.slider.position"), from + kPresses) << view.Described();
    EXPECT_NEAR(view.Number("time"), (from + kPresses) * step, 0.001) << view.Described();
}

// Held while the video plays on, the knob stays where the user put it; let go, it
// follows the video again.
TEST_F(PlayerBarTest, AHeldKnobStaysUnderThePointerWhileTheVideoPlays)
{
    ProducedPageView view(WritePage());
    if (!view.View())
        GTEST_SKIP() << "built without a web view";
    ASSERT_TRUE(Loaded(view)) << view.Described();
    ASSERT_TRUE(view.Click("play"));
    ASSERT_TRUE(view.WaitFor([&](const auto&) { return view.Number("time") > 0.5; })) << view.Described();
    const int knobAt = view.KnobAt("position", view.Number("value.slider.position") / 1000);
    ASSERT_TRUE(view.MouseTo("position", knobAt));
    view.MouseButton(true);
    ASSERT_TRUE(view.MouseTo("position", knobAt + 30));
    PumpFor(200ms);
    ASSERT_TRUE(view.WaitFor([&](const auto&) { return view.Text("seeking") == "false"; })) << view.Described();
    const double held = view.Number("value.slider.position");
    const double heldAt = view.Number("time");
    ASSERT_TRUE(view.WaitFor([&](const auto&) { return view.Number("time") > heldAt + 1.0; })) << view.Described();
    EXPECT_EQ(view.Number("value.slider.position"), held) << view.Described();
    view.MouseButton(false);
    EXPECT_TRUE(view.WaitFor([&](const auto&) {
        return view.Number("value.slider.position") > held + 50 && SliderAtTheVideo(view);
    })) << view.Described();
}

TEST_F(PlayerBarTest, TheControlsKeepTheirPlacesWhenPlayTurnsIntoPause)
{
    ProducedPageView view(WritePage());
    if (!view.View())
        GTEST_SKIP() << "built without a web view";
    ASSERT_TRUE(Loaded(view)) << view.Described();
    PumpFor(200ms);
    const std::string paused = view.Text("places.bar").ToStdString();
    view.SaveScreenshot("player-bar-paused.png");
    ASSERT_TRUE(view.Click("play"));
    ASSERT_TRUE(view.WaitFor([&](const auto&) { return view.Text("paused") == "false" && view.Number("time") > 0.3; }))
        << view.Described();
    EXPECT_EQ(view.Text("places.bar").ToStdString(), paused) << "left+width of each control";
    view.SaveScreenshot("player-bar-playing.png");
    EXPECT_TRUE(view.Resize(wxSize(360, 300)));
    view.SaveScreenshot("player-bar-playing-small.png");
}

// Past ten minutes the time gains a digit. It keeps the room for the video's longest
// time from the start, so the slider and the volume beside it stay where they were.
TEST_F(PlayerBarTest, TheControlsKeepTheirPlacesWhenTheTimeGainsADigit)
{
    testmedia::ClipSpec spec; // 11 minutes, cheaply: a small picture once a second
    spec.rateNumerator = 1;
    spec.frameCount = 660;
    ProducedPageView view(WritePage(spec));
    if (!view.View())
        GTEST_SKIP() << "built without a web view";
    ASSERT_TRUE(Loaded(view)) << view.Described();
    ASSERT_TRUE(view.WaitFor([&](const auto&) { return view.Text("timeText") == "0:00 / 11:00"; }))
        << view.Described();
    const std::string atStart = view.Text("places.bar").ToStdString();

    // A click on the slider at 10:27, then on with the video.
    ASSERT_TRUE(view.Click("position", view.KnobAt("position", 0.95)));
    ASSERT_TRUE(view.WaitFor([&](const auto&) { return view.Number("time") > 600 && view.Text("seeking") == "false"; }))
        << view.Described();
    ASSERT_TRUE(view.Click("play"));
    ASSERT_TRUE(view.WaitFor([&](const auto&) {
        return view.Text("paused") == "false" && view.Text("timeText").StartsWith("10:");
    })) << view.Described();
    EXPECT_EQ(view.Text("places.bar").ToStdString(), atStart) << "left+width of each control";
    view.SaveScreenshot("player-bar-long-playing.png");
}

} // namespace
