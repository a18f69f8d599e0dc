// The project dimensions command and the steps that lead to it: real input in the
// dialog, one undo step, the preview's size; a new project's first video; a project
// whose dimensions are unset or name a preset that is gone.
#include <gtest/gtest.h>

#include "document/DocumentIds.h"
#include "document/assets/AssetDescriptor.h"
#include "document/assets/PresetList.h"
#include "playback/view/PreviewCanvas.h"
#include "resources/StringTable.h"
#include "tests/support/ScopedDataHome.h"
#include "tests/ui/toolkit/ModalSteps.h"
#include "ui/dialogs/ProjectDimensionsDialog.h"
#include "ui/toolkit/controls/IconComboBox.h"
#include "ui/toolkit/panels/FlatButtonElement.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/timeline/MediaDropTarget.h"
#include "ui/timeline/core/editing/MediaDropRules.h"

namespace {

// The project's size is visible in three places that must agree: the timeline model, the settings
// and the label on the preview. The helpers read the model and the label; the tests read the
// settings directly. A change that updates only one of them therefore fails here.
class ProjectDimensionsCommandTest : public TimelineFrameTest {
protected:
    FrameSize ModelFrameSize() const
    {
        FrameSize size;
        Model().GetFrameSize(&size.width, &size.height);
        return size;
    }
    wxString SizeLabel() const
    {
        return m_frame->GetPreviewCanvasWindow().Button(PreviewCanvas::kSizeLabel)->GetText();
    }
    // Counts the dimensions commands that reached the chooser; each answers Cancel.
    void CountChoices()
    {
        // The lambda leaves the dimensions it is handed untouched, so any change of size seen in a
        // test using it came from the frame and not from the chooser.
        m_frame->SetDimensionsChooser([this](ProjectDimensions&) {
            ++m_choices;
            return false;
        });
    }
    int m_choices = 0;
};

TEST_F(ProjectDimensionsCommandTest, TheCommandResizesTheProjectInOneUndoStep)
{
    OpenGeneratedProject();
    m_frame->UseProjectDialogs();
    // This is a reference to the live settings, so the expectations after the command and after
    // the undo read the current values, not a copy taken here.
    ProjectDimensions& dimensions = m_frame->GetSettings().dimensions;
    dimensions.width = 64;
    dimensions.height = 48;
    dimensions.confirmed = 1;
    // Taken after the settings are prepared, so the difference checked later counts only what the
    // command itself records.
    const size_t steps = m_frame->GetDocument().GetHistorySize();

    // The inner lambda runs after typeSide has returned, so it captures its arguments by value.
    // The text pointer stays valid because the callers pass string literals.
    const auto typeSide = [](int id, const char* text) {
        return [id, text](wxDialog& dialog, wxUIActionSimulator& input) {
            ReplaceText(input, *dialog.FindWindow(id), text);
        };
    };
    // The steps run in order: width, height, then OK. Both sides are typed before the dialog is
    // accepted, so the command sees 320 by 240 as one change.
    ASSERT_TRUE(RunModalSteps([&] { m_frame->ProcessCommand(MainFrame::CmdProjectDimensions); },
                              {typeSide(IDC_DIMENSIONS_WIDTH, "320"), typeSide(IDC_DIMENSIONS_HEIGHT, "240"),
                               [](wxDialog& dialog, wxUIActionSimulator& input) {
                                   ClickOn(input, *dialog.FindWindow(wxID_OK));
                               }}));
    ASSERT_TRUE(RunLoopUntil([] { return FrontModalDialog() == nullptr; }));
    EXPECT_EQ(ModelFrameSize(), (FrameSize{320, 240}));
    EXPECT_EQ(dimensions.width, 320u);
    EXPECT_EQ(dimensions.confirmed, 1);
    EXPECT_TRUE(SizeLabel().Contains(FormatResourceString(IDS_DIMENSIONS_SIZE, 320, 240))) << SizeLabel();
    // Width and height both change, yet the history may grow by one entry only; otherwise a single
    // undo would leave the project half resized.
    EXPECT_EQ(m_frame->GetDocument().GetHistorySize(), steps + 1);
    EXPECT_TRUE(m_frame->GetDocument().IsModified());

    // One undo has to bring back the model, the settings and the label together, from 320 by 240
    // to 64 by 48.
    m_frame->OnUndo();
    EXPECT_EQ(ModelFrameSize(), (FrameSize{64, 48}));
    EXPECT_EQ(dimensions.width, 64u);
    EXPECT_TRUE(SizeLabel().Contains(FormatResourceString(IDS_DIMENSIONS_SIZE, 64, 48))) << SizeLabel();
}

TEST_F(ProjectDimensionsCommandTest, APresetWithoutAPictureShowsThePictureOfTheAssetOfItsName)
{
    // Stays in scope until the test ends, because the dialog opened further down must still find
    // the presets saved here.
    const ScopedDataHome data(m_dir / "data");
    PresetList presets;
    presets.LoadAll(0, false);
    // Neither preset gets a picture. The first shares its name with a shipped asset and the second
    // does not, so only the first has something to fall back on.
    for (const char* name : {"Dark", "Unlike any asset"}) {
        auto preset = std::make_unique<PresetEntry>();
        preset->SetName(name);
        presets.Add(std::move(preset));
    }
    ASSERT_EQ(presets.SaveAll(), 1);
    // Loading again gives the list as it was stored, and the indexes looked up next are used as
    // positions in the dialog's combo box.
    presets.LoadAll(0, false);
    const int dark = presets.FindIndexByName("Dark");
    const int unlike = presets.FindIndexByName("Unlike any asset");
    ASSERT_GE(dark, 0);
    const AssetImage* asset = nullptr;
    for (const auto& descriptor : GetAssetDescriptorList())
        if (descriptor->GetName() == "Dark")
            asset = descriptor->GetFirstPicture();
    ASSERT_TRUE(asset && asset->Image()) << "the shipped asset";

    OpenGeneratedProject();
    m_frame->UseProjectDialogs();
    wxImage shown;
    bool unlikeHasNone = false;
    ASSERT_TRUE(RunModalSteps([&] { m_frame->ProcessCommand(MainFrame::CmdProjectDimensions); },
                              {[&](wxDialog& dialog, wxUIActionSimulator& input) {
                                  // The cast is valid only while this command opens a
                                  // ProjectDimensionsDialog; another dialog class here would make
                                  // it undefined behaviour.
                                  const TextIconComboBox& sizes = *static_cast<ProjectDimensionsDialog&>(dialog).Sizes();
                                  // The picture is copied out while the dialog is open, since the
                                  // bitmap belongs to the combo box and must not be read after the
                                  // dialog has closed.
                                  if (const wxBitmap* image = sizes.GetImage(dark); image && image->IsOk())
                                      shown = image->ConvertToImage();
                                  // A null pointer and an invalid bitmap both count as having no
                                  // picture.
                                  const wxBitmap* none = sizes.GetImage(unlike);
                                  unlikeHasNone = !none || !none->IsOk();
                                  ClickOn(input, *dialog.FindWindow(wxID_OK));
                              }}));
    ASSERT_TRUE(shown.IsOk()) << "the asset's picture stands in";
    EXPECT_TRUE(unlikeHasNone);
    // The asset is scaled to the size the combo box shows, so the same coordinates mean the same
    // spot in both images.
    const PictureImage expected = asset->Image()->ScaledTo(shown.GetWidth(), shown.GetHeight());
    const int x = shown.GetWidth() / 2, y = shown.GetHeight() / 2;
    // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: a pixel 0x336699 is compared
    // as 51, 102, 153. The tolerance of 16 leaves room for differences in scaling.
    const uint32_t pixel = expected.PixelAt(x, y);
    EXPECT_NEAR(shown.GetRed(x, y), (pixel >> 16) & 0xFF, 16);
    EXPECT_NEAR(shown.GetGreen(x, y), (pixel >> 8) & 0xFF, 16);
    EXPECT_NEAR(shown.GetBlue(x, y), pixel & 0xFF, 16);
}

TEST_F(ProjectDimensionsCommandTest, ANewProjectTakesItsFirstVideosSizeAndAsks)
{
    OpenGeneratedProject();
    CountChoices();
    ASSERT_TRUE(m_frame->NewProject(true));
    // A width of zero is how a new project says that its dimensions are not set yet.
    EXPECT_EQ(m_frame->GetSettings().dimensions.width, 0u);
    const wxPoint point = PointAt(MediaDrop::kMainVideo, 0);
    ASSERT_TRUE(Pane().GetMediaDropTarget().OnDropFiles(point.x, point.y, {Wx(m_video)}));
    // The question arrives through the event loop, so the test waits for it before looking at the
    // sizes.
    ASSERT_TRUE(RunLoopUntil([&] { return m_choices == 1; }));
    // The chooser has answered Cancel, and the video's 64 by 48 still stands in the model and in
    // the settings: the size is taken over whatever the answer is.
    EXPECT_EQ(ModelFrameSize(), (FrameSize{64, 48}));
    EXPECT_EQ(m_frame->GetSettings().dimensions.width, 64u);
    EXPECT_EQ(m_frame->GetSettings().dimensions.height, 48u);
    EXPECT_EQ(m_frame->GetSettings().dimensions.mode, 2);

    // A second video is no first video; confirmed dimensions stay as they are.
    const wxPoint after = PointAt(MediaDrop::kMainVideo, 2 * Sec);
    ASSERT_TRUE(Pane().GetMediaDropTarget().OnDropFiles(after.x, after.y, {Wx(m_video)}));
    // Nothing signals that a question did not come, so the loop runs for a fixed time in which a
    // late one could still raise the count to 2.
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(m_choices, 1);
}

TEST_F(ProjectDimensionsCommandTest, AProjectOpenedWithAPresetThatIsGoneAsksAgain)
{
    OpenGeneratedProject();
    CountChoices();
    ProjectDimensions& dimensions = m_frame->GetSettings().dimensions;
    // The name is that of an existing preset, and the dimensions are confirmed and not custom.
    // That leaves no reason to ask, so the first load must stay silent.
    dimensions.name = LoadResourceString(kStrBuiltInPreset1);
    dimensions.isCustom = 0;
    dimensions.confirmed = 1;
    dimensions.width = 640;
    dimensions.height = 480;
    m_prompt.QueueFile(Wx(m_dir / "Saved as.fwp"));
    ASSERT_EQ(m_frame->SaveProjectAs(), AnswerOk);
    EXPECT_EQ(dimensions.name, LoadResourceString(kStrBuiltInPreset1)) << "a preset's name survives Save As";
    ASSERT_TRUE(m_frame->LoadProject(Wx(m_dir / "Saved as.fwp")));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(m_choices, 0) << "the preset is there";

    // Only the name changes before saving, so the question on the next load can come from nothing
    // but the missing preset.
    dimensions.name = "A preset that was deleted";
    ASSERT_TRUE(m_frame->SaveProject());
    const size_t asked = m_prompt.Questions().size();
    ASSERT_TRUE(m_frame->LoadProject(Wx(m_dir / "Saved as.fwp")));
    ASSERT_TRUE(RunLoopUntil([&] { return m_choices == 1; }));
    // Besides opening the chooser, the load puts exactly one message to the user, and it names the
    // missing preset.
    ASSERT_EQ(m_prompt.Questions().size(), asked + 1);
    EXPECT_EQ(m_prompt.Questions().back().text, FormatResourceString(1149, wxString("A preset that was deleted")));

    // Dimensions never confirmed ask as well.
    dimensions.confirmed = 0;
    // Custom dimensions need no preset, which leaves the cleared confirmation as the reason for
    // the count going from 1 to 2.
    dimensions.isCustom = 1;
    ASSERT_TRUE(m_frame->SaveProject());
    ASSERT_TRUE(m_frame->LoadProject(Wx(m_dir / "Saved as.fwp")));
    ASSERT_TRUE(RunLoopUntil([&] { return m_choices == 2; }));
}

} // namespace

