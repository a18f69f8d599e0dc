#pragma once
// Produces the files of a file-list batch one after another, each with its preset,
// into the chosen output folder, and writes the report of the run. Each file gets a
// timeline of its own: a project file's as it was saved, any other file's video and
// sound. A file that cannot be read is reported as not produced by name and the batch
// goes on; a cancelled or failed production ends the batch, the outputs finished
// before it kept and the one in progress removed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <wx/string.h>

#include "production/session/ModelProduction.h"

class AddInManager;
class FileListBatch;
class ProductionSettings;
class TimelineModel;

struct FileListOptions {
    wxString outputFolder;
    bool subFolderPerFile = false; // each output in a folder named after its file
};

// Whether the timeline a file gives carries sound; none when it gives nothing to
// produce (unreadable, empty).
std::optional<bool> FileCarriesSound(const wxString& path);

class FileListProduction {
public:
    // The settings of the preset file index is produced with.
    using PresetOf = std::function<ProductionSettings(int index)>;
    // Produces model with settings into outputPath; runs on the calling thread.
    using Produce = std::function<ModelProductionResult(TimelineModel& model, ProductionSettings& settings,
                                                        const wxString& outputPath)>;

    FileListProduction(FileListBatch& batch, FileListOptions options, PresetOf presetOf);

    // How a production without a window is watched; each part may be left out.
    struct Watch {
        std::function<bool()> stop; // the production stops once it answers true
        std::function<bool()> held; // the production waits while it answers true
        // Told the run's overall percent as it goes, on the calling thread.
        std::function<void(double percent)> progress;
        // Each production runs the production add-ins its settings name over what it
        // made; one that cannot run is said in the result's finishing note.
        std::shared_ptr<AddInManager> addIns;
    };
    // Produces on the calling thread without a window, as the command line does.
    static Produce ProduceWithoutWindow(Watch watch = {});

    // Before the run: builds each file's timeline to learn its length, which is
    // stored in the batch; a file that holds nothing to produce is marked and, when
    // given, told with its path. The sum.
    int64_t MeasureFiles(const std::function<void(const wxString& path)>& nothingToProduce = {});
    // Told the index of each file whose turn has ended, produced or not (run's thread).
    void SetFileEnded(std::function<void(int index)> ended) { m_fileEnded = std::move(ended); }

    // Runs the batch. cancelled is asked after each production: true ends the batch.
    // The report text.
    wxString Run(const Produce& produce, const std::function<bool()>& cancelled);

private:
    // Produces file index; false ends the batch.
    bool ProduceFile(int index, const Produce& produce, const std::function<bool()>& cancelled, wxString& report);
    void ReportNotProduced(int index, int reasonId, wxString& report);
    void ReportRemaining(int from, wxString& report);

    FileListBatch& m_batch;
    FileListOptions m_options;
    PresetOf m_presetOf;
    std::function<void(int index)> m_fileEnded;
};
