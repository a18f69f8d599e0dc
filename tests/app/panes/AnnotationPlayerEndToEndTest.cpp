// An annotation with a question of each kind, made in the annotation panes, produced
// into a packaged player through the production wizard with the real mouse and keys:
// the description lists it with its place and each question's markup, and the player
// page, opened in the program's web view, shows it at its place while the video is
// inside its time range and checks the answers given to it.
#include <fstream>

#include <wx/bmpcbox.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include "document/markup/MarkupDocument.h"
#include "document/output/OutputFileNames.h"
#include "production/player/AnnotationQuestionMarkup.h"
#include "tests/app/panes/AnnotationPanesFixture.h"
#include "tests/app/production/WizardDriver.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PathText.h"
#include "ui/toolkit/controls/LocalPageView.h"
#include "ui/wizards/player/ProductionPage1940.h"
#include "ui/wizards/productionwizard/ProductionPage244.h"
#include "ui/wizards/core/PlayerContentChecks.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace annotationids;

// The first file under folder whose name ends with suffix.
fs::path FileEndingWith(const fs::path& folder, const std::string& suffix)
{
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename().string().ends_with(suffix))
            return entry.path();
    return {};
}

// A child of document by its path of element names (each the first of its name).
MarkupDocument Child(const MarkupDocument& document, std::initializer_list<const char*> names)
{
    MarkupDocument at = document;
    for (const char* name : names) {
        MarkupDocument child;
        int cursor = 0;
        if (!at.FindChild(name, child, cursor))
            return {};
        at = child;
    }
    return at;
}

// The view runs the test's scripts through eval, which the produced page's content
// policy refuses. The test drives a copy beside it (the same files around it) whose
// policy also allows eval and is otherwise the page's own; what the page writes as its
// policy is checked where the page is written.
fs::path PageTheTestCanDrive(const fs::path& produced)
{
    const std::vector<uint8_t> bytes = ReadBytes(produced);
    std::string page(bytes.begin(), bytes.end());
    const std::string scripts = "script-src 'self' 'unsafe-inline'";
    const size_t at = page.find(scripts);
    if (at != std::string::npos)
        page.insert(at + scripts.size(), " 'unsafe-eval'");
    const fs::path copy = fs::path(produced).replace_filename("driven-by-test.html");
    std::ofstream(copy, std::ios::binary) << page;
    return copy;
}

class AnnotationPlayerEndToEndTest : public AnnotationPanesEndToEndTest {
protected:
    // A project large enough for a player with annotations.
    AnnotationPlayerEndToEndTest() { m_videoSize = kAnnotationMinimumSize; }

    // Makes the annotation at 1 s with a question of each kind, through the panes.
    void MakeQuiz()
    {
        g_timeSelection.SetSelection(Sec, Sec, 0);
        PumpFor(100ms);
        ASSERT_TRUE(ConfirmDialog<AnnotationPropertiesDialog>(
            [&] { ClickButton(&List(), kStrNewElement); },
            [](AnnotationPropertiesDialog& dialog, wxUIActionSimulator& simulator) {
                ReplaceText(simulator, dialog.NameEdit(), "Colours");
            }));
        ASSERT_TRUE(RunLoopUntil([&] { return Editor(0).IsShownOnScreen(); }));
        ASSERT_TRUE(Element());
        Click(&Editor(0).TextEdit());
        Type("Which colour");
        auto& choices = static_cast<MarkedRowsEditorPane&>(Editor(0));
        TypeRows(choices, choices.Rows(), {"red", "blue"});
        ClickRow(choices.Rows(), 1);
        ClickOkInEditor(0);
        const int id = Element()->GetId();
        AddQuestionFromList(id, 0, 1);
        Click(&Editor(1).TextEdit());
        Type("Say yes");
        auto& answers = static_cast<TextListEditorPane&>(Editor(1));
        TypeRows(answers, answers.Rows(), {"yes"});
        ClickOkInEditor(1);
        AddQuestionFromList(id, 1, 2);
        Click(&Editor(2).TextEdit());
        Type("Tell more");
        ClickOkInEditor(2);
        ASSERT_EQ(Element()->subRecords.size(), 3u);
    }

