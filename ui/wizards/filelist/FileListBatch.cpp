/*
 * Keeps the list of files and their presets behind one mutex. Single-value setters for a file's
 * info go through Update, which locks and checks the index; the other methods lock for themselves.
 * Readers return copies, so no caller holds a reference into the vector after the lock is
 * released.
 */
#include "ui/wizards/filelist/FileListBatch.h"

void FileListBatch::AddFile(const wxString& path)
{
    std::lock_guard lock(m_mutex);
    File file;
    file.info.path = path;
    m_files.push_back(std::move(file));
}

void FileListBatch::RemoveFile(int index)
{
    // Later files move down by one: after removing index 1, the former file 2 answers to index 1,
    // so indexes kept elsewhere must be renewed.
    std::lock_guard lock(m_mutex);
    if (IsIndexValid(index))
        m_files.erase(m_files.begin() + index);
}

void FileListBatch::SetStatus(int index, BatchFileStatus status)
{
    // Update takes the mutex itself, and it is not recursive, so a method already holding the lock
    // must not call it.
    Update(index, [&](ExportFileInfo& file) { file.marked = status == BatchFileStatus::Marked; });
}

void FileListBatch::SetDuration(int index, int64_t duration)
{
    Update(index, [&](ExportFileInfo& file) { file.length = duration; });
}

void FileListBatch::SetStartTime(int index, const wxString& text)
{
    Update(index, [&](ExportFileInfo& file) { file.startTime = text; });
}

void FileListBatch::SetEndTime(int index, const wxString& text)
{
    Update(index, [&](ExportFileInfo& file) { file.endTime = text; });
}

void FileListBatch::SetOutputPath(int index, const wxString& path)
{
    Update(index, [&](ExportFileInfo& file) { file.outputPath = path; });
}

int FileListBatch::GetFileCount() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_files.size());
}

ExportFileInfo FileListBatch::GetFileInfo(int index) const
{
    std::lock_guard lock(m_mutex);
    // An index outside the list yields a default record. The count and the record are read under
    // separate locks, so a caller's index can go stale between the two calls.
    return IsIndexValid(index) ? m_files[index].info : ExportFileInfo{};
}

void FileListBatch::SetPresetName(const wxString& name)
{
    std::lock_guard lock(m_mutex);
    m_presetName = name;
}

wxString FileListBatch::PresetName() const
{
    std::lock_guard lock(m_mutex);
    return m_presetName;
}

void FileListBatch::SetPerFileMode(bool perFile)
{
    std::lock_guard lock(m_mutex);
    m_perFileMode = perFile;
}

bool FileListBatch::IsPerFileMode() const
{
    std::lock_guard lock(m_mutex);
    return m_perFileMode;
}

void FileListBatch::SetPerFilePreset(int index, const wxString& name)
{
    std::lock_guard lock(m_mutex);
    if (IsIndexValid(index))
        m_files[index].preset = name;
}

wxString FileListBatch::PerFilePreset(int index) const
{
    std::lock_guard lock(m_mutex);
    return IsIndexValid(index) ? m_files[index].preset : wxString();
}

wxString FileListBatch::PresetNameOf(int index) const
{
    std::lock_guard lock(m_mutex);
    // Mode and name are read under one lock, so they belong together. With one shared preset the
    // index is not checked, and even an invalid one gets the shared name.
    if (!m_perFileMode)
        return m_presetName;
    return IsIndexValid(index) ? m_files[index].preset : wxString();
}

std::vector<wxString> FileListBatch::Paths() const
{
    std::lock_guard lock(m_mutex);
    std::vector<wxString> paths;
    for (const File& file : m_files)
        paths.push_back(file.info.path);
    return paths;
}
