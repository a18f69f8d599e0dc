// The project's captions in the main window: the README's sample opened and saved with
// the keys keeps every value of the renderer's state and produces as before, and the
// caption pane's two switches decide whether the captions are in the video and in the
// preview, which draws them as the production does; a caption is marked where the
// video's wrapping takes it past three lines.
#include <algorithm>
#include <cstdio>
#include <set>

#include <pugixml.hpp>
#include <wx/filefn.h>
#include <wx/tglbtn.h>
#include <wx/tooltip.h>

#include "app/frame/PreviewCanvasBinding.h"
#include "model/TimeSelectionModel.h"
#include "model/overlays/CaptionRecord.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"
#include "playback/view/PreviewCanvas.h"
#include "production/sample/SampleProject.h"
#include "production/session/CommandLineProduction.h"
#include "resources/StringTable.h"
#include "tests/app/frame/MainFrameFixture.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/support/PathText.h"
#include "tests/support/TimeUnits.h"
#include "tests/ui/toolkit/ModalSteps.h"
#include "ui/editors/captions/CaptionEditorWnd.h"
#include "ui/editors/captions/CaptionPane.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

using Layout = SampleProjectLayout;

// The option bit of the caption pane's introduction.
constexpr int kIntroOption = 0x800;
// When the sample shows its caption, and when it shows none yet.
constexpr int64_t kCaptionShown = 2 * Sec;
constexpr int64_t kBeforeCaption = Sec / 2;
constexpr int kCaptionFrame = static_cast<int>(kCaptionShown * Layout::kRate / Sec);
constexpr int kFrameBeforeCaption = static_cast<int>(kBeforeCaption * Layout::kRate / Sec);

// Every value the project file keeps of the renderer (its state with the captions,
// and its clip records), each as "element path/name [type] = text", in file order.
// A clip record's times and picture size are left out: the editor measures them
// afresh from the clip whenever it lays the timeline out.
std::vector<std::string> RendererValues(const wxString& projectPath)
{
    const std::set<std::string> measured = {"start", "end", "SourceWidth", "SourceHeight"};
    pugi::xml_document file;
    EXPECT_TRUE(file.load_file(projectPath.utf8_string().c_str())) << projectPath;
    std::vector<std::string> values;
    const auto collect = [&](const auto& self, const pugi::xml_node& element, const std::string& path) -> void {
        for (const pugi::xml_node& child : element.children()) {
            const std::string name = child.attribute("n").value();
            if (std::string(child.name()) == "e")
                self(self, child, path + "/" + name);
            else if (std::string(child.name()) == "v" && !(path.ends_with("/ClipRecord") && measured.contains(name)))
                values.push_back(path + "/" + name + " [" + child.attribute("t").value() + "] = " + child.text().get());
        }
    };
    for (const char* section : {"rendererState", "mediaRecords", "rendererRecords"})
        collect(collect, file.child("e").find_child_by_attribute("e", "n", section), section);
    return values;
}

