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
#include "model/MediaFileInfo.h"
#include "model/TimeSelectionModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/media/probe/MediaProbe.h"
#include "playback/TimelineRenderer.h"
#include "tests/app/ProductionFrameFixture.h"
#include "tests/production/ProducedFileFacts.h"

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

// Produce asks where the file goes (the documents folder for an unsaved project, the
// preset's type), streams the project there at the project's size, and names the
// file in the result popup, whose button plays it; the selection alone likewise.
TEST_F(FrameExportTest, ProduceWritesTheFileTheUserNamesWithTheLastPreset)
{
    MainFrame& frame = MakeFrameWithClip();
    frame.GetSettings().output.format.presetIndex = AddPreset("Movie", 12);
    frame.Show();
    m_prompt.QueueFile(Path("movie")); // typed without its extension
    RunCommand(frame, MainFrame::CmdProduce);
    ASSERT_EQ(m_prompt.FileChoices().size(), 1u);
    const FileChoice& choice = m_prompt.FileChoices()[0];
    EXPECT_TRUE(choice.save);
    EXPECT_EQ(choice.fileName, "Untitled.mp4");
    EXPECT_EQ(choice.folder, WithTrailingSeparator(GetUserDocumentsFolder()));

    const wxString produced = Path("movie.mp4");
    const ProducedFileFacts facts = ReadProducedFileFacts(produced.utf8_string());
    ASSERT_TRUE(facts.opened) << "no file where the user said";
    EXPECT_EQ(wxSize(facts.width, facts.height), wxSize(ClipSpec().width, ClipSpec().height))
        << "the project's size, that of its clip";
    EXPECT_NEAR(static_cast<double>(facts.duration) / kSecond, 2.0, 0.2);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "data" / "framewright" / "history")) << "nothing hidden";

    ResultPopupWindow* popup = ResultPopupOwner::Current();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Files().front(), produced);
    ASSERT_TRUE(RunLoopUntil([&] { return popup->OpenButton()->IsShownOnScreen(); }));
    const size_t opened = m_launcher.opened.size();
    wxUIActionSimulator input;
    input.MouseMove(popup->OpenButton()->GetScreenRect().GetPosition() + popup->OpenButton()->GetSize() / 2);
    PumpFor(std::chrono::milliseconds(100));
    input.MouseClick();
    EXPECT_TRUE(RunLoopUntil([&] { return m_launcher.opened.size() == opened + 1; }))
        << "the popup plays it in the desktop's player";
    EXPECT_EQ(m_launcher.opened.back(), produced);

    g_timeSelection.SetSelection(3 * kSecond / 2, kSecond / 2, 0);
    m_prompt.QueueFile(Path("part.mp4"));
    RunCommand(frame, MainFrame::CmdProduceSelection);
    g_timeSelection.SetSelection(0, 0, 0);
    EXPECT_EQ(frame.GetSettings().general.rangeStart, -1);
    EXPECT_EQ(frame.GetSettings().general.rangeEnd, -1);
    EXPECT_NEAR(static_cast<double>(ReadProducedFileFacts(Path("part.mp4").utf8_string()).duration) / kSecond, 1.0,
                0.1)
        << "the selection only";
    ResultPopupOwner::Reset(nullptr);
}
