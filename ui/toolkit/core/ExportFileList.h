#pragma once
// The files of an export batch as the export progress dialog reads them. The batch
// that owns the files (the file-list wizard's record) implements it; the dialog
// only reads. GetFileInfo hands out a copy, so the batch routine may update a file's
// times on its worker thread while the dialog refills its list on the UI thread.
#include <cstdint>

#include <wx/string.h>

struct ExportFileInfo {
    wxString path;       // full path of the input file
    wxString startTime;  // when its production started, as text; empty before
    wxString endTime;    // when its production ended, as text; empty before
    wxString outputPath; // where its output goes
    bool marked = false; // a check marked it, or its timeline was empty: not produced
    int64_t length = 0;  // length to produce, 100 ns units
};

class ExportFileList {
public:
    virtual ~ExportFileList() = default;
    // Any thread.
    virtual int GetFileCount() const = 0;
    // A copy of the file's record; an empty record for an index outside the list.
    virtual ExportFileInfo GetFileInfo(int index) const = 0;
};
