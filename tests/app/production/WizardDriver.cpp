/*
 * Turns test steps into simulated mouse and key input on the real windows, then pumps the event
 * loop for a short time so that each step is handled before the next. WithModal is the base: a
 * timer finds the modal dialog that a trigger opens and runs the test's action inside that
 * dialog's own loop. WithWizard uses it with the Produce menu as the trigger, and the page helpers
 * then work on the wizard's active page through Click, Type and the arrow keys. Input goes to
 * whatever is under the pointer or has the focus, so windows are raised or focused first. The
 * static helpers at the end compare the page's list of outputs with the files on disk.
 */
#include "tests/app/production/WizardDriver.h"

#include <algorithm>

#include <wx/listbox.h>

#include "document/output/OutputFileNames.h"

#include "ui/wizards/productionwizard/ProductionPage244.h"
#include "ui/wizards/productionwizard/ProductionPage34014.h"

#include <wx/button.h>
#include <wx/timer.h>

using namespace std::chrono_literals;

// The trigger may not return until the dialog closes, so act cannot simply follow it. The timer
// keeps firing inside the dialog's modal loop and calls act from there. The result is false when
// no matching dialog came up in time.
bool WizardDriver::WithModal(const std::function<bool(wxDialog*)>& match, const std::function<void()>& trigger,
                             const std::function<void(wxDialog&)>& act)
{
    bool acted = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* shown = nullptr;
        // No break here: when several dialogs match, the last one in the list is taken.
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal() && match(dialog))
                shown = dialog;
        if (!shown)
            return;
        // Stopped before anything below pumps events, or the timer would fire again in those
        // nested loops and run act a second time on the same dialog.
        timer.Stop();
        RunLoopUntil([&] { return shown->IsShownOnScreen(); });
        PumpFor(150ms);
        act(*shown);
        acted = true;
        // A dialog left open would keep its modal loop running, and a trigger waiting on it would
        // never return.
        if (shown->IsModal())
            shown->EndModal(wxID_CANCEL);
    });
    timer.Start(100);
    trigger();
    // The dialog's run may start only once the trigger's events are handled.
    RunLoopUntil([&] { return acted; });
    // Needed when no dialog matched: the handler refers to this function's arguments and must not
    // fire any more.
    timer.Stop();
    return acted;
}

bool WizardDriver::WithWizard(MainFrame& frame, int row, const std::function<void(ProductionWizard&)>& act)
{
    return WithModal([](wxDialog* dialog) { return dynamic_cast<ProductionWizard*>(dialog) != nullptr; },
                     [&] { ChooseProduceMenuRow(frame, row); },
                     [&](wxDialog& wizard) { act(static_cast<ProductionWizard&>(wizard)); });
}

void WizardDriver::ChooseProduceMenuRow(MainFrame& frame, int row)
{
    frame.Raise();
    frame.SetFocus();
    // A menu that opens under the pointer selects the row beneath it, and the arrow keys
    // then move on from that row: the walk starts with the pointer at the frame's bottom
    // right, where no menu opens, wherever the last click left it.
    const wxRect area = frame.GetScreenRect();
    input.MouseMove(area.GetBottomRight() - wxPoint(8, 8));
    PumpFor(200ms);
    // F10 opens the first menu; the Produce menu is the sixth, and Down moves onto its
    // first row (Up from there wraps round to the last, and goes on up).
    input.Char(WXK_F10);
    PumpFor(300ms);
    // Five steps right lead from the first menu to the sixth.
    for (int i = 0; i < 5; ++i) {
        input.Char(WXK_RIGHT);
        PumpFor(100ms);
    }
    input.Char(WXK_DOWN);
    PumpFor(100ms);
    // Row 2 is two more Downs from the first row. Row -2 is two Ups: the first wraps to the last
    // row, the second reaches the one above it.
    for (int i = 0; i < (row < 0 ? -row : row); ++i) {
        input.Char(row < 0 ? WXK_UP : WXK_DOWN);
        PumpFor(100ms);
    }
    input.Char(WXK_RETURN);
}

// A failed ASSERT leaves only this function, so the caller goes on with its next step after the
// failure is recorded.
void WizardDriver::Click(wxWindow* window)
{
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->IsShownOnScreen()) << window->GetLabel();
    wxGetTopLevelParent(window)->Raise();
    const wxRect rect = window->GetScreenRect();
    // Check boxes and radios take the click on their box, at the left.
    const bool boxed = dynamic_cast<wxCheckBox*>(window) || dynamic_cast<wxRadioButton*>(window);
    // A check box at (100, 50) with height 20 is clicked at (108, 60). Other windows are clicked
    // at their centre, which on a wide check box could miss both box and label.
    input.MouseMove(boxed ? wxPoint(rect.x + 8, rect.y + rect.height / 2) : rect.GetPosition() + rect.GetSize() / 2);
    PumpFor(60ms);
    input.MouseClick();
    PumpFor(150ms);
}

