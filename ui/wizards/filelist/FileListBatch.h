#pragma once
// The files of one file-list wizard run, shared by its pages, the batch production
// and the export progress dialog: per file its path, whether a check marked it, the
// length to produce, the start and end time texts of its production and its output
// path; and the preset each file is produced with. The per-file values are held in
// one record per file, so they stay in step when files are added or removed.
//
// Threads: the wizard pages add and remove files on the UI thread before the batch
// runs; then the batch routine sets times and outputs on its worker thread while the
// progress dialog reads copies on the UI thread. Every access takes the lock.
#include <cstdint>
#include <mutex>
#include <vector>

#include <wx/string.h>

#include "ui/toolkit/core/ExportFileList.h"

enum class BatchFileStatus : int {
    Usable = 0,
    Marked = 1, // failed a check or has an empty timeline: not produced
};

class FileListBatch : public ExportFileList {
public:
    void AddFile(const wxString& path);
    // Ignored outside the list.
    void RemoveFile(int index);

    // Setters ignore an index outside the list.
    void SetStatus(int index, BatchFileStatus status);
    void SetDuration(int index, int64_t duration);
    void SetStartTime(int index, const wxString& text);
    void SetEndTime(int index, const wxString& text);
    void SetOutputPath(int index, const wxString& path);

    // The preset choice of the wizard: one preset for every file, or one per file.
    void SetPresetName(const wxString& name);
    wxString PresetName() const;
    void SetPerFileMode(bool perFile);
    bool IsPerFileMode() const;
    void SetPerFilePreset(int index, const wxString& name);
    wxString PerFilePreset(int index) const;
    // The preset file index is produced with: its own one in per-file mode, else the
    // one for every file.
    wxString PresetNameOf(int index) const;
    std::vector<wxString> Paths() const;

    int GetFileCount() const override;
    ExportFileInfo GetFileInfo(int index) const override;

private:
    bool IsIndexValid(int index) const { return index >= 0 && index < static_cast<int>(m_files.size()); }
    // Changes file index under the lock; an index outside the list changes nothing.
    template <typename Change>
    void Update(int index, Change change)
    {
        std::lock_guard lock(m_mutex);
        if (IsIndexValid(index))
            change(m_files[index].info);
    }

    struct File {
        ExportFileInfo info;
        wxString preset; // in per-file mode
    };

    mutable std::mutex m_mutex;
    std::vector<File> m_files; // guarded by m_mutex
    wxString m_presetName;     // guarded by m_mutex
    bool m_perFileMode = false;
};
