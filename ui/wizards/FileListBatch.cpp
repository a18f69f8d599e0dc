/*
 * Keeps the files of a batch and their details in one list guarded by a mutex. The setters hand a
 * small change to Update together with the file's index, while readers get copies.
 */
#include "ui/wizards/FileListBatch.h"

void FileListBatch::AddFile(const wxString& path)
{
    std::lock_guard lock(m_mutex);
    ExportFileInfo file;
    file.path = path;
    m_files.push_back(std::move(file));
}

void FileListBatch::RemoveFile(int index)
{
    // The lock is taken before the index test, so the list cannot shrink between test and erase.
    // Later files move down: after removing index 1, the former index 2 is index 1.
    std::lock_guard lock(m_mutex);
    if (IsIndexValid(index))
        m_files.erase(m_files.begin() + index);
}

void FileListBatch::SetStatus(int index, BatchFileStatus status)
{
    // Just one bit of the status is kept: a value other than Marked clears the flag.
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

// Returns a copy that stays usable after the lock is released. An invalid index gives a default
// entry, not an error.
ExportFileInfo FileListBatch::GetFileInfo(int index) const
{
    std::lock_guard lock(m_mutex);
    return IsIndexValid(index) ? m_files[index] : ExportFileInfo{};
}
