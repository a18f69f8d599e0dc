/*
 * Takes a file-list batch from its presets to the finished report. The settings are copied out of
 * the presets first, then the files are measured, which also marks those with nothing to produce.
 * Only if some length remains does the progress dialog open and its worker run the production. The
 * report text is filled by the worker and shown after the dialog has closed.
 */
#include "app/commands/FileListBatchRun.h"

#include <algorithm>
#include <vector>

#include <wx/weakref.h>

#include "app/commands/FileListProduction.h"
#include "document/assets/PresetList.h"
#include "document/settings/ProductionSettings.h"
#include "platform/prompt/UserPrompt.h"
#include "production/addins/AddInManager.h"
#include "platform/thread/UiDispatcher.h"
#include "resources/StringTable.h"
#include "ui/toolkit/dialogs/ExportProgressDialog.h"
#include "ui/wizards/filelist/BatchReportDialog.h"
#include "ui/wizards/filelist/FileListBatch.h"

namespace {

constexpr int kStrBatchTitle = 502, kStrNothingInFile = 933, kStrAddInsRun = 1633;

// Each file's preset settings, taken on the UI thread before the run; a file whose
// preset is gone gets the settings of a new preset.
std::vector<ProductionSettings> SettingsPerFile(const FileListBatch& batch, PresetList& presets,
                                                const wxString& workFolder)
{
    std::vector<ProductionSettings> settings(batch.GetFileCount());
    for (int index = 0; index < batch.GetFileCount(); ++index) {
        if (const PresetEntry* preset = presets.FindByName(batch.PresetNameOf(index)))
            settings[index] = preset->Settings();
        // Set for every file, with or without a preset, so a work folder saved in a preset never
        // applies here.
        settings[index].general.workFolder = workFolder;
    }
    return settings;
}

} // namespace

bool RunFileListBatch(wxWindow* parent, FileListBatch& batch, PresetList& presets, const wxString& workFolder,
                      const FileListRunRequest& request)
{
    const std::vector<ProductionSettings> settings = SettingsPerFile(batch, presets, workFolder);
    // The production's callback refers to the settings vector, which must therefore outlive it and
    // stay unchanged during the run.
    FileListProduction production(batch, {request.outputFolder, request.subFolderPerFile},
                                  [&settings](int index) { return settings.at(index); });
    const int64_t total = production.MeasureFiles([](const wxString& path) {
        GetUserPrompt().Ask(FormatResourceString(kStrNothingInFile, path), PromptOk | PromptIconWarning);
    });
    if (total <= 0)
        return false;
    // The add-in takes each output over as it is made: said once, however many presets ask for it.
    if (std::any_of(settings.begin(), settings.end(),
                    [](const ProductionSettings& each) { return each.general.runAddInOption != 0; }))
        GetUserPrompt().Ask(LoadResourceString(kStrAddInsRun), PromptOk | PromptIconInformation);
    // One manager serves all files of the batch.
    const auto addIns = std::make_shared<AddInManager>();

    wxString report;
    {
        ExportProgressDialog dialog(nullptr, &batch, 0, parent);
        dialog.SetTitle(LoadResourceString(kStrBatchTitle));
        ProgressTaskList& tasks = dialog.Tasks();
        wxWeakRef<ExportProgressDialog> shown(&dialog);
        // The callback comes from the worker, so the list update is posted to the UI thread. It
        // may run after the dialog has gone, hence the check of the weak reference. File index 0
        // passes 1.
        production.SetFileEnded([shown](int index) {
            GetUiDispatcher().Post([shown, index] {
                if (shown)
                    shown->FillResultList(index + 1);
            });
        });
        dialog.SetWorker([&] {
            // The same test is used twice: inside the watch it stops the file being produced, and
            // in Run it keeps the next file from starting.
            const auto stopped = [&tasks] { return tasks.IsStopRequested(); };
            const FileListProduction::Watch watch{stopped, [&tasks] { return tasks.IsHeld(); },
                                                  [&tasks](double percent) { tasks.SetCurrentPercent(percent); },
                                                  addIns};
            report = production.Run(FileListProduction::ProduceWithoutWindow(watch), stopped);
            // The worker returns 0 even when files failed; failures are told in the report.
            return 0u;
        });
        dialog.DoModal();
    }
    if (request.showReport) {
        BatchReportDialog reportDialog(parent, report, request.outputFolder);
        reportDialog.ShowModal();
    }
    // True means the batch was run, not that every file was produced.
    return true;
}