    // Produces the project as the MP4 player, in a folder of its own under "out", at
    // the smallest size the player page allows for annotations.
    void ProduceMp4Player()
    {
        WizardDriver driver;
        ASSERT_TRUE(driver.WithWizard(*m_frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
            driver.StartOnProjectSettings(wizard);
            driver.Click(driver.Find<wxRadioButton>(*wizard.ActivePage(), IDC_TYPE_PLAYER_MPEG4));
            driver.ClickNext(wizard);
            ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Player);
            auto& page = static_cast<ProductionPage1940&>(*wizard.ActivePage());
            const int player = page.TemplateList()->FindString("Video with a player bar");
            ASSERT_NE(player, wxNOT_FOUND);
            driver.Choose(page.TemplateList(), player);
            // The smallest size on which annotations stay readable (else the page keeps the user).
            int smallest = -1;
            for (size_t row = 0; row < page.Rows().size(); ++row) {
                const OutputSizeLayout& size = *page.Rows()[row];
                if (!size.isCustomSize && FitsAnnotations(size.Video()) &&
                    (smallest < 0 || size.videoWidth < page.Rows()[size_t(smallest)]->videoWidth))
                    smallest = int(row);
            }
            ASSERT_GE(smallest, 0);
            driver.Choose(page.SizeList(), smallest);
            ASSERT_TRUE(FitsAnnotations(page.SelectedRow()->Video()));
            // The template has no page of its own for the questions; the player shows them.
            m_prompt.QueueAnswer(AnswerYes);
            const size_t asked = m_prompt.Questions().size();
            driver.ClickNext(wizard);
            ASSERT_EQ(m_prompt.Questions().size(), asked + 1);
            EXPECT_NE(m_prompt.Questions().back().text.Find("leaves out"), wxNOT_FOUND);
            ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Options);
            driver.ClickNext(wizard);
            driver.FinishOnOutputFilePage(wizard, "quiz", PathText(m_dir / "out"), true);
        }));
    }

    // The page's answer to script (as text), once the web view has run it.
    wxString Evaluate(const wxString& script)
    {
        // A page still loading fails a script: no message for it, the caller waits.
        wxLogNull quiet;
        wxString result;
        if (!m_view->RunScript(script, &result))
            return "(failed)";
        return result;
    }
    // Waits, in a few rounds for a slow machine, until script gives expected.
    bool WaitFor(const wxString& script, const wxString& expected)
    {
        const auto given = [&] { return Evaluate(script) == expected; };
        for (int round = 0; round < 6 && !given(); ++round)
            RunLoopUntil(given);
        return given();
    }
    // Seeks the paused video to seconds; true once it stands there. A script the page
    // was too busy to run, or a seek the media pipeline dropped, is asked again each
    // round, as a slow machine may need.
    bool SeekTo(double seconds)
    {
        const wxString at = wxString::FromCDouble(seconds);
        const wxString there = "var v = document.querySelector('video');\n"
                               "String(!v.seeking && Math.abs(v.currentTime - " + at + ") < 0.05)";
        const auto standsThere = [&] { return Evaluate(there) == "true"; };
        for (int round = 0; round < 6 && !standsThere(); ++round) {
            Evaluate("var v = document.querySelector('video'); v.pause();\n"
                     "if (!v.seeking) v.currentTime = " + at + "; 'ok'");
            RunLoopUntil(standsThere);
        }
        return standsThere();
    }
    // "shown" with the box's place over the video in output pixels, or "hidden".
    static constexpr const char* kShownAt =
        "(function () {\n"
        "  var box = document.querySelector('.annotation'), v = document.querySelector('video');\n"
        "  if (!box || box.hidden || !box.offsetWidth) return 'hidden';\n"
        "  var b = box.getBoundingClientRect(), r = v.getBoundingClientRect();\n"
        "  var scale = v.videoWidth / r.width;\n"
        "  return 'shown ' + Math.round((b.left - r.left) * scale) + ' ' + Math.round((b.top - r.top) * scale);\n"
        "})()";

    wxWebView* m_view = nullptr;
};

} // namespace

