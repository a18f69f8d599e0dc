#pragma once
// The file-list wizard: the files to produce (projects and media files, added with a
// file dialog or dropped from the file manager), one preset for all of them or one
// per file, and the output folder, whose Finish starts the batch. The pages share the
// batch record; the caller owns it, the presets and the settings, and supplies what
// the wizard cannot know itself through the hooks.
#include <functional>
#include <optional>

#include <wx/string.h>

#include "ui/wizards/WizardSheetBase.h"

class FileListBatch;
class PresetList;
class ProductionSettings;

namespace FileListPage {
inline constexpr int Files = 429;
inline constexpr int PresetChoice = 428;
inline constexpr int PerFilePresets = 430;
inline constexpr int Output = 444;
} // namespace FileListPage

// Ids the pages share.
namespace FileListIds {
inline constexpr int Help = 9869938;
inline constexpr int FileList = 3033;      // the list of files on the first and per-file pages
inline constexpr int ManagePresets = 1225; // the button that opens the preset manager
inline constexpr int FileColumnText = 577;
inline constexpr int ManagePresetsText = 28766;
} // namespace FileListIds

// What Finish asks the batch to do.
struct FileListRunRequest {
    wxString outputFolder;
    bool subFolderPerFile = false; // each output in a folder named after its file
    bool showReport = false;       // the report is shown when the batch ends
};

struct FileListWizardHooks {
    // Whether a name is one of a media file the editor reads (a folder's files are
    // looked at by name).
    std::function<bool(const wxString& path)> isMediaName;
    // Whether a file that is not a project can be produced: the file is read.
    std::function<bool(const wxString& path)> isMediaFile;
    // Runs the batch; false when no file has anything to produce (the page stays).
    std::function<bool(const FileListRunRequest& request)> runBatch;
    // Whether a file carries sound; none when it cannot be read.
    std::function<std::optional<bool>(const wxString& path)> hasSound;
    // Why movies cannot be written now; none when they can (or nobody can tell).
    std::function<std::optional<wxString>()> movieWriterProblem;
};

class FileListWizard : public WizardSheetBase {
public:
    FileListWizard(wxWindow* parent, FileListBatch& batch, PresetList& presets, ProductionSettings& settings,
                   FileListWizardHooks hooks);

    FileListBatch& Batch() const { return m_batch; }
    PresetList& Presets() const { return m_presets; }
    ProductionSettings& Settings() const { return m_settings; }
    const FileListWizardHooks& Hooks() const { return m_hooks; }

    // The presets' names in list order.
    std::vector<wxString> PresetNames() const;
    // Runs the preset manager over the presets with current selected; the row selected
    // at its end.
    int ManagePresets(wxWindow* parent, int current);
    // Tells the user what keeps the files' presets from producing them (presets gone,
    // files without the sound a preset makes, missing pictures); false when the wizard
    // stays on its page. perFile: each file's own preset, else the one for all.
    bool CheckPresetsOfFiles(bool perFile) const;

private:
    FileListBatch& m_batch;
    PresetList& m_presets;
    ProductionSettings& m_settings;
    FileListWizardHooks m_hooks;
};
