// The frame image and the quick export of the main window on a project made of a
// real clip: the picture is the still-frame path's picture at the preview time under
// the proposed name, the export a playable file made with the last preset.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <wx/button.h>
#include <wx/uiaction.h>

#include "app/frame/PreviewCanvasBinding.h"
#include "document/view/ResultPopupWindow.h"
#include "model/media/MediaFileInfo.h"
#include "model/TimeSelectionModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/media/probe/MediaProbe.h"
#include "playback/renderer/TimelineRenderer.h"
#include "tests/app/production/ProductionFrameFixture.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/FileBytes.h"
#include "tests/ui/toolkit/NativeFileChooser.h"
#include "ui/toolkit/services/WxUserPrompt.h"

using namespace testmedia;

namespace {

RgbFrame ReadPicture(const wxString& path)
{
    MediaProbe probe;
    RgbFrame frame;
    EXPECT_EQ(probe.Open(path), S_OK) << path;
    EXPECT_EQ(probe.FrameAt(0, frame), S_OK);
    return frame;
}

class FrameExportTest : public ProductionFrameTest {};

// The program's own dialogs instead of the test's script, while it lives.
struct RealDialogs {
    explicit RealDialogs(UserPrompt& script) : script(script) { SetUserPrompt(&prompt); }
    ~RealDialogs() { SetUserPrompt(&script); }
    UserPrompt& script;
    WxUserPrompt prompt;
};

} // namespace

TEST_F(FrameExportTest, TheFrameImageIsThePreviewFrameSavedAsPngUnderTheProposedName)
{
    MainFrame& frame = MakeFrameWithClip();
    frame.GetPreviewCanvas().SeekTo(kSecond + kSecond / 5);
    // A name typed without an extension gets the one of the chosen type (PNG at first).
    m_prompt.QueueFile(Path("shot"));
    RunCommand(frame, MainFrame::CmdSaveFrameImage);

    ASSERT_EQ(m_prompt.FileChoices().size(), 1u);
    const FileChoice& choice = m_prompt.FileChoices()[0];
    EXPECT_EQ(choice.folder, WithTrailingSeparator(GetUserDocumentsFolder())) << "an unsaved project";
    EXPECT_TRUE(choice.fileName.StartsWith("Untitled at ")) << choice.fileName;
    EXPECT_TRUE(choice.fileName.EndsWith(".png")) << choice.fileName;
    EXPECT_FALSE(choice.fileName.Contains(":")) << choice.fileName;

    auto* renderer = dynamic_cast<TimelineRenderer*>(frame.GetDocument().GetModel()->GetRenderer());
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->SaveFrameAsImage(kSecond + kSecond / 5, Path("reference.png"), true), S_OK);
    const RgbFrame saved = ReadPicture(Path("shot.png"));
    const RgbFrame reference = ReadPicture(Path("reference.png"));
    ASSERT_EQ(saved.Width(), reference.Width());
    ASSERT_EQ(saved.Height(), reference.Height());
    ASSERT_EQ(renderer->SaveFrameAsImage(0, Path("first.png"), true), S_OK);
    EXPECT_LT(Psnr(saved, ReadPicture(Path("first.png"))), 40.0) << "the frame under the preview position";
    EXPECT_EQ(Psnr(saved, reference), 99.0) << "the still-frame path's picture";

    // The next proposal keeps the type chosen last.
    m_prompt.QueueFile(Path("second.jpg"));
    RunCommand(frame, MainFrame::CmdSaveFrameImage);
    m_prompt.QueueFile(std::nullopt);
    RunCommand(frame, MainFrame::CmdSaveFrameImage);
    ASSERT_EQ(m_prompt.FileChoices().size(), 3u);
    EXPECT_TRUE(m_prompt.FileChoices()[2].fileName.EndsWith(".jpg"));
    EXPECT_TRUE(FileExists(Path("second.jpg")));
}

