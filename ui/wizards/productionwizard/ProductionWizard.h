#pragma once
// The production wizard: the sheet through which the user configures a production
// and starts it. It holds what every page shares: the timeline, the settings record
// the pages edit (the project's, or a preset's while one is used), the export job,
// the preset list, the add-in manager, the files of the production and the history.
// Finish on a page that only commits produces through ProduceAndRecord; the output
// file page runs its own production.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/string.h>

#include "document/output/OutputFileSet.h"
#include "document/settings/ProductionSettings.h"
#include "production/history/ProductionHistory.h"
#include "ui/wizards/WizardSheetBase.h"
#include "ui/wizards/core/ProductionPageFlow.h"
#include "ui/wizards/core/WizardSummaryWriters.h"

class AddInManager;
class PresetList;
class ProductionSession;
class ProductionExportJob;
class TimelineMarker;
class TimelineModel;
class wxButton;

class ProductionWizard : public WizardSheetBase {
public:
    // How the program runs a production the wizard starts: the session's back ends
    // and progress view over a parent window (what prepare returns lives until the
    // run has ended), and the view of what was produced.
    struct RunHooks {
        std::function<std::shared_ptr<void>(wxWindow* parent, ProductionSession& session)> prepare;
        ProductionHistory::ShowResult showResult;
        // Produces the project straight away with its own settings, the progress shown
        // over parent; true when something was produced. None: the start page offers
        // no direct production.
        std::function<bool(wxWindow* parent)> produceDirectly;
        // Shows the project's picture at a time in the main window's preview; none: the
        // chapter page moves no preview.
        std::function<void(int64_t time)> seekPreview;
    };

    ProductionWizard(wxWindow* parent, const wxString& caption);
    ~ProductionWizard() override;

    void Attach(TimelineModel* timeline);
    std::shared_ptr<AddInManager> GetAddInManager() const { return addInManager; }

    // Runs the sheet from startTemplate (its first page for 0). After Cancel while a
    // preset was in use, the preset's record gets back what it held when it was chosen.
    int Run(int startTemplate = 0);

    // ----- What the pages share -----
    TimelineModel* model = nullptr;
    ProductionSettings* settings = nullptr;
    ProductionSettings* callerSettings = nullptr;
    ProductionSettings presetCopy;
    ProductionExportJob* exportJob = nullptr;
    PresetList* presetList = nullptr;
    std::unique_ptr<ProductionHistory> history;
    std::shared_ptr<AddInManager> addInManager;
    int savedStillImageMode = 1;
    int savedShowReport = 1;
    OutputFileSet outputFiles;
    // The files the last production of RunProduction listed, with their folders.
    std::vector<wxString> producedFiles;
    bool presetEditMode = false;
    bool formatPagesFinish = false;
    bool presetInUse = false;
    wxString presetSummary;
    bool hasMarkedObjects = false;
    bool hasAnnotations = false;
    int produceOption = 0;
    bool formatPagesFirst = false;
    bool cascadeWindow = false;
    wxString outputName;
    // The picture the last pages draw in their corner; none when it did not load.
    wxBitmap headerImage;
    // The first line of the table of contents when no marker of the project opens it;
    // owned by the export job's renderer copy (StartMarker.h).
    TimelineMarker* startMarker = nullptr;
    // The project's own media files, which no output may be written over.
    std::vector<wxString> mediaFiles;
    RunHooks hooks;

    // ----- Services of the sheet -----
    // The header picture's file in the shipped data folder.
    static inline const wxString HeaderImageFile = wxT("wizard/header.png");
    // Loads the header picture from path; a file that does not load leaves none.
    void LoadHeaderImage(const wxString& path);
    // Ends the use of a preset's record: the pages edit the caller's record again.
    void EndPresetUse();
    // Makes the history when there is none (it starts loading in the background).
    void EnsureHistory();
    void ShowHistoryButton();
    void HideHistoryButton();
    bool IsHistoryButtonShown() const;
    void ShowHistoryMenu();
    // The history dialog over the settings; a page that shows the taken-over settings
    // becomes the active one.
    void OnProductionHistory();
    // The project content some outputs leave out, for the pages' questions.
    wxString DescribeOmittedContent() const;
    // Runs the production add-ins of kinds (bits 1 and 2) over the current settings.
    bool RunAddIns(int kinds);
    // Commits the active page and produces through the history; true after a
    // production (or, without an export job, after the commit alone).
    bool OnFinish();
    // The output file page's own production into path, with the sheet's output files;
    // the finished session when the outputs were made, none otherwise. A failed render
    // is reported here. The session keeps what it made and the add-in manager, but no
    // longer the progress view nor the manager's callbacks.
    std::unique_ptr<ProductionSession> RunProduction(const wxString& path);

    // What the page rules read.
    WizardPagesPresent PagesPresent() const;
    WizardFlowState FlowState() const;

    wxButton* HistoryButton() const { return m_historyButton; }
    WizardSummaryWriters& SummaryWritersOfSheet() { return m_summaryWriters; }

protected:
    bool OnSheetFinish(WizardSheetPage& page) override;
    bool HandleSheetKey(const wxKeyEvent& event) override;

private:
    wxButton* m_historyButton;
    WizardSummaryWriters m_summaryWriters;
};
