/*
 * Saves a project as a package with the real modal progress dialog and cancels it halfway. The
 * save call blocks in the dialog's own event loop, so the test acts from a timer that fires inside
 * that loop: it finds the dialog, notes its title and progress, and cancels once the bar has
 * moved. The fixture installs the dialog runs before the test and removes them afterwards. Once
 * the save has returned, the noted values, the single question, the absent package and the closed
 * dialog are checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "document/package/ProjectPackages.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "tests/support/TempDir.h"
#include "ui/toolkit/controls/ProgressBar.h"
#include "document/view/ProgressDialogRun.h"
#include "ui/toolkit/services/WxUiDispatcher.h"
#include "tests/ui/toolkit/WxTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Bytes that do not compress, so that packing them takes a while.
void WriteNoise(const fs::path& path, size_t bytes)
{
    // An output stream does not create folders, so they have to exist before the file is opened.
    fs::create_directories(path.parent_path());
    // Sizes are rounded down to whole 8-byte words. The 32 << 20 bytes used below give 4,194,304
    // words.
    std::vector<uint64_t> words(bytes / sizeof(uint64_t));
    // The start value must not be zero, because shifts and exclusive ors turn zero into zero again
    // and the file would compress well. Being fixed, it gives the same bytes on each run.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    for (uint64_t& word : words) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        word = state;
    }
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when the function returns.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(words.data()),
                                                static_cast<std::streamsize>(words.size() * sizeof(uint64_t)));
}

ProgressDialog* OpenProgressDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        // A dialog that exists but is not modal is passed over, so the caller acts only while the
        // dialog runs its loop.
        if (auto* dialog = dynamic_cast<ProgressDialog*>(window); dialog && dialog->IsModal())
            return dialog;
    }
    return nullptr;
}

class ProgressDialogRunTest : public WxServicesTest {
protected:
    ProgressDialogRunTest() { InstallProgressDialogRuns(); }
    // The factory is shared state. It is emptied so that later tests do not open dialogs.
    ~ProgressDialogRunTest() override { SetModalProgressRunFactory({}); }
};

} // namespace

TEST_F(ProgressDialogRunTest, PackageSaveShowsTheDialogReportsProgressAndCancels)
{
    TempDir temp;
    WriteNoise(temp / "media" / "clip.avi", 32 << 20);
    ProjectDocument document;
    auto item = std::make_unique<TimelineItem>();
    item->end = 10'000'000;
    item->path = wxString::FromUTF8((temp / "media" / "clip.avi").string());
    document.GetModel()->InsertItem(std::move(item));
    ProductionSettings settings;
    settings.general.workFolder = wxString::FromUTF8((temp / "work").string());

    // Watches the modal dialog from inside its own event loop, as a user would, and
    // cancels once the bar has moved.
    wxString shownTitle;
    double shownProgress = 0.0;
    wxTimer watcher;
    watcher.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ProgressDialog* dialog = OpenProgressDialog();
        // The timer may fire before the dialog is up and again while the cancelled work winds
        // down. Without the second condition another answer would be queued and the noted progress
        // overwritten.
        if (dialog == nullptr || dialog->Tasks().IsStopRequested())
            return;
        shownTitle = dialog->GetTitle();
        shownProgress = dialog->OverallBar()->GetPos();
        if (shownProgress > 0.0) {
            // The answer has to be waiting before OnCancel, which asks its question at once.
            m_prompt.QueueAnswer(AnswerYes);
            wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
            dialog->OnCancel(cancel);
        }
    });
    watcher.Start(5);
    const fs::path package = temp / "out.fwpkg";
    // Returns only when the dialog has closed. S_FALSE stands for the cancelled save.
    EXPECT_EQ(ProjectPackages::SaveAsPackage(document, wxString::FromUTF8(package.string()), &settings, false),
              S_FALSE);
    // The handler holds references to locals of this test, so the timer is stopped as soon as it
    // is no longer needed.
    watcher.Stop();

    EXPECT_EQ(shownTitle, "Saving the project package");
    EXPECT_GT(shownProgress, 0.0);
    EXPECT_LT(shownProgress, 100.0);
    ASSERT_EQ(m_prompt.Questions().size(), 1u) << "only the question before cancelling";
    EXPECT_FALSE(fs::exists(package));
    EXPECT_EQ(OpenProgressDialog(), nullptr);
}