// Whether the bottom rows of a decoded picture, where the caption stands, hold white
// text (the sample's clips are dark there; its moving squares stay in the upper half).
bool CaptionInPicture(const AVFrame& picture)
{
    int brightest = 0;
    for (int y = picture.height * 3 / 4; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            brightest = std::max<int>(brightest, picture.data[0][y * picture.linesize[0] + x]);
    return brightest > 200;
}

// The same on a picture the preview shows.
bool CaptionInPicture(const RgbFrame& picture)
{
    for (int y = picture.Height() * 3 / 4; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (testmedia::ColourNear(picture.Pixel(x, y), 0xFFFFFFFF, 40))
                return true;
    return false;
}

class MainFrameCaptionsTest : public MainFrameTestBase {
protected:
    MainFrameCaptionsTest()
    {
        wxString error;
        EXPECT_TRUE(WriteSampleProject(PathText(m_dir / "sample"), &m_sample, &error)) << error;
        InstallTimelineRendererFactory(); // writing it put the program's factory aside
    }

    // Produces the sample's file as the command line does.
    void Produce(const std::filesystem::path& output)
    {
        std::FILE* terminal = std::tmpfile();
        CommandLineProduction production({m_sample, PathText(output), {}, {}}, terminal);
        EXPECT_EQ(production.Run(), CommandLineProduction::kExitSuccess);
        std::fclose(terminal);
        InstallTimelineRendererFactory();
    }

    // A shown frame with the sample opened through Ctrl+O.
    MainFrame& OpenSample()
    {
        MainFrame& frame = MakeFrame();
        frame.InitHotkeys(); // as the program does once the frame is built
        frame.RestoreWindowPlacement();
        EXPECT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
        frame.GetSettings().general.optionWord &= ~kIntroOption; // no introduction
        m_prompt.QueueFile(m_sample);
        PressUntil(frame, *frame.GetPaneWindow(SwitchablePane::ClipBin), 'O', wxMOD_CONTROL,
                   [&] { return !m_prompt.FileChoices().empty(); });
        EXPECT_TRUE(RunLoopUntil([&] {
            return frame.GetProjectPath() == m_sample && frame.GetPreviewCanvasWindow().ProjectPreview().ShownFrame();
        }));
        return frame;
    }

    // Saves with Ctrl+S pressed in focus; the file is written afresh.
    void SaveWithKeys(MainFrame& frame, wxWindow& focus)
    {
        ASSERT_TRUE(wxRemoveFile(m_sample));
        PressUntil(frame, focus, 'S', wxMOD_CONTROL, [&] { return wxFileExists(m_sample); });
        ASSERT_TRUE(wxFileExists(m_sample));
    }

    // The picture the preview shows at time.
    static std::shared_ptr<const RgbFrame> PreviewAt(MainFrame& frame, int64_t time)
    {
        auto& preview = frame.GetPreviewCanvasWindow().ProjectPreview();
        g_timeSelection.SetSelection(time, time, 0);
        EXPECT_TRUE(RunLoopUntil([&] { return preview.ShownTime() == time; })) << time;
        PumpFor(std::chrono::milliseconds(100));
        return preview.ShownFrame();
    }

    // Clicks a switch of the caption pane; it then stands as wanted.
    static void ClickSwitch(CaptionPane& pane, int id, bool wanted)
    {
        auto* button = dynamic_cast<wxToggleButton*>(pane.FindWindow(id));
        ASSERT_TRUE(button && button->IsShownOnScreen() && button->IsEnabled()) << id;
        wxUIActionSimulator mouse;
        ClickOn(mouse, *button);
        ASSERT_TRUE(RunLoopUntil([&] { return button->GetValue() == wanted; })) << id;
    }

    static wxString ToolTipOf(CaptionPane& pane, int id)
    {
        const wxToolTip* tip = pane.FindWindow(id)->GetToolTip();
        return tip ? tip->GetTip() : wxString();
    }

    // Whether the preview comes to show the caption (or its absence) at its time.
    static bool PreviewShowsCaption(MainFrame& frame, bool shown)
    {
        auto& preview = frame.GetPreviewCanvasWindow().ProjectPreview();
        if (preview.ShownTime() != kCaptionShown)
            PreviewAt(frame, kCaptionShown);
        return RunLoopUntil([&] {
            const std::shared_ptr<const RgbFrame> picture = preview.ShownFrame();
            return preview.ShownTime() == kCaptionShown && picture && CaptionInPicture(*picture) == shown;
        });
    }

    wxString m_sample;
};

TEST_F(MainFrameCaptionsTest, TheSampleSavedInTheWindowKeepsItsRendererStateAndProducesAsBefore)
{
    const std::vector<std::string> written = RendererValues(m_sample);
    ASSERT_FALSE(written.empty());
    const auto before = m_dir / "before.mp4";
    Produce(before);

    MainFrame& frame = OpenSample();
    ASSERT_NO_FATAL_FAILURE(SaveWithKeys(frame, *frame.GetPaneWindow(SwitchablePane::ClipBin)));
    EXPECT_EQ(RendererValues(m_sample), written);

    const auto after = m_dir / "after.mp4";
    Produce(after);
    const ProducedFileFacts beforeFacts = ReadProducedFileFacts(before);
    const ProducedFileFacts afterFacts = ReadProducedFileFacts(after);
    EXPECT_EQ(afterFacts.duration, beforeFacts.duration);
    EXPECT_EQ(afterFacts.videoFrames, beforeFacts.videoFrames);
    const auto beforePictures = testmedia::DecodePictures(before).frames;
    const auto afterPictures = testmedia::DecodePictures(after).frames;
    ASSERT_EQ(afterPictures.size(), beforePictures.size());
    ASSERT_GT(afterPictures.size(), static_cast<size_t>(kCaptionFrame));
    double lowest = 99.0;
    for (size_t i = 0; i < afterPictures.size(); ++i)
        lowest = std::min(lowest, testmedia::YuvPsnr(*afterPictures[i], *beforePictures[i]));
    EXPECT_GE(lowest, 50.0);
    for (const auto* pictures : {&beforePictures, &afterPictures}) {
        EXPECT_TRUE(CaptionInPicture(*(*pictures)[kCaptionFrame]));
        EXPECT_FALSE(CaptionInPicture(*(*pictures)[kFrameBeforeCaption]));
    }
    EXPECT_NEAR(testmedia::SoundLevelDb(after), testmedia::SoundLevelDb(before), 0.5);
}

TEST_F(MainFrameCaptionsTest, TheSwitchesPutTheCaptionsInAndOutOfThePreviewAndTheVideo)
{
    MainFrame& frame = OpenSample();
    // As the production draws it: the caption at its time, none before.
    EXPECT_FALSE(CaptionInPicture(*PreviewAt(frame, kBeforeCaption)));
    EXPECT_TRUE(PreviewShowsCaption(frame, true));

    frame.OnCaptions();
    auto* pane = dynamic_cast<CaptionPane*>(frame.GetPaneWindow(SwitchablePane::Caption));
    ASSERT_TRUE(pane && RunLoopUntil([&] { return pane->IsShownOnScreen(); }));
    const auto pressed = [&](int id) { return dynamic_cast<wxToggleButton*>(pane->FindWindow(id))->GetValue(); };
    EXPECT_TRUE(pressed(CaptionPane::IdShowCaptions));
    EXPECT_TRUE(pressed(CaptionPane::IdPreviewCaptions));
    EXPECT_EQ(ToolTipOf(*pane, CaptionPane::IdShowCaptions), LoadResourceString(1139));
    EXPECT_EQ(ToolTipOf(*pane, CaptionPane::IdPreviewCaptions), LoadResourceString(1135));
    frame.GetDocument().SetModified(false);

    // The preview switch is the window's: the project stays as it was.
    ClickSwitch(*pane, CaptionPane::IdPreviewCaptions, false);
    EXPECT_TRUE(PreviewShowsCaption(frame, false));
    EXPECT_EQ(ToolTipOf(*pane, CaptionPane::IdPreviewCaptions), LoadResourceString(1134));
    EXPECT_FALSE(frame.GetWindowSettings().captionPreview);
    EXPECT_FALSE(frame.GetDocument().IsModified());
    ClickSwitch(*pane, CaptionPane::IdPreviewCaptions, true);
    EXPECT_TRUE(PreviewShowsCaption(frame, true));
    EXPECT_EQ(ToolTipOf(*pane, CaptionPane::IdPreviewCaptions), LoadResourceString(1135));

    // The video switch is the project's: saved, and the production follows it.
    ClickSwitch(*pane, CaptionPane::IdShowCaptions, false);
    EXPECT_TRUE(PreviewShowsCaption(frame, false));
    EXPECT_EQ(ToolTipOf(*pane, CaptionPane::IdShowCaptions), LoadResourceString(1140));
    EXPECT_TRUE(frame.GetDocument().IsModified());
    ASSERT_NO_FATAL_FAILURE(SaveWithKeys(frame, *pane));
    const std::vector<std::string> saved = RendererValues(m_sample);
    EXPECT_NE(std::find(saved.begin(), saved.end(), "rendererState/RendererState/CaptionsEnabled [2] = 0"), saved.end());
    const auto produced = m_dir / "without.mp4";
    Produce(produced);
    const auto pictures = testmedia::DecodePictures(produced, kCaptionFrame + 1).frames;
    ASSERT_GT(pictures.size(), static_cast<size_t>(kCaptionFrame));
    EXPECT_FALSE(CaptionInPicture(*pictures[kCaptionFrame]));
}

TEST_F(MainFrameCaptionsTest, ACaptionTypedPastThreeLinesOfTheVideoIsMarkedAndPointedOut)
{
    const int hintsWere = std::exchange(g_hintsEnabled, 1);
    MainFrame& frame = OpenSample();
    frame.GetSettings().general.showHints = 1;
    TimelineModel& model = *frame.GetDocument().GetModel();
    const auto& renderer = dynamic_cast<const TimelineRenderer&>(*model.GetRenderer());
    const auto videoLines = [&](const wxString& text) { return renderer.CaptionLineStarts(text).size(); };
    // The sample's caption, grown to the words the video shows on three lines.
    wxString text = model.GetCaptionAt(0)->text;
    while (videoLines(text + wxT(" words")) <= 3)
        text += wxT(" words");
    model.GetCaptionAt(0)->text = text;
    frame.OnCaptions();
    auto* pane = dynamic_cast<CaptionPane*>(frame.GetPaneWindow(SwitchablePane::Caption));
    ASSERT_TRUE(pane && RunLoopUntil([&] { return pane->IsShownOnScreen(); }));
    CaptionEditCtrl& edit = pane->Editor().Edit();
    ASSERT_EQ(edit.GetValue(), text);
    const auto colourAt = [&](long position) {
        wxTextAttr style;
        edit.GetStyle(position, style);
        return style.GetTextColour().GetRGB();
    };
    const wxUint32 red = wxColour(0xFF, 0, 0).GetRGB(), black = wxBLACK->GetRGB();
    const auto hinted = [&] { return GetHintWindow().IsShown() && GetHintWindow().GetOwner() == &edit; };
    EXPECT_EQ(colourAt(edit.GetLastPosition() - 1), black) << "three lines are all shown";
    pane->OnIdleTimeout();
    EXPECT_FALSE(hinted());

    // Typed on at the caption's end without a line break, until the video wraps it
    // onto a fourth line.
    wxUIActionSimulator input;
    ClickOn(input, edit);
    PumpFor(std::chrono::milliseconds(100));
    input.Char(WXK_END, wxMOD_CONTROL);
    for (int typed = 0; typed < 10 && videoLines(edit.GetValue()) <= 3; ++typed) {
        const long length = edit.GetLastPosition();
        input.Text(" more");
        ASSERT_TRUE(RunLoopUntil([&] { return edit.GetLastPosition() == length + 5; }));
    }
    ASSERT_TRUE(RunLoopUntil([&] { return model.GetCaptionAt(0)->text == edit.GetValue(); }));
    EXPECT_EQ(edit.GetValue().Freq('\n'), 0);
    const std::vector<int> lines = renderer.CaptionLineStarts(edit.GetValue());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(colourAt(lines[3] - 1), black);
    EXPECT_EQ(colourAt(lines[3]), red);
    EXPECT_EQ(colourAt(edit.GetLastPosition() - 1), red);
    pane->OnIdleTimeout();
    EXPECT_TRUE(hinted());
    HideHintWindow();
    g_hintsEnabled = hintsWere;
}

} // namespace
