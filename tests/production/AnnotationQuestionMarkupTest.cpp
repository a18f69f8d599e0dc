// The markup of an annotation's questions: each kind's block, its escaping, the page
// the preview shows and where it is written, and the same block in the production's
// description.
#include <gtest/gtest.h>

#include <filesystem>

#include "production/player/AnnotationQuestionMarkup.h"
#include "tests/production/DescribedProject.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PathText.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using questionmarkup::QuestionBlock;
using questionmarkup::QuestionPage;

const wxString kHostile = wxT("Pick <script>alert(1)</script> & \"go\"");
const wxString kHostileEscaped = wxT("Pick &lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;go&quot;");

AnnotationElement QuizElement()
{
    AnnotationElement element;
    element.id = 4;
    element.title = wxT("Quiz <1>");
    element.options.sourceFlag = 1; // choices are right or wrong
    return element;
}

AnnotationSubRecord Question(int kind)
{
    AnnotationSubRecord question;
    question.kind = kind;
    question.Text() = kHostile;
    if (kind == 0) {
        question.rows.resize(3);
        question.rows[0].first = wxT("red & <b>");
        question.rows[1].first = wxT("blue");
        question.rows[2].first = wxT("green");
        question.marks = 2;
    } else if (kind == 1) {
        question.lines = {wxT("yes"), wxT("<i>oui</i>")};
    }
    return question;
}

