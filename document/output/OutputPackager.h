#pragma once
// Puts what a production made in the working folder where the user wants it, by the
// settings' packaging mode: 0 packs the files into one archive beside the output and
// removes the loose files, 1 moves the loose files into the output folder, 2 does
// both. Runs synchronously on the finishing stage's thread; failures are told to the
// user (through the UI dispatcher) and end the run with false.
//
// Names in the output descriptions may come from a document the user shares: only
// relative names that stay inside the working folder are touched. A file is never
// moved onto itself, and only empty sub-folders are removed, never a tree.
#include <vector>

#include <wx/string.h>

#include "document/output/OutputDescriptionRecord.h"

class ProductionSettings;

class OutputPackager {
public:
    // outputPath: the output folder followed by the output's file name. The outputs lie
    // in filesFolder, or without one in the settings' working folder.
    OutputPackager(const wxString& outputPath, const ProductionSettings* settings,
                   const wxString& filesFolder = wxString());

    std::vector<OutputDescriptionRecord> outputs;

    // True when everything asked for succeeded, or nothing was asked for.
    bool Run();
    // The names (relative to the working folder) that go into the archive: every
    // output's files, and the description and index files that were written.
    void CollectOutputFiles(std::vector<wxString>* files) const;
    bool PackOutputFiles();
    bool MoveArchiveToOutput();
    bool MoveOutputFiles();
    bool DeleteWorkingFiles();

    // The archive's name: the output's file name with the archive extension.
    wxString ArchiveName() const;
    static constexpr const char* ArchiveExtension = "zip";

private:
    // The description file and the index files, as the packager names them.
    std::vector<wxString> SupportNames() const;
    wxString WorkingPath(const wxString& name) const;
    wxString OutputFolderPath(const wxString& name) const;
    bool MoveOne(const wxString& name) const;
    bool RemoveWorkingSubFolders() const;

    wxString m_outputPath;
    const ProductionSettings* m_settings;
    wxString m_workingFolder; // with a trailing separator
    wxString m_outputFolder;  // with a trailing separator
    wxString m_prefix;        // the output's sub-folder prefix
};