void WizardDriver::Type(wxWindow* field, const wxString& text)
{
    Click(field);
    input.Char('a', wxMOD_CONTROL);
    PumpFor(30ms);
    input.Text(text.utf8_string().c_str());
    PumpFor(100ms);
}

// Home makes row count from the top whatever was selected before, so row 0 needs no Down. Focus is
// set without a click, which would itself select a row.
void WizardDriver::Choose(wxWindow* list, int row)
{
    list->SetFocus();
    PumpFor(50ms);
    input.Char(WXK_HOME);
    PumpFor(50ms);
    for (int i = 0; i < row; ++i) {
        input.Char(WXK_DOWN);
        PumpFor(50ms);
    }
    PumpFor(100ms);
}

void WizardDriver::StartFromRow(ProductionWizard& wizard, int row, bool next)
{
    auto* start = dynamic_cast<ProductionPage34014*>(wizard.ActivePage());
    ASSERT_TRUE(start) << "the wizard opens on its start page";
    // The focus click lands on the first row: the rows further down open windows.
    wizard.Raise();
    const wxRect list = start->Rows()->GetScreenRect();
    input.MouseMove(wxPoint(list.x + 30, list.y + 16));
    PumpFor(60ms);
    input.MouseClick();
    PumpFor(150ms);
    input.Char(WXK_HOME);
    PumpFor(60ms);
    for (int i = 0; i < row; ++i) {
        input.Char(WXK_DOWN);
        PumpFor(60ms);
    }
    // Confirms that every key arrived before Next is pressed, since a lost one would lead the
    // wizard down another road.
    ASSERT_EQ(start->Rows()->GetSelection(), row);
    if (next)
        ClickNext(wizard);
}

void WizardDriver::StartOnProjectSettings(ProductionWizard& wizard)
{
    auto* start = dynamic_cast<ProductionPage34014*>(wizard.ActivePage());
    ASSERT_TRUE(start);
    StartFromRow(wizard, start->ProjectRow());
}

void WizardDriver::FinishOnOutputFilePage(ProductionWizard& wizard, const wxString& name, const wxString& folder,
                                          bool subFolder)
{
    // The cast below is unchecked and relies on this page id.
    ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::OutputFile);
    NameOutput(static_cast<ProductionPage244&>(*wizard.ActivePage()), name, folder, subFolder);
    ClickFinish(wizard);
    EXPECT_FALSE(wizard.IsModal()) << "Finish produced and closed the wizard";
}

void WizardDriver::NameOutput(ProductionPage244& page, const wxString& name, const wxString& folder, bool subFolder)
{
    Type(page.NameField(), name);
    Type(page.FolderField(), folder);
    // A click toggles the box, so it is made only when the state differs from the one asked for.
    if (page.SubFolderBox()->GetValue() != subFolder)
        Click(page.SubFolderBox());
    AskForResultsPage(page, false);
}

void WizardDriver::AskForResultsPage(ProductionPage244& page, bool ask)
{
    // A hidden box is left alone, because Click fails on a window that is not on screen.
    if (page.ShowReportBox()->IsShown() && page.ShowReportBox()->GetValue() != ask)
        Click(page.ShowReportBox());
}

std::vector<std::string> WizardDriver::ListedFiles(const ProductionPage244& page, const wxString& extension)
{
    std::vector<std::string> files;
    for (const wxString& line : wxSplit(page.FileList()->GetValue(), '\n')) {
        // The file lines are indented under the list's headings.
        if (!line.StartsWith(OutputNames::kReportLinePrefix))
            continue;
        // Removes the indent, so that names compare equal to the relative paths from FilesUnder.
        const wxString name = line.Strip(wxString::both);
        if (name.EndsWith(extension))
            files.push_back(name.utf8_string());
    }
    return files;
}

std::vector<std::string> WizardDriver::FilesUnder(const std::filesystem::path& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder).generic_string());
    // Directory iteration has no set order, so sorting is what makes the result comparable.
    std::sort(files.begin(), files.end());
    return files;
}

// Only listed is sorted here. The caller must pass files already sorted, as FilesUnder returns
// them, or both comparisons fail.
void WizardDriver::ExpectListedAsWritten(std::vector<std::string> listed, const std::filesystem::path& folder,
                                         const std::vector<std::string>& files, const std::vector<wxString>& questions,
                                         const std::string& older)
{
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, files) << "the page's list of outputs";
    EXPECT_EQ(FilesUnder(folder), files) << "the files produced";
    EXPECT_TRUE(std::any_of(questions.begin(), questions.end(),
                            [&](const wxString& q) { return q.Contains(wxString::FromUTF8(older)); }))
        << "the older " << older << " is asked about before it is replaced";
}

void WizardDriver::StartOnGoals(ProductionWizard& wizard)
{
    auto* start = dynamic_cast<ProductionPage34014*>(wizard.ActivePage());
    ASSERT_TRUE(start);
    StartFromRow(wizard, start->GoalRow());
}
