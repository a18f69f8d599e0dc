/*
 * Sets up where a production run writes. The constructor splits the output path, derives the
 * effective path without creating folders, and then initialises the file set from the result, so
 * those steps must keep their order. ComputeOutputPaths can be called again with create set to
 * make the sub-folder.
 */
#include "production/session/ProductionSession.h"

#include "document/output/OutputNaming.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "production/addins/AddInHostCallbacks.h"
#include "production/addins/AddInManager.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/SessionRoles.h"

ProductionSession::ProductionSession(const wxString& outputPath_, TimelineModel* model_, ProductionExportJob* exportJob_,
                                     ProductionSettings* settings_, const OutputFileSet* sourceFileSet)
    : outputPath(outputPath_), model(model_), exportJob(exportJob_), settings(settings_)
{
    SplitFolderAndName(outputPath, &outputFolder, &outputFileName);
    ComputeOutputPaths(false);
    // A given file set is copied, so Init works on the session's own and leaves the caller's
    // alone.
    fileSet = sourceFileSet ? std::make_unique<OutputFileSet>(*sourceFileSet) : std::make_unique<OutputFileSet>();
    fileSet->Init(effectiveOutputPath, outputFolder, nullptr, settings, nullptr);
}

// Defined here because the unique_ptr to AddInHostCallbacks needs the complete type, which the
// header only forward-declares.
ProductionSession::~ProductionSession() = default;

void ProductionSession::ComputeOutputPaths(bool create)
{
    SplitOutputPath(outputPath, &outputTitle, &subfolderName, settings);
    effectiveOutputPath = outputPath;
    if (!settings)
        return;
    const wxString ownFolder = WithTrailingSeparator(OutputFolderOf(*settings));
    // Comes before the sub-folder switch is tested: a listing needs its folder even when the
    // output itself stays at outputPath.
    if (create && ListingOn(*settings) && !subfolderName.empty())
        CreateFolderPath(ownFolder + subfolderName);
    if (!SubFolderSwitchOn(*settings))
        return;
    if (ListingOn(*settings)) {
        effectiveOutputPath = ownFolder + WithTrailingSeparator(subfolderName) + outputFileName;
    } else {
        // With folder /out/, sub-folder demo and file a.mp4 this gives /out/demo/a.mp4.
        effectiveOutputPath = outputFolder + WithTrailingSeparator(subfolderName) + outputFileName;
        if (create && !FolderExists(outputFolder + subfolderName))
            CreateFolderPath(outputFolder + subfolderName);
    }
}

ExportJob* ProductionSession::GetExportJob() { return exportJob; }

bool ProductionSession::TimelineHasAudio() const { return model && model->HasAudio(); }

wxString ProductionSession::MakeTemporaryPath()
{
    return tempPath; // the run's one intermediate name, made by Run
}