TEST_F(AnnotationPlayerEndToEndTest, TheProducedPlayerShowsTheAnnotationInItsRangeAndChecksItsAnswers)
{
    setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1);
    setenv("HOME", m_dir.Path().c_str(), 1);
    MakeQuiz();
    // Placed as the options sheet's annotation page would place it.
    Element()->positionX = 24;
    Element()->positionY = 16;
    const AnnotationElement made = *Element();
    ProduceMp4Player();

    // The description lists the annotation with its place and each question's markup.
    const fs::path described = FileEndingWith(m_dir / "out", OutputNames::kDescriptionFileName);
    ASSERT_FALSE(described.empty()) << "a player in a folder of its own ships its description";
    const std::vector<uint8_t> bytes = ReadBytes(described);
    const MarkupDocument description = MarkupDocument::FromUtf8(std::string(bytes.begin(), bytes.end()));
    const MarkupDocument annotation =
        Child(description, {"AnnotationPieces", "AnnotationPiece", "Annotations", "Annotation"});
    int cursor = 0;
    wxString title;
    annotation.ReadText("Title", title, cursor);
    EXPECT_EQ(title, wxT("Colours"));
    int32_t x = 0, y = 0;
    cursor = 0;
    annotation.ReadValue("PositionX", x, cursor, MarkupValueType::Int32);
    cursor = 0;
    annotation.ReadValue("PositionY", y, cursor, MarkupValueType::Int32);
    EXPECT_EQ(std::pair(x, y), std::pair(24, 16));
    const MarkupDocument questions = Child(annotation, {"Questions"});
    MarkupDocument question;
    int index = 0;
    for (int at = 0; questions.FindChild("Question", question, at); ++index) {
        ASSERT_LT(index, 3);
        wxString markup;
        int inner = 0;
        question.ReadText("Markup", markup, inner);
        EXPECT_EQ(markup, questionmarkup::QuestionBlock(made, made.subRecords[size_t(index)], index + 1));
    }
    EXPECT_EQ(index, 3);

    // The player page in the program's web view.
    const fs::path video = FileEndingWith(m_dir / "out", ".mp4");
    const fs::path produced = fs::path(video).replace_extension(".html");
    ASSERT_TRUE(fs::exists(produced));
    const fs::path page = PageTheTestCanDrive(produced);
    const ProducedFileFacts facts = ReadProducedFileFacts(video);
    ASSERT_TRUE(facts.opened);
    auto* window = new wxFrame(m_frame, wxID_ANY, "Player", wxPoint(0, 0));
    const wxString pagePath = PathText(page);
    m_view = CreateLocalPageView(window, [pagePath] { return pagePath; });
    if (!m_view) {
        window->Destroy();
        GTEST_SKIP() << "built without a web view";
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_view, 1, wxEXPAND);
    window->SetSizer(sizer);
    window->SetClientSize(facts.width + 40, facts.height + 80);
    window->Show();
    LoadLocalPage(*m_view, pagePath);
    ASSERT_TRUE(WaitFor("String(document.querySelector('video').readyState >= 1 && "
                        "!!document.querySelector('.annotation'))",
                        "true"))
        << "the video's first frames load and the annotation script ran";

    // Before its time the annotation is not there; inside its range it stands at its place.
    ASSERT_TRUE(SeekTo(0.5));
    EXPECT_EQ(Evaluate(kShownAt), "hidden");
    ASSERT_TRUE(SeekTo(1.5));
    EXPECT_EQ(Evaluate(kShownAt), "shown 24 16");
    EXPECT_EQ(Evaluate("document.querySelector('.annotation-title').textContent"), "Colours");
    EXPECT_EQ(Evaluate("String(document.querySelectorAll('.annotation form.question').length)"), "3");
    ::SaveScreenshot(*window, "player-annotation.png");

    // A wrong choice is told wrong, the right one right; so is a typed answer.
    EXPECT_EQ(Evaluate("(function () {\n"
                       "  var form = document.querySelector('form.kind-0');\n"
                       "  form.querySelector('input[type=radio]:not([data-right])').click();\n"
                       "  var first = form.getAttribute('data-answer');\n"
                       "  form.querySelector('input[data-right]').click();\n"
                       "  return first + ' ' + form.getAttribute('data-answer');\n"
                       "})()"),
              "wrong right");
    EXPECT_EQ(Evaluate("(function () {\n"
                       "  var form = document.querySelector('form.kind-1'), field = form.querySelector('input.answer');\n"
                       "  field.value = 'no'; form.dispatchEvent(new Event('submit', {cancelable: true}));\n"
                       "  var first = form.getAttribute('data-answer');\n"
                       "  field.value = ' Yes '; form.dispatchEvent(new Event('submit', {cancelable: true}));\n"
                       "  return first + ' ' + form.getAttribute('data-answer');\n"
                       "})()"),
              "wrong right");
    ::SaveScreenshot(*window, "player-annotation-answered.png");
    window->Destroy();
    PumpFor(200ms);
}
