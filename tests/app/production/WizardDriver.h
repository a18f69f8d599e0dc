#pragma once
// Drives the production wizard like a user: opens it from the main window's Produce
// menu with the keyboard, and clicks, types and chooses in its pages and the dialogs
// they open with the real mouse and keys.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/frame/MainFrame.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/ProductionWizardIds.h"

class ProductionPage244;

class WizardDriver {
public:
    // The Produce menu's items, by row.
    static constexpr int kProduceRow = 0;
    static constexpr int kProduceSelectionRow = 1;
    // Rows counted from the end are negative: -1 the last (the set-up wizard).
    static constexpr int kFileListRow = -2;
    static constexpr int kPresetManagerRow = -3;

    // Opens the Produce menu's row with F10 and the arrow keys and runs act while the
    // wizard it opens is up; the wizard is cancelled if act leaves it open. True when
    // the wizard came up.
    bool WithWizard(MainFrame& frame, int row, const std::function<void(ProductionWizard&)>& act);
    // Opens the Produce menu with F10 and the arrow keys and chooses its row (rows the
    // menu greys out are skipped over, as the keys do).
    void ChooseProduceMenuRow(MainFrame& frame, int row);
    // Runs trigger (a click that opens a modal dialog of type Dialog) and act on that
    // dialog while it is up; act ends it. A dialog of that type that is up already
    // (opener) is not the one.
    template <typename Dialog>
    bool WithDialog(const std::function<void()>& trigger, const std::function<void(Dialog&)>& act,
                    const wxDialog* opener = nullptr)
    {
        return WithModal(
            [opener](wxDialog* dialog) { return dialog != opener && dynamic_cast<Dialog*>(dialog) != nullptr; },
            trigger, [&](wxDialog& dialog) { act(static_cast<Dialog&>(dialog)); });
    }

    void Click(wxWindow* window);
    void ClickNext(ProductionWizard& wizard) { Click(wizard.NextButton()); }
    void ClickBack(ProductionWizard& wizard) { Click(wizard.BackButton()); }
    void ClickFinish(ProductionWizard& wizard) { Click(wizard.FinishButton()); }
    // Replaces the text of a field: a click, Ctrl+A and the text typed.
    void Type(wxWindow* field, const wxString& text);
    // Chooses row of a list with the keyboard (Home, then Down).
    void Choose(wxWindow* list, int row);
    // On the start page: the row chosen with the keyboard, then Next (unless next is false).
    void StartFromRow(ProductionWizard& wizard, int row, bool next = true);
    // On the start page: the project's own settings (the output type road).
    void StartOnProjectSettings(ProductionWizard& wizard);
    // On the start page: choosing by what the video is for (the goal road).
    void StartOnGoals(ProductionWizard& wizard);
    // On the output file page: the name and folder typed, the sub-folder box as asked
    // (none by default), then Finish, which produces and closes the wizard.
    void FinishOnOutputFilePage(ProductionWizard& wizard, const wxString& name, const wxString& folder,
                                bool subFolder = false);
    // On the output file page or the goal road's location page: the name and folder
    // typed, the sub-folder box as asked and the results page not asked for.
    void NameOutput(ProductionPage244& page, const wxString& name, const wxString& folder, bool subFolder = false);
    // The output file page's box that asks for the results page after the production,
    // clicked to on or off.
    void AskForResultsPage(ProductionPage244& page, bool ask);
    // The files of the page's list of outputs whose names end with extension (any
    // name for an empty one), in order.
    static std::vector<std::string> ListedFiles(const ProductionPage244& page, const wxString& extension = {});
    // Every file under folder, by its path relative to it, sorted.
    static std::vector<std::string> FilesUnder(const std::filesystem::path& folder);
    // The page listed (in any order) exactly the files under folder, which are files,
    // and the older file there before was named in one of the questions asked.
    static void ExpectListedAsWritten(std::vector<std::string> listed, const std::filesystem::path& folder,
                                      const std::vector<std::string>& files, const std::vector<wxString>& questions,
                                      const std::string& older);
    template <typename Control>
    Control* Find(wxWindow& page, int id)
    {
        return dynamic_cast<Control*>(page.FindWindow(id));
    }

    wxUIActionSimulator input;

private:
    bool WithModal(const std::function<bool(wxDialog*)>& match, const std::function<void()>& trigger,
                   const std::function<void(wxDialog&)>& act);
};
