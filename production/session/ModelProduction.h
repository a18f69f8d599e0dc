#pragma once
// Producing a loaded project into one output file with settings the caller chose: the
// road of the command line's production, of the editor's unattended productions
// (watched folder, unattended starts) and of its quick export. The caller decides how
// the run is shown: a terminal line, a progress dialog, or nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/string.h>

class ProductionExportJob;
class ProductionSession;
class ProductionSettings;
class TimelineModel;

// Sets the session's progress list and modal run before it runs. What it returns is
// kept until the run has ended and released before the export job goes.
using ShowProduction = std::function<std::shared_ptr<void>(ProductionExportJob& job, ProductionSession& session)>;

struct ModelProductionResult {
    enum class Outcome { Produced, EmptyTimeline, Failed };
    Outcome outcome = Outcome::Failed;
    wxString failureText;           // why it failed, when known
    wxString finishingNote;         // what of the finishing work after it did not happen, and why
    std::vector<wxString> files;    // every file the run wrote
    wxString outputPath;            // where the output went (its listing's sub-folder, when it has one)
    bool Produced() const { return outcome == Outcome::Produced; }
};

// The output type an output file's extension asks for; false for one we cannot write
// (.mp4 and .mov: the movie type, H.264 and AAC at the project's size; .avi, .wmv,
// .asf, .gif, .swf, .flv, .mp3).
bool OutputTypeOfPath(const wxString& path, uint32_t* type);

// The model's renderer with its timeline rebuilt from the model's items; null when the
// model has none.
class TimelineRenderer* UpToDateRenderer(TimelineModel* model);

// Produces model into outputPath with settings (its output folder becomes the path's
// folder; its type and range are the caller's). Produced only when the run succeeded
// and the file exists; a cancelled or failed run leaves no output behind.
ModelProductionResult ProduceModelToFile(TimelineModel* model, ProductionSettings& settings,
                                         const wxString& outputPath, const ShowProduction& show);
