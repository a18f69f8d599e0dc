// The looks of a produced player page, as a real browser shows them: the pictures the
// looks page and its dialogs choose (poster, bar, page and start pictures, copied
// beside the page), how the video starts (at once and in a loop, on a click from a
// time, after a text, with the start box), the closing page, filling the browser
// window and the files' addresses. Each case produces an MPEG-4 player of a 2 s
// project with a tone, opens its page from the file in headless Chromium and checks
// what the page shows in its picture and how its video plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "model/items/StreamType.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "production/session/ProductionSession.h"
#include "tests/production/OneClipProject.h"
#include "tests/support/browser/HeadlessBrowser.h"
#include "tests/support/browser/VideoPlayback.h"
#include "tests/support/media/PictureRegions.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kRed = 0xFFD01010, kGreen = 0xFF10C010, kBlue = 0xFF1020D0, kYellow = 0xFFE0E010,
                   kMagenta = 0xFFC010C0;

// Two seconds of the numbered clip with a tone, produced as an MPEG-4 player of 320 x
// 240 into "out", beside the pictures and the closing page the cases choose.
struct LooksProject : OneClipProject {
    LooksProject() : OneClipProject(50)
    {
        auto sound = std::make_unique<TimelineItem>();
        sound->stream = StreamMainAudio;
        sound->end = 2 * Sec;
        sound->path = testfiles::Text(WriteTone(2.0, 1));
        sound->hasAudio = 1;
        sound->audioFormat = WaveFormat::Pcm16(44100, 1);
        sound->mediaOut = 2 * Sec;
        model.InsertItem(std::move(sound));
        Bind();
        fs::create_directories(out);
        for (const auto& [name, colour] : {std::pair{"poster.png", kBlue}, {"bar.png", kRed}, {"page.png", kGreen},
                                           {"start.png", kYellow}, {"background.png", kMagenta}})
            EXPECT_EQ(testmedia::WritePicture(dir / name, 96, 64, colour), "");
        std::ofstream(dir / "closing.html")
            << "<!DOCTYPE html><html><body style=\"margin:0;background:#ff8000\"><p>Thanks</p></body></html>";
        settings.output.format.outputType = 14;
        settings.output.format.outputFolder = testfiles::Text(out);
        settings.output.format.includeAudio = 1;
        settings.output.format.sizeMode = 2;
        settings.output.format.customWidth = 320;
        settings.output.format.customHeight = 240;
        SetUserPrompt(&prompt);
    }
    ~LooksProject() { SetUserPrompt(nullptr); }

    wxString Picture(const char* name) const { return testfiles::Text(dir / name); }

    // Produces the player; its page.
    fs::path Produce()
    {
        ProgressTaskList list(&job);
        ProductionSession session(testfiles::Text(out / "player.mp4"), &model, &job, &settings);
        session.progressDialog = &list;
        EXPECT_EQ(session.Run(true), 1) << job.FailureText();
        return out / "player.html";
    }

    fs::path out = dir / "out";
    ProductionSettings settings;
    ScriptedPrompt prompt;
};

// The page open in the browser, and its picture as it stands.
struct OpenPage {
    HeadlessBrowser& browser;
    fs::path shot;
    RgbFrame picture;

    bool Shoot()
    {
        picture = browser.SaveScreenshot(shot) ? testmedia::ReadPicture(shot) : RgbFrame();
        return !picture.Empty();
    }
    // The mean colour of the element's place in the picture; 0 without the element.
    uint32_t ColourOf(const std::string& selector)
    {
        const std::optional<PixelRect> box = browser.ElementBox(selector);
        return box && !box->Empty() ? testmedia::MeanColour(picture, *box) : 0;
    }
    std::string Value(const std::string& expression) { return browser.Evaluate(expression).value_or("(failed)"); }
};

class PlayerPageLooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HeadlessBrowser::Available())
            GTEST_SKIP() << "no browser (the distribution's chromium) installed: the pages were not shown";
    }
};

struct LooksCase {
    const char* name;
    std::function<void(LooksProject&)> set;
    std::function<void(OpenPage&)> check;
    std::vector<const char*> besideThePage; // files made beside the page
};

