/*
 * Drives the production history dialog with simulated mouse and keyboard input over two records
 * saved in a temporary folder. The fixture writes the records first, loads them through
 * ProductionHistory, sets the sort options and only then builds the dialog, which works on the
 * fixture's own settings and history objects. The tests click or type through the helpers, let the
 * event loop run, and then check the list on screen, the settings, the history and the files on
 * disk. Prompt answers and the compare hook are set up before the action that needs them.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dataview.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "production/history/HistoryIds.h"
#include "production/history/ProductionHistory.h"
#include "production/view/ProductionCompareDialog.h"
#include "production/view/ProductionHistoryDialog.h"
#include "resources/StringTable.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "tests/support/PathText.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A history of two productions: alpha (large, older) and beta (small, newer).
class HistoryDialogTest : public WxServicesTest {
protected:
    HistoryDialogTest()
    {
        // These calls must come before the ProductionHistory below, which is given this folder.
        // Alpha has the larger size and beta the stamp 100 higher, so ordering by name and
        // ordering by size give opposite results.
        SaveProduction("alpha", 5'000'000, 1'700'000'000);
        SaveProduction("beta", 1'000, 1'700'000'100);
        m_history = std::make_unique<ProductionHistory>(PathText(m_dir.Path()));
        m_settings.general.option56 = 0; // sorted by name,
        m_settings.general.option57 = 0; // ascending
        m_dialog = new ProductionHistoryDialog(nullptr, m_settings, *m_history, wxString());
        m_dialog->SetSize(80, 60, 900, 700);
        m_dialog->Show();
        // The helpers turn item rectangles into screen points, so the list has to be on screen and
        // laid out before a test starts.
        RunLoopUntil([&] { return m_dialog->List()->IsShownOnScreen(); });
        PumpFor(300ms);
    }
    // Runs before the members are destroyed, so m_settings and m_history still exist while the
    // dialog goes.
    ~HistoryDialogTest() override { Close(m_dialog); }

    // Destroys a dialog now: it saves its layout into the settings when it goes.
    static void Close(wxWindow* dialog)
    {
        // Destroy() on a top-level window only queues it for deletion; the idle pass on the next
        // line does the deleting.
        dialog->Destroy();
        wxTheApp->ProcessIdle();
    }

    // Writes one production as a folder of its own with an output file and a record file. The size
    // is only a number in the record: alpha claims 5,000,000 bytes while its out.mp4 holds the
    // five letters of its name. ASSERT_TRUE leaves just this function, so the constructor carries
    // on after a failed save.
    void SaveProduction(const std::string& name, int64_t size, int64_t stamp)
    {
        const fs::path folder = m_dir / name;
        fs::create_directories(folder);
        ProductionRecord record;
        record.displayName = record.outputName = wxString::FromUTF8(name);
        record.outputPath = PathText(folder / "out.mp4");
        record.timeStamp = stamp;
        record.settings.output.format.outputType = 12;
        record.files.push_back({"Video", record.outputPath, 30'000'000, size, 1500, size * 2, 3000});
        std::ofstream(folder / "out.mp4") << name;
        ASSERT_TRUE(ProductionHistory::SaveFile(record, PathText(folder / ProductionHistory::kRecordFileName.utf8_string())));
    }

    // The names as the list shows them, top to bottom (the list sorts its view, not its rows).
    std::vector<wxString> Names() const
    {
        wxDataViewListCtrl* list = m_dialog->List();
        // Pairs each row's vertical position with its name, so sorting the pairs gives the order
        // on screen. With beta at y 24 and alpha at y 48 the result is beta, alpha, whatever their
        // row numbers are.
        std::vector<std::pair<int, wxString>> shown;
        for (int row = 0; row < list->GetItemCount(); ++row)
            shown.emplace_back(list->GetItemRect(list->RowToItem(row), list->GetColumn(0)).y,
                               list->GetTextValue(static_cast<unsigned>(row), 0));
        std::sort(shown.begin(), shown.end());
        std::vector<wxString> names;
        for (const auto& entry : shown)
            names.push_back(entry.second);
        return names;
    }
    // Turns a caption id into the column's present position, or -1 when that column is not shown.
    // Positions shift as columns are toggled, so tests look them up instead of fixing them.
    int PositionOf(int captionId) const
    {
        const auto& columns = m_dialog->Columns();
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].captionId == captionId)
                return static_cast<int>(i);
        return -1;
    }

    // Clicks a point of the list (client coordinates of its rows) and waits.
    void ClickRow(int row, bool addToSelection = false)
    {
        // The row number is the list's own and not the place on screen, so the rectangle is looked
        // up through the item. Raising the dialog matters because simulated clicks land on
        // whatever window lies under the pointer.
        wxDataViewListCtrl* list = m_dialog->List();
        const wxRect rect = list->GetItemRect(list->RowToItem(row), list->GetColumn(0));
        m_dialog->Raise();
        // Control is held from before the click until after it, so that the click extends the
        // selection instead of replacing it; the release keeps the key from affecting later input.
        if (addToSelection)
            m_mouse.KeyDown(WXK_CONTROL);
        m_mouse.MouseMove(list->GetMainWindow()->ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2)));
        PumpFor(100ms);
        m_mouse.MouseClick();
        if (addToSelection)
            m_mouse.KeyUp(WXK_CONTROL);
        PumpFor(200ms);
    }
    void ClickHeader(int position)
    {
        // The header lies above the first row, across the same columns.
        wxDataViewListCtrl* list = m_dialog->List();
        const wxRect cell = list->GetItemRect(list->RowToItem(0), list->GetColumn(static_cast<unsigned>(position)));
        m_dialog->Raise();
        // Half the row's y falls in the space above it: a row starting at y 24 is clicked at y 12.
        // The 20 pixels keep the pointer off the column's left edge.
        m_mouse.MouseMove(list->GetMainWindow()->ClientToScreen(wxPoint(cell.x + 20, cell.y / 2)));
        PumpFor(100ms);
        m_mouse.MouseClick();
        PumpFor(300ms);
    }
    void ClickButton(int id)
    {
        wxWindow* button = m_dialog->FindWindow(id);
        m_dialog->Raise();
        m_mouse.MouseMove(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
        PumpFor(100ms);
        m_mouse.MouseClick();
        PumpFor(300ms);
    }

    // Members are destroyed in reverse order, so the folder is removed after the history that was
    // opened on it.
    TempDir m_dir;
    ProductionSettings m_settings;
    std::unique_ptr<ProductionHistory> m_history;
    // Not a smart pointer, because wxWidgets deletes its windows itself; the fixture ends the
    // dialog through Close.
    ProductionHistoryDialog* m_dialog = nullptr;
    wxUIActionSimulator m_mouse;
};

TEST_F(HistoryDialogTest, ListsTheProductionsAndSortsByAClickedHeader)
{
    EXPECT_EQ(Names(), (std::vector<wxString>{"alpha", "beta"})) << "sorted by name at first";
    const int size = PositionOf(3095);
    ASSERT_GE(size, 0);
    // The first click on a new column sorts upwards, 1,000 before 5,000,000, and the second click
    // on the same column reverses that. The column's position must end up both in the settings and
    // in the history object.
    ClickHeader(size);
    EXPECT_EQ(Names(), (std::vector<wxString>{"beta", "alpha"})) << "by size, ascending";
    EXPECT_TRUE(m_dialog->List()->GetColumn(static_cast<unsigned>(size))->IsSortOrderAscending());
    ClickHeader(size);
    EXPECT_EQ(Names(), (std::vector<wxString>{"alpha", "beta"})) << "by size, descending";
    EXPECT_EQ(m_settings.general.option56, size);
    EXPECT_EQ(m_history->sortColumn, size);
}

TEST_F(HistoryDialogTest, FiltersByOutputName)
{
    wxComboBox* filter = m_dialog->NameFilter();
    EXPECT_EQ(filter->GetStringSelection(), LoadResourceString(IDS_ALL_PRODUCTIONS));
    // Select works on the control that has the focus, so the filter needs it first.
    filter->SetFocus();
    PumpFor(100ms);
    m_mouse.Select("beta");
    PumpFor(300ms);
    EXPECT_EQ(Names(), std::vector<wxString>{"beta"});
}

TEST_F(HistoryDialogTest, ComparesTwoProductionsWithTheirDifferencesInBold)
{
    ClickRow(0);
    ClickRow(1, true);
    ASSERT_EQ(m_dialog->List()->GetSelectedItemsCount(), 2);
    EXPECT_TRUE(m_dialog->FindWindow(IDC_HISTORY_COMPARE)->IsEnabled());
    wxString left;
    std::vector<bool> boldSize, boldFile;
    // The hook receives the compare dialog and must be set before the button is clicked. It reads
    // the texts and styles while the dialog exists and keeps the results in locals, which are
    // checked afterwards.
    m_dialog->showCompare = [&](ProductionCompareDialog& dialog) {
        left = dialog.LeftText()->GetValue();
        for (wxTextCtrl* side : {dialog.LeftText(), dialog.RightText()}) {
            const wxString text = side->GetValue();
            const auto boldAfter = [&](const wxString& label) {
                wxTextAttr style;
                // Looks at the value and not at its label: find plus length is the first character
                // after the label, and one more skips the separator. A label at 10 that is 5 long
                // gives position 16.
                side->GetStyle(static_cast<long>(text.find(label) + label.length() + 1), style);
                return style.GetFontWeight() == wxFONTWEIGHT_BOLD;
            };
            boldSize.push_back(boldAfter(LoadResourceString(IDS_HISTORY_SIZE)));
            boldFile.push_back(boldAfter(LoadResourceString(IDS_HISTORY_FILE)));
        }
    };
    ClickButton(IDC_HISTORY_COMPARE);
    // An empty text here means that the hook never ran, in which case the style checks below would
    // have nothing to compare.
    ASSERT_FALSE(left.empty()) << "the comparison was shown";
    EXPECT_EQ(boldSize, (std::vector<bool>{true, true}));  // 4.8 MB against 1000 bytes
    EXPECT_EQ(boldFile, (std::vector<bool>{false, false})); // both out.mp4
}

TEST_F(HistoryDialogTest, DeletesTheSelectedProductionWithItsFolderOnly)
{
    ClickRow(1); // beta
    ASSERT_EQ(m_dialog->List()->GetSelectedItemsCount(), 1);
    // Queued before the key is pressed, since the question comes up while the key is being
    // handled. The click on the row has also given the list the focus that the Delete key needs.
    m_prompt.QueueAnswer(AnswerYes);
    m_mouse.Char(WXK_DELETE);
    PumpFor(300ms);
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions()[0].text, LoadResourceString(IDS_DELETE_PRODUCTIONS));
    EXPECT_EQ(Names(), std::vector<wxString>{"alpha"});
    EXPECT_FALSE(fs::exists(m_dir / "beta"));
    EXPECT_TRUE(fs::exists(m_dir / "alpha" / "out.mp4"));
    EXPECT_EQ(m_history->Records().size(), 1u);
    EXPECT_EQ(m_dialog->Details()->GetValue(), LoadResourceString(IDS_SELECT_A_PRODUCTION));
}

// Goes through both refusals and one acceptance. The cases treat type 13 as audio only and type 12
// as another kind of output.
TEST_F(HistoryDialogTest, TakesSettingsOverOnlyWhereTheCallerAcceptsTheirKind)
{
    struct Case {
        bool acceptsAudioOnly, acceptsOthers;
        uint32_t recordedType;
        int refusalId; // 0: taken over
    };
    const Case cases[] = {{true, false, 12, IDS_ONLY_AUDIO_ACCEPTED},
                          {false, true, 13, IDS_AUDIO_ONLY_REFUSED},
                          {true, true, 13, 0}};
    for (const Case& c : cases) {
        // Works on a copy of the record, then makes it the only one in the history, so row 0 is
        // sure to carry the type of this case.
        ProductionRecord record = m_history->GetRecord(0);
        record.settings.output.format.outputType = c.recordedType;
        m_history->ClearRecords();
        m_history->AppendRecord(record);
        // Zero differs from both recorded types, so the check after the call can tell an untouched
        // setting from one taken over.
        m_settings.output.format.outputType = 0;
        auto* dialog = new ProductionHistoryDialog(nullptr, m_settings, *m_history, wxString());
        dialog->acceptsAudioOnly = c.acceptsAudioOnly;
        dialog->acceptsOtherOutputs = c.acceptsOthers;
        dialog->List()->SelectRow(0);
        m_prompt.QueueAnswer(AnswerYes);
        // A refusal needs a second answer, for the message that follows the take-over question,
        // and leaves the dialog open, so a direct call will do. Acceptance ends a modal dialog, so
        // the call is deferred until ShowModal runs its loop; made earlier, there would be no
        // modal loop to end.
        if (c.refusalId) {
            m_prompt.QueueAnswer(AnswerOk);
            dialog->OnApplySettings();
        } else { // taking over closes the dialog as OK does
            dialog->CallAfter([dialog] { dialog->OnApplySettings(); });
            EXPECT_EQ(dialog->ShowModal(), wxID_OK);
        }
        // The last question tells the cases apart: the refusal text where one is expected,
        // otherwise the take-over question itself.
        EXPECT_EQ(m_prompt.Questions().back().text, LoadResourceString(c.refusalId ? c.refusalId : IDS_TAKE_OVER_SETTINGS))
            << c.recordedType;
        EXPECT_EQ(dialog->SettingsApplied(), c.refusalId == 0);
        EXPECT_EQ(m_settings.output.format.outputType, c.refusalId ? 0u : c.recordedType) << "nothing changes on refusal";
        Close(dialog);
    }
}

TEST_F(HistoryDialogTest, KeepsTheChosenColumnsInTheSettings)
{
    const size_t shown = m_dialog->Columns().size();
    m_dialog->ToggleColumn(7); // frame size: not shown by default
    EXPECT_EQ(m_dialog->Columns().size(), shown + 1);
    EXPECT_EQ(m_dialog->List()->GetColumnCount(), shown + 1);
    // The chosen columns are stored as raw 32-bit ids, four bytes for each column, so six columns
    // take 24 bytes.
    EXPECT_EQ(m_settings.general.blockA.size(), (shown + 1) * sizeof(int32_t));
    m_dialog->ToggleColumn(1);
    EXPECT_EQ(m_dialog->Columns().front().captionId, 3096);

    // A block too short for one id gives a list without columns.
    m_settings.general.blockA = {1, 2};
    m_settings.general.blockB.clear();
    // A new dialog is needed because the stored columns are read when it is built; two bytes hold
    // no complete four-byte id.
    auto* bare = new ProductionHistoryDialog(nullptr, m_settings, *m_history, wxString());
    EXPECT_EQ(bare->List()->GetColumnCount(), 0u);
    Close(bare);
}

} // namespace
