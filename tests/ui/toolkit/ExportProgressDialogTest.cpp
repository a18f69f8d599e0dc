/*
 * Plays a batch of three files through the progress dialog, with a worker thread that reports
 * times and progress but exports nothing. The worker writes into the locked file list and posts
 * refills of the result rows to the UI thread, which the test pumps. Two events hold the worker
 * half way through the third file, so that rows, bar and counter can be checked at a standstill,
 * and then let it finish.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include "platform/prompt/ScriptedPrompt.h"
#include "platform/thread/Event.h"
#include "ui/toolkit/dialogs/ExportProgressDialog.h"
#include "ui/toolkit/controls/ProgressBar.h"
#include "ui/toolkit/services/WxUiDispatcher.h"
#include "tests/ui/toolkit/WxTestSupport.h"

using namespace std::chrono_literals;

namespace {

// The batch's files as the wizard fills them: the worker writes times while the
// dialog reads copies.
class FakeBatch : public ExportFileList {
public:
    void Add(const wxString& path, int64_t length, bool marked)
    {
        std::lock_guard lock(m_mutex);
        // The source's extension stays in the output name: /clips/party.mov gives
        // /out/party.mov.mp4. Both times start empty.
        m_files.push_back({path, {}, {}, "/out/" + path.AfterLast('/') + ".mp4", marked, length});
    }
    // index must name a file already added; it is not checked here.
    void SetTimes(int index, const wxString& start, const wxString& end)
    {
        std::lock_guard lock(m_mutex);
        m_files[index].startTime = start;
        m_files[index].endTime = end;
    }
    int GetFileCount() const override
    {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(m_files.size());
    }
    ExportFileInfo GetFileInfo(int index) const override
    {
        std::lock_guard lock(m_mutex);
        // The copy is complete before the lock is released, so a reader never sees a half-written
        // time. An index out of range gives an empty record.
        return index >= 0 && index < static_cast<int>(m_files.size()) ? m_files[index] : ExportFileInfo{};
    }

private:
    mutable std::mutex m_mutex;
    std::vector<ExportFileInfo> m_files;
};

// The export job: no render of its own; it only sums the finished files' lengths.
class BatchJob : public ProgressOwner {
public:
    int GetProgress(int64_t&) override { return 1; }
    int64_t GetSegmentStart(int) override { return 0; }
    void Stop() override {}
    void SetCurrentOutputPath(const wxString&) override {}
    bool TakeRenderEvent(int&) override { return false; }
    int64_t GetRenderLength() override { return 0; }
    std::vector<int64_t> GetSegmentMarks() override { return {}; }
    bool HasMoreWork() override { return false; }
    void SetNextOutput(const wxString&, const wxString&) override {}
    void ClearProgressWord() override {}
    void RunRender(bool) override {}
    // Sums rather than overwrites, so a file reported twice would show in the totals of 30 and 60
    // checked below.
    void AddToAccumulatedLength(int64_t length) override { accumulated += length; }

    int64_t accumulated = 0;
};

wxString Cell(wxListCtrl* list, long row, int column) { return list->GetItemText(row, column); }

// The first -1 starts the search before row 0; as a result, -1 means that no row is selected.
long SelectedRow(wxListCtrl* list) { return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

std::vector<wxString> States(wxListCtrl* list)
{
    std::vector<wxString> states;
    for (long row = 0; row < list->GetItemCount(); ++row)
        states.push_back(Cell(list, row, ExportColumnState));
    return states;
}

using ExportProgressDialogTest = WxServicesTest;

} // namespace

TEST_F(ExportProgressDialogTest, RunsABatchOfFilesWithResultRowsAndAnAllFilesBar)
{
    auto* mainWindow = new wxFrame(nullptr, wxID_ANY, "Framewright");
    wxTheApp->SetTopWindow(mainWindow);
    FakeBatch batch;
    batch.Add("/clips/beach.avi", 10, false);
    batch.Add("/clips/empty.avi", 20, true); // its timeline was empty: not produced
    batch.Add("/clips/party.mov", 30, false);
    BatchJob job;
    // With manual reset an event stays set, so it does not matter whether the worker or the test
    // arrives first, and setting goOn a second time through release does no harm.
    Event thirdHalfway{Event::ResetMode::Manual};
    Event goOn{Event::ResetMode::Manual};

    auto* dialog = new ExportProgressDialog(&job, &batch, 0, nullptr);
    // A failed check must not leave the worker waiting.
    struct Release {
        Event& event;
        // A failed ASSERT returns from the test at once; goOn is declared earlier, so it still
        // exists when this runs.
        ~Release() { event.Set(); }
    } release{goOn};
    EXPECT_FALSE(mainWindow->IsEnabled()); // the main window waits while the batch runs
    ProgressTaskList& tasks = dialog->Tasks();
    // With a total of 100 the positions read as percentages of one file.
    tasks.SetTotal(100);
    dialog->SetWorker([&] {
        for (int file = 0; file < batch.GetFileCount(); ++file) {
            batch.SetTimes(file, wxString::Format("10:0%d", file), wxString());
            // Posted because windows may be touched on the UI thread only. file is captured by
            // value, since the loop may have moved on when the call runs.
            GetUiDispatcher().Post([dialog, file] { dialog->FillResultList(file); });
            // A marked file reports no progress and gets no end time.
            if (batch.GetFileInfo(file).marked)
                continue;
            for (int position = 0; position <= 50; position += 25)
                tasks.SetProgress(position);
            if (file == 2) {
                thirdHalfway.Set();
                goOn.Wait();
            }
            tasks.SetProgress(100);
            batch.SetTimes(file, wxString::Format("10:0%d", file), wxString::Format("10:1%d", file));
        }
        // The index 3 lies one past the last row, and after this refill no row may be selected.
        GetUiDispatcher().Post([dialog, &batch] { dialog->FillResultList(batch.GetFileCount()); });
        return 0u;
    });

    wxListCtrl* list = dialog->ResultList();
    ASSERT_EQ(list->GetColumnCount(), int(ExportColumnCount));
    // In column order, with one entry for each column, because the loop indexes it up to
    // ExportColumnCount.
    const char* headings[] = {"File", "State", "Started", "Ended", "Output", "Source"};
    for (int column = 0; column < ExportColumnCount; ++column) {
        wxListItem heading;
        // The mask tells GetColumn which fields to fill in; the text is read below.
        heading.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(column, heading);
        EXPECT_EQ(heading.GetText(), headings[column]);
    }
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(States(list), (std::vector<wxString>{"Waiting", "Waiting", "Waiting"}));

    dialog->InitDialog();
    EXPECT_FALSE(dialog->ShowsCompactLayout()); // never compact, even without counted steps
    ASSERT_TRUE(thirdHalfway.WaitFor(10s));
    // Two files are finished and the third is half done.
    ASSERT_TRUE(PumpUntil([&] { return std::abs(dialog->AllFilesBar()->GetPos() - 250.0 / 3) < 1e-9; }))
        << dialog->AllFilesBar()->GetPos();
    // The bar stands at (100 + 100 + 50) / 3, about 83.3: the file that was not produced counts as
    // a finished one.
    EXPECT_EQ(dialog->FinishedCount(), 2);
    // The third row still reads Waiting although it has begun: its start time is set and its end
    // time is empty.
    EXPECT_EQ(States(list), (std::vector<wxString>{"Done", "Not produced", "Waiting"}));
    EXPECT_EQ(SelectedRow(list), 2);
    EXPECT_EQ(dialog->FileCounterLabel()->GetLabel(), "File 3 of 3");
    EXPECT_EQ(Cell(list, 0, ExportColumnFile), "beach.avi");
    // Starts are 10:0n and ends 10:1n for file n, so file 0 ends at 10:10 and file 2 runs from
    // 10:02 to 10:12.
    EXPECT_EQ(Cell(list, 0, ExportColumnEnded), "10:10");
    EXPECT_EQ(Cell(list, 2, ExportColumnStarted), "10:02");
    EXPECT_EQ(Cell(list, 2, ExportColumnEnded), "");
    EXPECT_EQ(Cell(list, 2, ExportColumnOutput), "/out/party.mov.mp4");
    EXPECT_EQ(Cell(list, 2, ExportColumnSource), "/clips/party.mov");
    // The length of the file that was not produced is added as well.
    EXPECT_EQ(job.accumulated, 10 + 20);

    goOn.Set();
    ASSERT_TRUE(PumpUntil([&] { return dialog->HasEnded(); }));
    wxTheApp->ProcessPendingEvents(); // the last refill was posted before the run ended
    EXPECT_EQ(States(list), (std::vector<wxString>{"Done", "Not produced", "Done"}));
    EXPECT_EQ(Cell(list, 2, ExportColumnEnded), "10:12");
    EXPECT_EQ(SelectedRow(list), -1);
    EXPECT_NEAR(dialog->AllFilesBar()->GetPos(), 100.0, 1e-9);
    EXPECT_EQ(dialog->FileCounterLabel()->GetLabel(), "File 3 of 3");
    EXPECT_EQ(job.accumulated, 10 + 20 + 30);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);

    // Deleted while job, batch and the events it works with still exist; the main window must be
    // enabled again afterwards.
    delete dialog;
    EXPECT_TRUE(mainWindow->IsEnabled());
    wxTheApp->SetTopWindow(nullptr);
    // Destroy only schedules the frame for deletion; processing the pending events carries it out.
    mainWindow->Destroy();
    wxTheApp->ProcessPendingEvents();
}