void ExpectPlaysWithSound(HeadlessBrowser& browser)
{
    const VideoPlayback played = PlayVideo(browser, "main-video", 1.0);
    EXPECT_TRUE(played.played) << played.state;
    EXPECT_TRUE(played.sound) << played.state;
}

void ExpectColour(OpenPage& page, const std::string& selector, uint32_t colour)
{
    const uint32_t shown = page.ColourOf(selector);
    EXPECT_TRUE(testmedia::ColourNear(shown, colour, 40))
        << selector << " shows " << std::hex << shown << ", not " << colour << std::dec << " (" << page.shot << ")";
}

// Takes the page's picture until the place shows colour (a frame's page may paint a
// moment after it loaded); false when it never did.
bool ShowsColourSoon(OpenPage& page, const std::function<PixelRect()>& place, uint32_t colour)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (page.Shoot() && testmedia::ColourNear(testmedia::MeanColour(page.picture, place()), colour, 40))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return false;
}

// Annotated players (the default) take their looks from the looks page of a player
// with its own annotations and its four dialogs; the others from the plain looks page.
const LooksCase kCases[] = {
    {"poster picture until the video plays",
     [](LooksProject& p) {
         AnnotationsEnabled(p.settings.playerPage) = 0;
         p.settings.playerPage.option1880 = 1;
         p.settings.playerPage.choice1876 = 1; // waits for a click
         p.settings.playerPage.playerPictureFile = p.Picture("poster.png");
     },
     [](OpenPage& page) {
         ASSERT_TRUE(page.browser.WaitUntil("document.getElementById('main-video').readyState >= 2"));
         const std::optional<PixelRect> video = page.browser.ElementBox("#main-video");
         ASSERT_TRUE(video);
         // The upper left, away from the play sign and the browser's controls.
         EXPECT_TRUE(ShowsColourSoon(page, [&] { return PixelRect{video->x + 8, video->y + 8, 80, 60}; }, kBlue))
             << page.shot;
         ExpectPlaysWithSound(page.browser);
     },
     {"poster.png"}},
    {"the video's own first picture as the poster",
     [](LooksProject& p) {
         AnnotationsEnabled(p.settings.playerPage) = 0;
         p.settings.playerPage.option1880 = 1;
         p.settings.playerPage.choice1876 = 1;
     },
     [](OpenPage& page) {
         EXPECT_EQ(page.Value("document.getElementById('main-video').getAttribute('poster')"), "skin.png");
         ASSERT_TRUE(page.Shoot());
         const std::optional<PixelRect> video = page.browser.ElementBox("#main-video");
         ASSERT_TRUE(video);
         EXPECT_GT(testmedia::ColourSpread(page.picture, *video), 60) << "the numbered picture";
     },
     {"skin.png"}},
    {"bar and page pictures",
     [](LooksProject& p) {
         p.settings.playerPage.option2388 = 1; // the bar, started by the viewer
         p.settings.output.picture2260 = p.Picture("bar.png");
         p.settings.output.picture1952 = p.Picture("page.png");
     },
     [](OpenPage& page) {
         ASSERT_TRUE(page.browser.WaitUntil("document.getElementById('bar-picture').complete && "
                                            "document.getElementById('page-picture').complete"));
         ASSERT_TRUE(page.Shoot());
         ExpectColour(page, "#bar-picture", kRed);
         ExpectColour(page, "#page-picture", kGreen);
         EXPECT_EQ(page.Value("document.getElementById('page-picture').getBoundingClientRect().bottom <= "
                              "document.getElementById('player').getBoundingClientRect().top"),
                   "true")
             << "the page's picture stands above the player";
     },
     {"player_bar.png", "player_picture.png"}},
    {"start box with its picture on its background, started by its link",
     [](LooksProject& p) {
         PlayerPageSettings& page = p.settings.playerPage;
         page.option2388 = 1;
         page.boxWidth = 200;
         page.boxHeight = 160;
         page.option2289Inverse = 0; // framed
         page.text1869 = "Our trip";
         p.settings.output.sourceChoice3118 = 0;
         p.settings.output.picture2296 = p.Picture("start.png");
         p.settings.output.picture1952Alt = p.Picture("background.png");
         p.settings.output.text3129Alt = "Watch it";
     },
     [](OpenPage& page) {
         ASSERT_TRUE(page.browser.WaitUntil("document.getElementById('start-picture').complete"));
         ASSERT_TRUE(page.Shoot());
         ExpectColour(page, "#start-picture", kYellow);
         const std::optional<PixelRect> box = page.browser.ElementBox("#start-box");
         ASSERT_TRUE(box);
         EXPECT_TRUE(testmedia::ColourNear(testmedia::MeanColour(page.picture, {box->x + 4, box->y + 4, 8, 8}),
                                           kMagenta, 40))
             << "the background picture in the box's corner";
         EXPECT_EQ(page.Value("document.getElementById('start-caption').textContent"), "Our trip");
         EXPECT_EQ(page.Value("document.getElementById('main-video').paused"), "true") << "waits for the viewer";
         const std::optional<PixelRect> link = page.browser.ElementBox("#start-link");
         ASSERT_TRUE(link);
         EXPECT_EQ(page.Value("document.getElementById('start-link').textContent"), "Watch it");
         ASSERT_TRUE(page.browser.Click(link->x + link->width / 2, link->y + link->height / 2));
         EXPECT_TRUE(page.browser.WaitUntil("document.getElementById('main-video').currentTime > 1"))
             << VideoState(page.browser, "main-video");
         EXPECT_EQ(page.Value("document.getElementById('start').hidden"), "true");
     },
     {"player_start.png", "player_start_background.png"}},
    {"a text at the top of the video until a click",
     [](LooksProject& p) {
         p.settings.playerPage.choice1876 = 2;
         p.settings.playerPage.text1879 = "Click to watch";
         p.settings.playerPage.choice2316 = 1; // at the top
     },
     [](OpenPage& page) {
         const std::optional<PixelRect> text = page.browser.ElementBox("#start-link");
         const std::optional<PixelRect> video = page.browser.ElementBox("#main-video");
         ASSERT_TRUE(text && video);
         EXPECT_EQ(page.Value("document.getElementById('start-link').textContent"), "Click to watch");
         EXPECT_LT(text->y - video->y, 20) << "at the top";
         EXPECT_EQ(page.Value("document.getElementById('main-video').paused"), "true");
         ASSERT_TRUE(page.browser.Click(text->x + text->width / 2, text->y + text->height / 2));
         ExpectPlaysWithSound(page.browser);
     },
     {}},
    {"at once, again from the start at its end",
     [](LooksProject& p) {
         p.settings.playerPage.choice1876 = 0;
         p.settings.playerPage.option2400 = 1;
     },
     [](OpenPage& page) {
         // Nobody starts it: it plays, reaches its end and goes on from the start.
         ASSERT_TRUE(page.browser.WaitUntil("document.getElementById('main-video').currentTime > 1.5"))
             << VideoState(page.browser, "main-video");
         EXPECT_TRUE(page.browser.WaitUntil("(function (v) { return v.currentTime < 1 && !v.paused; })"
                                            "(document.getElementById('main-video'))"))
             << VideoState(page.browser, "main-video");
         EXPECT_EQ(page.Value("document.getElementById('main-video').webkitAudioDecodedByteCount > 0"), "true");
     },
     {}},
    {"on a click, from a time",
     [](LooksProject& p) {
         p.settings.playerPage.choice1876 = 1;
         p.settings.playerPage.time2318 = 12 * OneClipProject::Sec / 10;
     },
     [](OpenPage& page) {
         EXPECT_EQ(page.Value("document.getElementById('main-video').paused"), "true");
         const std::optional<PixelRect> play = page.browser.ElementBox("#start-link");
         ASSERT_TRUE(play);
         ASSERT_TRUE(page.browser.Click(play->x + play->width / 2, play->y + play->height / 2));
         ASSERT_TRUE(page.browser.WaitUntil("!document.getElementById('main-video').paused"));
         EXPECT_GE(std::stod(page.Value("document.getElementById('main-video').currentTime")), 1.2);
     },
     {}},
    {"the closing page half the window's size when the video ends",
     [](LooksProject& p) {
         PlayerPageSettings& page = p.settings.playerPage;
         page.choice1876 = 0;
         page.option2400 = 0;
         page.option383 = 1;
         page.mediaFile1999 = p.Picture("closing.html");
         page.value386 = 50;
         page.value387 = 0;
     },
     [](OpenPage& page) {
         EXPECT_EQ(page.Value("document.getElementById('closing').hidden"), "true") << "not before the end";
         ASSERT_TRUE(page.browser.WaitUntil("!document.getElementById('closing').hidden",
                                            std::chrono::seconds(15)))
             << VideoState(page.browser, "main-video");
         const std::optional<PixelRect> frame = page.browser.ElementBox("#closing-frame");
         ASSERT_TRUE(frame);
         EXPECT_NEAR(frame->width, 400, 30) << "half of 800";
         EXPECT_TRUE(ShowsColourSoon(
             page, [&] { return PixelRect{frame->x + 10, frame->Bottom() - 30, frame->width - 20, 20}; }, 0xFFFF8000))
             << "the closing page shown in it (" << page.shot << ")";
     },
     {"player_closing.html"}},
    {"filling the browser window",
     [](LooksProject& p) { p.settings.playerPage.option1882 = 1; },
     [](OpenPage& page) {
         const std::optional<PixelRect> player = page.browser.ElementBox("#player");
         ASSERT_TRUE(player);
         // 320 x 240 scaled into 800 x 500: as high as the window, in its middle.
         EXPECT_NEAR(player->height, 500, 2);
         EXPECT_NEAR(player->x + player->width / 2, 400, 2);
     },
     {}},
    {"files named by their full paths",
     [](LooksProject& p) {
         AnnotationsEnabled(p.settings.playerPage) = 0;
         p.settings.playerPage.option1874 = 1;
         p.settings.playerPage.choice1876 = 1;
     },
     [](OpenPage& page) {
         const std::string source = page.Value("document.getElementById('main-video').getAttribute('src')");
         EXPECT_EQ(source.rfind("file:///", 0), 0u) << source;
         EXPECT_NE(source.find("/out/player.mp4"), std::string::npos) << source;
         ExpectPlaysWithSound(page.browser);
     },
     {}},
};

