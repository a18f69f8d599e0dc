#pragma once
// The set-up wizard: six pages over a working copy of the settings that pack one
// media file, what belongs with it and optionally a player into a package file.
// Finish builds the package first and closes only when that worked; Cancel drops the
// working copy with everything the pages changed.
#include <functional>
#include <map>

#include <wx/wizard.h>

#include "document/settings/ProductionSettings.h"
#include "ui/wizards/setup/SetupPackageEngine.h"

class SetupWizardPage;
class SetupSourcePage;
class SetupFinishPage;
class SetupPlayerPage;
class SetupExtraFilesPage;
class SetupRelatedPage;

class SetupWizard : public wxWizard {
public:
    // dataFolder holds the shipped files a package may take.
    SetupWizard(wxWindow* parent, ProductionSettings& workingCopy, SetupPackageEngineFactory createEngine,
                const wxString& dataFolder);

    // Runs modally from the first page; true after Finish.
    bool Run();

    wxWizardPage* PageOf(int templateId) const;
    ProductionSettings& WorkingCopy() { return m_copy; }
    const SetupPackageEngineFactory& EngineFactory() const { return m_createEngine; }
    const wxString& DataFolder() const { return m_dataFolder; }

    SetupSourcePage& SourcePage() const { return *m_source; }
    SetupFinishPage& FinishPage() const { return *m_finish; }
    SetupPlayerPage& PlayerPage() const { return *m_player; }
    SetupPlayerPage& PlayerExtraPage() const { return *m_playerExtra; }
    SetupExtraFilesPage& ExtraFilesPage() const { return *m_extraFiles; }
    SetupRelatedPage& RelatedPage() const { return *m_related; }

private:
    void OnBeforePageChanged(wxWizardEvent& event);
    void OnPageChanged(wxWizardEvent& event);
    void OnCancel(wxWizardEvent& event);
    void OnHelp(wxWizardEvent& event);

    ProductionSettings& m_copy;
    SetupPackageEngineFactory m_createEngine;
    wxString m_dataFolder;
    SetupSourcePage* m_source;
    SetupFinishPage* m_finish;
    SetupPlayerPage* m_player;
    SetupPlayerPage* m_playerExtra;
    SetupExtraFilesPage* m_extraFiles;
    SetupRelatedPage* m_related;
    std::map<int, SetupWizardPage*> m_pages;
};

// Runs the wizard over copies of settings until a run ends without Finish or without
// run-again. After each Finish settings takes the copy and applied is told.
void RunSetupWizard(wxWindow* parent, ProductionSettings& settings, const SetupPackageEngineFactory& createEngine,
                    const wxString& dataFolder, const std::function<void(const ProductionSettings&)>& applied);
