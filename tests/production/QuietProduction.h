#pragma once
// Producing a model in a test as the command line does, without a window or a terminal:
// the whole project into one file.
#include <memory>

#include "document/settings/ProductionSettings.h"
#include "production/session/ModelProduction.h"
#include "production/session/ProductionSession.h"
#include "ui/toolkit/core/ProgressTaskList.h"

// Produces model into path with settings, over the whole project.
inline ModelProductionResult ProduceQuietly(TimelineModel* model, ProductionSettings settings, const wxString& path)
{
    settings.general.rangeStart = settings.general.rangeEnd = -1;
    return ProduceModelToFile(model, settings, path, [](ProductionExportJob& job, ProductionSession& session) {
        auto list = std::make_shared<ProgressTaskList>(&job);
        session.progressDialog = list.get();
        return std::shared_ptr<void>(std::move(list));
    });
}

// The same with the output type path's extension asks for.
inline ModelProductionResult ProduceQuietlyByExtension(TimelineModel* model, ProductionSettings settings,
                                                       const wxString& path)
{
    uint32_t type = 0;
    if (!OutputTypeOfPath(path, &type)) {
        ModelProductionResult refused;
        refused.failureText = "no output type for " + path;
        return refused;
    }
    settings.output.format.outputType = type;
    return ProduceQuietly(model, settings, path);
}
