#pragma once
// What one output of a production consists of: its main file, the further files that
// belong to it and the sub-folders they occupy (all named relative to the working
// folder), and a second text the description keeps. The production session keeps one
// per output and hands them to the output packager.
#include <stdexcept>
#include <vector>

#include <wx/string.h>

class OutputDescriptionRecord {
public:
    virtual ~OutputDescriptionRecord() = default;

    std::vector<wxString> furtherFiles;
    std::vector<wxString> subFolders;
    wxString mainFile;
    wxString secondText;

    const wxString& GetMainFile() const { return mainFile; }
    // std::invalid_argument for an index outside the list.
    const wxString& GetFurtherFile(size_t index) const { return At(furtherFiles, index); }
    const wxString& GetSubFolder(size_t index) const { return At(subFolders, index); }

private:
    static const wxString& At(const std::vector<wxString>& list, size_t index)
    {
        if (index >= list.size())
            throw std::invalid_argument("output description index outside its list");
        return list[index];
    }
};

// A named group of output descriptions.
struct OutputDescriptionGroup {
    wxString name;
    std::vector<OutputDescriptionRecord> records;
};