TEST_F(FrameExportTest, QuickExportProducesThePlayableProjectAndRemembersTheType)
{
    MainFrame& frame = MakeFrameWithClip();
    frame.GetSettings().output.format.presetIndex = AddPreset("Small", 12);
    m_prompt.QueueFile(Path("export")); // the default type: MP4
    RunCommand(frame, MainFrame::CmdQuickExport);
    ASSERT_EQ(m_prompt.FileChoices().size(), 1u);
    EXPECT_TRUE(m_prompt.FileChoices()[0].fileName.EndsWith(".mp4"));

    MediaFileFacts facts;
    ASSERT_GE(GetMediaFileInfo(Path("export.mp4"), &facts), 0) << "no playable export";
    EXPECT_TRUE(facts.videoPresent);
    EXPECT_NEAR(static_cast<double>(facts.duration) / kSecond, 2.0, 0.2);
    EXPECT_FALSE(frame.IsProducing());

    m_prompt.QueueFile(std::nullopt);
    RunCommand(frame, MainFrame::CmdQuickExport);
    EXPECT_TRUE(m_prompt.FileChoices()[1].fileName.EndsWith(".mp4")) << "the type chosen last";
}


TEST_F(FrameExportTest, TheFrameDialogOpensOnTheTypeChosenLastAndAPickedTypeRenamesTheFileAndItsFormat)
{
    MainFrame& frame = MakeFrameWithClip();
    frame.Show();
    RealDialogs dialogs(m_prompt);
    int openedOn = -1;
    wxString renamed;
    // The name typed with the keys, the JPEG type picked in the type box with the mouse
    // and the keys, and the accept button clicked.
    const bool saved = RunFileChooserSteps(
        [&] { RunCommand(frame, MainFrame::CmdSaveFrameImage); },
        {
            [&](const FileChooserView& chooser, wxUIActionSimulator& input) {
                if (chooser.typeBox.IsEmpty())
                    return false;
                openedOn = chooser.filterIndex;
                input.Char('a', wxMOD_CONTROL);
                input.Text(Path("shot.png").utf8_str());
                return true;
            },
            [](const FileChooserView& chooser, wxUIActionSimulator& input) {
                input.MouseMove(chooser.typeBox.GetPosition() + chooser.typeBox.GetSize() / 2);
                wxYield();
                input.MouseClick();
                return true;
            },
            [](const FileChooserView&, wxUIActionSimulator& input) {
                // From PNG, two up in the list: JPEG.
                input.Char(WXK_UP);
                input.Char(WXK_UP);
                input.Char(WXK_RETURN);
                return true;
            },
            [&](const FileChooserView& chooser, wxUIActionSimulator& input) {
                renamed = chooser.name;
                input.MouseMove(chooser.acceptButton.GetPosition() + chooser.acceptButton.GetSize() / 2);
                wxYield();
                input.MouseClick();
                return true;
            },
        });
    ASSERT_TRUE(saved);
    EXPECT_EQ(openedOn, 3) << "PNG, the type of a first picture";
    EXPECT_EQ(renamed, "shot.jpg");
    ASSERT_TRUE(RunLoopUntil([&] { return FileExists(Path("shot.jpg")); }));
    const std::vector<uint8_t> bytes = ReadBytes(m_dir / "shot.jpg");
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8) << "a JPEG picture";
    EXPECT_FALSE(FileExists(Path("shot.png")));

    // The next dialog opens on JPEG, with a name of that type.
    std::optional<FileChooserView> reopened;
    RunFileChooserSteps([&] { RunCommand(frame, MainFrame::CmdSaveFrameImage); },
                        {[&](const FileChooserView& chooser, wxUIActionSimulator& input) {
                            reopened = chooser;
                            input.Char(WXK_ESCAPE);
                            return true;
                        }});
    ASSERT_TRUE(reopened.has_value());
    EXPECT_EQ(reopened->filterIndex, 1);
    EXPECT_TRUE(reopened->name.EndsWith(".jpg")) << reopened->name;
}
