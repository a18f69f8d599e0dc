#pragma once
// Which files one production writes, under which names, and whether any of them
// exist already. Holds the output name and folder, the settings (not owned), an
// optional list of per-item output names and the computed list of file names
// relative to the folder. Never creates, moves or deletes a file.
#include <vector>

#include <wx/string.h>

class MediaItemSource;
class ProductionSettings;

class OutputFileSet {
public:
    OutputFileSet() = default;
    virtual ~OutputFileSet() = default;
    OutputFileSet(const OutputFileSet&) = default;
    OutputFileSet& operator=(const OutputFileSet&) = default;

    // Binds the set; in per-item mode the given names become the item names.
    void Init(const wxString& outputName, const wxString& folder, const MediaItemSource* mediaSource,
              const ProductionSettings* settings, const std::vector<wxString>* itemNames);
    void AddSourceNames(const std::vector<wxString>* names);
    void AddOutputNames(const std::vector<wxString>* names);
    void AddOutputFile(const wxString& name);
    // Existing shared support files do not count as existing (cleared by Init).
    void SetIgnoreSharedFiles(bool ignore) { m_ignoreSharedFiles = ignore; }
    // The item names are the pieces of a production split per chapter (cleared by Init).
    void SetSplitPerChapter(bool split) { m_splitPerChapter = split; }
    // A player page shows annotations, from a script beside it (cleared by Init).
    void SetPlayerAnnotations(bool shown) { m_playerAnnotations = shown; }

    // 0 without settings; the item names in per-item mode; else 1.
    int GetCount() const;
    // Item index's name in per-item mode (std::invalid_argument outside the list),
    // else the output name's file name.
    wxString GetOutputName(int index) const;
    // Computes the list once and copies it to out.
    void GetOutputFiles(std::vector<wxString>* out);

    // Appends the files of the current settings; RecomputeFiles empties the list first.
    void ComputeFiles();
    void RecomputeFiles();
    // The report of what the production writes.
    wxString BuildReport();
    // The wizard's summary of the output folder and files.
    wxString PrepareNames();
    // Non-zero when the production must not go ahead under these names: the user
    // refused to replace existing files, or, with noQuestion, a counting file exists.
    int ConfirmOverwrite(bool noQuestion);

    const std::vector<wxString>& Files() const { return m_files; }
    const wxString& Text() const { return m_text; }
    bool ExistingFound() const { return m_existingFound; }

private:
    // Steps of ComputeFiles (OutputFileSet_Compute.cpp).
    void AddPlayerOutputs(const wxString& prefix);
    void AddScreenCodecOutputs(const wxString& prefix);
    void AddPlainOutputs(const wxString& prefix);
    void AddExtras(int item, const wxString& base, const wxString& prefix);
    void AddExtraFile(const wxString& prefix);
    void AddPlayerPages(const wxString& firstVideo, const wxString& title);
    void AddPageFiles(const wxString& title, const wxString& prefix);
    void AddTemplateFiles(const wxString& prefix);
    void AddIndexFiles(const wxString& prefix);
    void AddTailFiles(const wxString& title);
    wxString SkinFileName(const wxString& title) const;
    // Each file is listed once, where it comes first.
    void Add(const wxString& name);

    void FindExistingFiles();
    void AppendFileLines(const char* linePrefix);

    std::vector<wxString> m_itemNames;
    std::vector<wxString> m_files;
    wxString m_outputName;
    wxString m_folder; // ends with a separator
    wxString m_text;
    const ProductionSettings* m_settings = nullptr;
    bool m_existingFound = false;
    bool m_ignoreSharedFiles = false;
    bool m_splitPerChapter = false;
    bool m_playerAnnotations = false;
    const MediaItemSource* m_mediaSource = nullptr;
};
