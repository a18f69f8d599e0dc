// The annotations of a player page: which annotations a video shows and when, the
// script file beside the page that carries them (with no project text able to leave
// its strings), and the page's block that names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/settings/ProductionSettings.h"
#include "model/overlays/AnnotationElement.h"
#include "production/player/PlayerAnnotationBlock.h"
#include "production/player/PlayerPageWriter.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PathText.h"
#include "tests/support/TempDir.h"
#include "tests/support/TimeUnits.h"

namespace {

// A 320 x 240 player page for video.
PlayerPageContent PageWithAnnotations(const wxString& video, const wxString& title)
{
    // The content holds no annotations, so a page written from it can show a block for them only
    // by finding the script file beside the video.
    PlayerPageContent content;
    content.videoPath = video;
    content.title = title;
    content.video = {320, 240};
    return content;
}

namespace fs = std::filesystem;
using playerannotations::Collect;
using playerannotations::kShownFor;

// Makes one element for each time and keeps the order given, which need not be the time order. The
// ids count up from 0, since each is the vector's size before the element goes in.
std::vector<std::unique_ptr<AnnotationElement>> ElementsAt(const std::vector<int64_t>& times)
{
    std::vector<std::unique_ptr<AnnotationElement>> elements;
    for (int64_t time : times) {
        auto element = std::make_unique<AnnotationElement>();
        element->id = int(elements.size());
        element->time = time;
        elements.push_back(std::move(element));
    }
    return elements;
}

std::string FileText(const fs::path& path)
{
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Runs Collect on each row's times and span, then reduces the result to start and end pairs.
TEST(PlayerAnnotations, EachShowsFromItsTimeUntilTheNextStartsTheSpanEndsOrItsTimeIsUp)
{
    struct Case {
        const char* what;
        std::vector<int64_t> times;
        DescriptionSpan span;
        std::vector<std::pair<int64_t, int64_t>> shown; // start, end from the span's start
    };
    // Span ends are exclusive and results count from the span's start. With times 1, 3 and 6 s in
    // the span 2 to 6 s, 1 s lies before it and 6 s on its end, so only 3 s stays: it starts at 3
    // - 2 = 1 s and ends at 6 - 2 = 4 s.
    const Case cases[] = {
        {"alone, for its time", {2 * Sec}, {0, 60 * Sec}, {{2 * Sec, 2 * Sec + kShownFor}}},
        {"to the video's end", {2 * Sec}, {0, 5 * Sec}, {{2 * Sec, 5 * Sec}}},
        {"in time order, the next ends the first", {4 * Sec, 1 * Sec}, {0, 60 * Sec},
         {{1 * Sec, 4 * Sec}, {4 * Sec, 4 * Sec + kShownFor}}},
        {"two at one time show together", {1 * Sec, 1 * Sec, 3 * Sec}, {0, 60 * Sec},
         {{1 * Sec, 3 * Sec}, {1 * Sec, 3 * Sec}, {3 * Sec, 3 * Sec + kShownFor}}},
        {"outside the production range: left out; times from the range's start", {1 * Sec, 3 * Sec, 6 * Sec},
         {2 * Sec, 6 * Sec}, {{1 * Sec, 4 * Sec}}},
        {"none", {}, {0, 60 * Sec}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PlayerAnnotation> annotations = Collect(ElementsAt(c.times), c.span);
        std::vector<std::pair<int64_t, int64_t>> shown;
        for (const PlayerAnnotation& annotation : annotations)
            shown.emplace_back(annotation.start, annotation.end);
        // Comparing whole vectors checks the number and order of the annotations too, so the row
        // given as 4 s, 1 s must come back sorted.
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(PlayerAnnotations, CarryPlaceTextsAndEachQuestionsMarkupWithItsFeedbackChoice)
{
    auto elements = ElementsAt({Sec});
    AnnotationElement& element = *elements[0];
    element.positionX = 40;
    element.positionY = -7; // any negative place is centred
    element.title = wxT("Quiz");
    element.text = wxT("Look");
    element.options.sourceFlag = 1;
    AnnotationSubRecord choices;
    choices.kind = 0;
    choices.Text() = wxT("Which?");
    choices.rows.resize(2);
    // Of the two rows above, marks 2 must come out as data-right="1" in the markup.
    choices.marks = 2;
    AnnotationSubRecord silent;
    silent.kind = 2;
    // With 0 here the record's own options count, so the choice below silences this question while
    // the first keeps its feedback.
    silent.usesElementOptions = 0;
    silent.options.choice = 1; // show nothing
    // The list copies both records, so they must be filled in before this line.
    element.subRecords = {choices, silent};

    const std::vector<PlayerAnnotation> annotations = Collect(elements, {0, 10 * Sec});
    ASSERT_EQ(annotations.size(), 1u);
    const PlayerAnnotation& shown = annotations[0];
    EXPECT_EQ(shown.x, 40);
    EXPECT_EQ(shown.y, kAnnotationCentred);
    EXPECT_EQ(shown.title, wxT("Quiz"));
    EXPECT_EQ(shown.text, wxT("Look"));
    ASSERT_EQ(shown.questions.size(), 2u);
    EXPECT_NE(shown.questions[0].markup.find("data-right=\"1\""), wxString::npos) << shown.questions[0].markup;
    EXPECT_NE(shown.questions[0].markup.find("name=\"question-1\""), wxString::npos);
    EXPECT_TRUE(shown.questions[0].feedback);
    EXPECT_FALSE(shown.questions[1].feedback);
}

// Every text goes into the script as a string no quote, line break, comment or closing
// tag can end; the sizes and opacity come as numbers.
TEST(PlayerAnnotations, TheScriptKeepsEveryTextInsideItsString)
{
    PlayerAnnotation annotation;
    annotation.start = 1500 * Ms;
    annotation.end = 4 * Sec;
    annotation.title = wxString::FromUTF8("\"</script><script>alert(1)//\xE2\x80\xA8'\\ \xF0\x9F\x98\x80");
    // The markup brings its own angle brackets and quotes, so the search for '<' below covers
    // question markup as well as the title.
    annotation.questions.push_back({wxT("<form class=\"question\"></form>"), true});
    const std::string script = playerannotations::Script({annotation}, 320, 240, 40).utf8_string();
    // Only the data before the code is searched, because the code has quotes of its own, as in
    // 'use strict'.
    const std::string data = script.substr(0, script.find("(function"));
    EXPECT_EQ(data.find('<'), std::string::npos) << data;
    EXPECT_EQ(data.find('\''), std::string::npos) << data;
    EXPECT_EQ(data.find("\xE2\x80\xA8"), std::string::npos) << "a line separator ends a string in older engines";
    EXPECT_NE(data.find(R"(title:"\u0022\u003C\u002Fscript\u003E\u003Cscript\u003Ealert(1)\u002F\u002F\u2028\u0027)"
                        R"(\u005C \uD83D\uDE00")"),
              std::string::npos)
        << data;
    // Times are written in whole milliseconds, so 4 s becomes 4000.
    EXPECT_NE(data.find("start:1500,end:4000"), std::string::npos) << data;
    // The opacity goes in as a percentage and comes out as a fraction with two decimals: 40 gives
    // 0.40.
    EXPECT_NE(data.find("var FRAME = {width:320,height:240,opacity:0.40};"), std::string::npos) << data;
    EXPECT_NE(script.find("'use strict'"), std::string::npos);
}

// The page names the script beside it only while there is one: a production without
// annotations removes an earlier production's script, and its page has no block.
TEST(PlayerAnnotations, ThePageNamesTheScriptBesideItWhileThereIsOne)
{
    TempDir dir;
    // The space and quotes in the name make the page encode it for its script address.
    const fs::path video = dir / "my \"clip\".mp4";
    PlayerAnnotation annotation;
    annotation.end = Sec;
    // The script must be on disk before the page is written, as the page looks for it then.
    ASSERT_TRUE(playerannotations::Write(PathText(video), {annotation}, 320, 240, 100, nullptr));
    const fs::path script = dir / "my \"clip\".annotations.js";
    ASSERT_TRUE(fs::exists(script));
    EXPECT_NE(FileText(script).find("var ANNOTATIONS = [\n  {start:0,end:1000"), std::string::npos);

    ASSERT_TRUE(WritePlayerPage(PageWithAnnotations(PathText(video), wxT("Title")), ProductionSettings()));
    const std::string page = FileText(dir / "my \"clip\".html");
    const size_t videoAt = page.find("<video");
    const size_t layerAt = page.find("<div class=\"annotation-layer\"></div>");
    ASSERT_NE(layerAt, std::string::npos) << page;
    // If the page had no video tag, videoAt would be npos, the largest size_t, and this would fail
    // too.
    EXPECT_LT(videoAt, layerAt) << "the layer lies over the video";
    // In the address a space becomes %20 and a quote %22, so the name cannot end the src
    // attribute.
    EXPECT_NE(page.find("<script src=\"my%20%22clip%22.annotations.js\"></script>"), std::string::npos) << page;

    // An empty list counts as success and deletes the script left by the first call.
    ASSERT_TRUE(playerannotations::Write(PathText(video), {}, 320, 240, 100, nullptr));
    EXPECT_FALSE(fs::exists(script));
    ASSERT_TRUE(WritePlayerPage(PageWithAnnotations(PathText(video), wxT("Title")), ProductionSettings()));
    // Neither the title nor the file name contains this word, so one search rules out both the
    // layer and the script tag.
    EXPECT_EQ(FileText(dir / "my \"clip\".html").find("annotation"), std::string::npos);
}

} // namespace