size_t Count(const wxString& text, const wxString& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Each kind shows its text escaped, then what is answered: choices to pick one of,
// a field to type into, or nothing.
TEST(AnnotationQuestionMarkup, EachKindShowsItsTextAndWhatIsAnswered)
{
    const AnnotationElement element = QuizElement();
    struct Case {
        int kind;
        std::vector<wxString> contains;
        size_t radios;
        size_t textFields;
    };
    const Case cases[] = {
        {0,
         {"data-kind=\"0\"", "red &amp; &lt;b&gt;", "blue", "green",
          "name=\"question-3\" value=\"1\" data-right=\"1\">"},
         3, 0},
        {1, {"data-kind=\"1\"", "<li>yes</li>", "<li>&lt;i&gt;oui&lt;/i&gt;</li>", "name=\"question-3\""}, 0, 1},
        {2, {"data-kind=\"2\""}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const wxString block = QuestionBlock(element, Question(c.kind), 3);
        EXPECT_NE(block.find("<p class=\"question-text\">" + kHostileEscaped + "</p>"), wxString::npos) << block;
        for (const wxString& part : c.contains)
            EXPECT_NE(block.find(part), wxString::npos) << part << "\n" << block;
        EXPECT_EQ(Count(block, "type=\"radio\""), c.radios);
        EXPECT_EQ(Count(block, "type=\"text\""), c.textFields);
        EXPECT_EQ(Count(block, "data-right"), c.kind == 0 ? 1u : 0u) << "only the right choice is flagged";
        EXPECT_EQ(block.find("<script"), wxString::npos);
        EXPECT_EQ(block.find("<b>"), wxString::npos);
    }
}

// Without marks the choices are listed, not picked; with row texts each choice shows
// its own text, or the options' one for right and wrong choices.
TEST(AnnotationQuestionMarkup, ChoicesFollowTheOptionsThatApply)
{
    AnnotationElement element = QuizElement();
    AnnotationSubRecord question = Question(0);
    element.options.sourceFlag = 0;
    EXPECT_EQ(Count(QuestionBlock(element, question, 1), "type=\"radio\""), 0u);

    element.options.sourceFlag = 1;
    element.options.rowTextFlag = 1;
    element.options.markedRowText = wxT("Right!");
    element.options.unmarkedRowText = wxT("Wrong & sorry");
    question.rows[2].second = wxT("Nearly");
    const wxString block = QuestionBlock(element, question, 1);
    EXPECT_NE(block.find("<span class=\"after-choice\">Wrong &amp; sorry</span>"), wxString::npos) << block;
    EXPECT_NE(block.find("<span class=\"after-choice\">Right!</span>"), wxString::npos);
    EXPECT_NE(block.find("<span class=\"after-choice\">Nearly</span>"), wxString::npos);

    // A question on its own options takes its own colours.
    question.usesElementOptions = 0;
    question.options.colour1 = 0x102030;
    question.options.colour2 = 0xFFEEDD;
    EXPECT_NE(QuestionBlock(element, question, 1).find("color:#102030;background:#FFEEDD"), wxString::npos);
}

// The page holds the element's title and the question's block, loads nothing and
// runs nothing; without a question it shows the element alone.
TEST(AnnotationQuestionMarkup, ThePageShowsTheQuestionAndLoadsNothing)
{
    const AnnotationElement element = QuizElement();
    const AnnotationSubRecord question = Question(0);
    const wxString page = QuestionPage(element, &question);
    EXPECT_NE(page.find(QuestionBlock(element, question, 1)), wxString::npos);
    EXPECT_NE(page.find("<title>Quiz &lt;1&gt;</title>"), wxString::npos);
    EXPECT_NE(page.find("content=\"default-src 'none'; style-src 'unsafe-inline'\""), wxString::npos);
    for (const char* loads : {"<script", "src=", "href=", "url("})
        EXPECT_EQ(page.find(loads), wxString::npos) << loads;

    const wxString alone = QuestionPage(element, nullptr);
    EXPECT_NE(alone.find("<h1>Quiz &lt;1&gt;</h1>"), wxString::npos);
    EXPECT_EQ(alone.find("class=\"question"), wxString::npos);
}

// The page goes into the preview folder, made for this user alone; a folder that
// cannot be made is told, not written around.
TEST(AnnotationQuestionMarkup, ThePageIsWrittenIntoItsOwnFolder)
{
    TempDir dir;
    const AnnotationElement element = QuizElement();
    const AnnotationSubRecord question = Question(2);
    wxString error;
    const wxString path = questionmarkup::WriteQuestionPage(PathText(dir / "preview"), element, &question, &error);
    ASSERT_EQ(path, PathText(dir / "preview" / questionmarkup::kPageName)) << error;
    const std::string page = QuestionPage(element, &question).utf8_string();
    EXPECT_EQ(ReadBytes(dir / "preview" / questionmarkup::kPageName), std::vector<uint8_t>(page.begin(), page.end()));
    EXPECT_EQ(fs::status(dir / "preview").permissions() & fs::perms::all, fs::perms::owner_all);

    dir.MakeFile("taken");
    EXPECT_TRUE(questionmarkup::WriteQuestionPage(PathText(dir / "taken"), element, &question, &error).empty());
    EXPECT_FALSE(error.empty());
}

// The production describes each annotation's questions with the block the preview
// shows, in the element's order.
TEST(AnnotationQuestionMarkup, TheDescriptionListsEachQuestionAsThePreviewShowsIt)
{
    Described project;
    TimelineRenderer* renderer = project.job.Renderer();
    auto element = std::make_unique<AnnotationElement>(QuizElement());
    element->time = Sec / 4;
    for (const int kind : {0, 1, 2})
        element->subRecords.push_back(Question(kind));
    const AnnotationElement& described = *element;
    renderer->annotationElements.push_back(std::move(element));
    DescriptionRequest request;
    request.outputPath = "/videos/show.flv";
    request.renderer = renderer;
    const MarkupDocument doc = project.Describe(request);

    MarkupDocument pieces, piece, annotations, annotation, questions, question;
    int cursor = 0;
    ASSERT_TRUE(doc.FindChild("AnnotationPieces", pieces, cursor));
    cursor = 0;
    ASSERT_TRUE(pieces.FindChild("AnnotationPiece", piece, cursor));
    cursor = 0;
    ASSERT_TRUE(piece.FindChild("Annotations", annotations, cursor));
    cursor = 0;
    ASSERT_TRUE(annotations.FindChild("Annotation", annotation, cursor));
    cursor = 0;
    ASSERT_TRUE(annotation.FindChild("Questions", questions, cursor));
    int index = 0;
    for (int at = 0; questions.FindChild("Question", question, at); ++index) {
        ASSERT_LT(index, 3);
        EXPECT_EQ(Int(question, "Kind"), index);
        EXPECT_EQ(TextOf(question, "Markup"),
                  QuestionBlock(described, described.subRecords[size_t(index)], index + 1));
    }
    EXPECT_EQ(index, 3);
}

} // namespace