TEST_F(PlayerPageLooksTest, EachLookShowsInTheBrowserAsChosen)
{
    HeadlessBrowser browser(800, 500);
    ASSERT_TRUE(browser.Started()) << browser.Failure();
    for (const LooksCase& c : kCases) {
        SCOPED_TRACE(c.name);
        LooksProject project;
        c.set(project);
        const fs::path page = project.Produce();
        for (const char* name : c.besideThePage)
            EXPECT_GT(fs::exists(project.out / name) ? fs::file_size(project.out / name) : 0u, 0u) << name;
        ASSERT_TRUE(browser.Open(page)) << browser.Failure();
        OpenPage open{browser, project.dir / "shot.png", {}};
        c.check(open);
    }
}

// Without any of these looks the page names its files by their names, shows no
// picture of its own and plays at once.
TEST_F(PlayerPageLooksTest, ThePlainPageNamesItsFilesBesideItAndPlaysAtOnce)
{
    LooksProject project;
    project.settings.playerPage.option2400 = 0;
    const fs::path page = project.Produce();
    HeadlessBrowser browser(800, 500);
    ASSERT_TRUE(browser.Started()) << browser.Failure();
    ASSERT_TRUE(browser.Open(page)) << browser.Failure();
    EXPECT_EQ(browser.Evaluate("document.getElementById('main-video').getAttribute('src')"), "player.mp4");
    EXPECT_EQ(browser.Evaluate("document.querySelectorAll('img, #start, #closing').length"), "0");
    EXPECT_TRUE(browser.WaitUntil("document.getElementById('main-video').currentTime > 1"))
        << VideoState(browser, "main-video");
}

} // namespace
