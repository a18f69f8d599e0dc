/*
 * Renders the open project under an unused name with settings made for this one run.
 * RunDirectProduction builds the settings, searches for a number whose files are all free, then
 * runs the publishing add-ins, writes the marker list and runs the session, in that order. The
 * output file set filled during the search is handed on to the session. A result of 0 can come
 * from the search, the add-ins or the session itself.
 */
#include "production/session/DirectProduction.h"

#include "document/output/ChapterOutputs.h"
#include "document/output/FileNameText.h"
#include "document/output/MarkerListExport.h"
#include "document/output/OutputFileSet.h"
#include "document/output/OutputNaming.h"
#include "document/output/OutputTypeTable.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "production/finishing/FinishingIds.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionFiles.h"
#include "production/session/ProductionSession.h"
#include "resources/AskUser.h"

namespace {

constexpr const char* kMarkerListExtension = "markers.xml";
constexpr uint32_t kDirectOutputType = 0;

// Markers count when the range is unset or one of them lies inside it.
bool HasMarkersToList(const TimelineModel& model, int64_t rangeStart, int64_t rangeEnd)
{
    const int count = model.GetMarkerCount();
    if (count == 0)
        return false;
    // One missing end is enough to make the range unset.
    if (rangeStart == -1 || rangeEnd == -1)
        return true;
    for (int i = count - 1; i >= 0; --i) {
        const int64_t time = model.GetMarkerAt(i)->GetTime();
        // Both ends belong to the range: from 10 to 20, a marker at 20 counts.
        if (rangeStart <= time && time <= rangeEnd)
            return true;
    }
    return false;
}

} // namespace

// Starts from default settings and takes over only the size, range, value list and folder of
// source. The two must be different objects, as settings is reset before source is read.
void MakeDirectProductionSettings(const ProductionSettings& source, ProductionSettings* settings)
{
    *settings = ProductionSettings();
    settings->output.format.outputType = kDirectOutputType;
    settings->tailOptions.productionGoal = 5;
    settings->output.format.customWidth = static_cast<int>(source.dimensions.width);
    settings->output.format.customHeight = static_cast<int>(source.dimensions.height);
    settings->general.rangeStart = source.general.rangeStart;
    settings->general.rangeEnd = source.general.rangeEnd;
    const auto& properties = source.output.format.valueList.Entries();
    auto& ownProperties = settings->output.format.valueList.Entries();
    ownProperties.insert(ownProperties.end(), properties.begin(), properties.end());
    settings->outputList.outputListOption1487 = 0;
    settings->outputList.companionRequested = 0;
    // A project without a working folder produces into the default output folder.
    const wxString& folder =
        source.general.workFolder.empty() ? OutputSettings::DefaultOutputFolder() : source.general.workFolder;
    settings->general.workFolder = folder;
    settings->output.format.outputFolder = NormalizePath(WithTrailingSeparator(folder));
}

int RunDirectProduction(const wxString& name, const ProductionSettings& source, TimelineModel* model,
                        ProductionExportJob* job, const DirectProductionRun& run, wxString* path)
{
    ProductionSettings settings;
    MakeDirectProductionSettings(source, &settings);
    const wxString folder = settings.output.format.outputFolder;
    const wxString basePath = folder + name + "." + OutputExtension(kDirectOutputType);
    const bool withMarkers = model && HasMarkersToList(*model, settings.general.rangeStart, settings.general.rangeEnd);

    // The first number under which neither the outputs nor the marker list exist: an
    // earlier production's files are never replaced.
    OutputFileSet set;
    wxString outputPath, markerPath;
    // Ends at the first free name, when outputPath is no longer empty; set then describes that
    // candidate, the last one prepared.
    for (int n = 0; n < kDirectProductionNameLimit && outputPath.empty(); ++n) {
        const wxString candidate = MakeNumberedName(basePath, n, true);
        const wxString candidateMarkers = withMarkers ? SetFileExtension(candidate, kMarkerListExtension) : wxString();
        PrepareOutputFileSet(candidate, &settings, job, &set);
        if (set.ConfirmOverwrite(true) == 0 && (!withMarkers || !FileExists(candidateMarkers))) {
            outputPath = candidate;
            markerPath = candidateMarkers;
        }
    }
    if (outputPath.empty()) {
        AskUser(PromptOk | PromptIconError, IDS_DIRECT_NO_FREE_NAME, basePath);
        return 0;
    }
    // Added before the session is given the set, so the list counts among the production's files.
    if (withMarkers)
        set.AddOutputFile(GetFileNameOfPath(markerPath));
    // Filled before anything runs, so the caller gets the path even when an add-in or the run then
    // gives 0.
    if (path)
        *path = outputPath;

    // Declared after the settings and the set it is given pointers to, so it is destroyed before
    // them.
    ProductionSession session(outputPath, model, job, &settings, &set);
    session.progressDialog = run.progress;
    session.backEnds = run.backEnds;
    session.runModal = run.runModal;
    // The manager lives as long as the session holds it; problems loading an add-in
    // are told per file and stop nothing unless a kind-4 add-in fails.
    auto addIns = std::make_shared<AddInManager>(nullptr, run.addInFolders);
    session.SetAddInManager(addIns.get(), addIns, true);
    addIns->LoadAddIns();
    // Comes before the marker list is written, so an add-in that fails leaves no list behind.
    if (addIns->HasKind(AddInManager::KindPublishing) && session.LoadAndRunAddIns(AddInManager::KindPublishing) != S_OK)
        return 0;
    if (withMarkers)
        ExportMarkerList(*model, markerPath, settings.general.rangeStart, settings.general.rangeEnd);
    const int result = session.Run(false);
    // Left in place, the list would stand without its production and make this name count as taken
    // next time.
    if (result == 0 && withMarkers)
        DeleteFileIfExists(markerPath);
    return result;
}