namespace {

TEST_F(ProjectDimensionsCommandTest, AProjectWithASecondVideoAsksHowToCombineItUnlessRemembered)
{
    OpenGeneratedProject(true);
    m_frame->UseProjectDialogs();
    CountChoices();
    const wxString path = m_frame->GetProjectPath();
    SecondVideoLayout& layout = m_frame->GetWindowSettings().secondVideo;
    // Starts from the default layout, so a choice remembered earlier cannot suppress the first
    // question.
    layout = SecondVideoLayout();
    const ModalStep pressOk = [](wxDialog& dialog, wxUIActionSimulator& input) {
        ClickOn(input, *dialog.FindWindow(wxID_OK));
    };
    // The result tells whether the step found a dialog to act on. The same call with the same step
    // is expected to return false once the choice is remembered.
    EXPECT_TRUE(RunModalSteps([&] { m_frame->LoadProject(path); }, {pressOk})) << "the two-choice question";
    // OK is pressed without touching the options, so 1 is the choice the dialog offers by default;
    // accepting it does not make it remembered.
    EXPECT_EQ(layout.choice, 1);
    EXPECT_FALSE(layout.remembered);

    layout.remembered = true;
    EXPECT_FALSE(RunModalSteps([&] { m_frame->LoadProject(path); }, {pressOk})) << "a remembered choice is not asked";
}

} // namespace
