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

