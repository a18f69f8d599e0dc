#pragma once
// Producing the open project straight away, without the production wizard: a plain
// render of the whole project (output type 0) into the working folder, under the first
// numbered name whose files do not exist yet, with the project's marker list beside
// it when markers lie in the production range. Installed add-ins of kind 4 run first.
#include <functional>

#include <wx/string.h>

#include "production/addins/AddInManager.h"

class ProductionBackEnds;
class ProductionExportJob;
class ProductionSettings;
class ProgressTaskList;
class TimelineModel;

struct DirectProductionRun {
    ProgressTaskList* progress = nullptr;             // runs the entries; required
    ProductionBackEnds* backEnds = nullptr;           // none needed for type 0
    std::function<void(ProgressTaskList&)> runModal; // shows the list; none: without a window
    // Where the add-ins that hand outputs on (kind 4) are found; they run before the
    // production, and one that fails stops it.
    AddInManager::Folders addInFolders = AddInManager::DefaultFolders();
};

// The numbers tried for a free output name before giving up.
inline constexpr int kDirectProductionNameLimit = 10000;

// name: the output file name without extension; source: the project's settings. The
// session's run result, 0 when nothing was produced (also when no free name was found,
// after telling the user). path (when given) receives the output path used.
int RunDirectProduction(const wxString& name, const ProductionSettings& source, TimelineModel* model,
                        ProductionExportJob* job, const DirectProductionRun& run, wxString* path = nullptr);

// The settings of a direct production made from the project's settings.
void MakeDirectProductionSettings(const ProductionSettings& source, ProductionSettings* settings);
