#pragma once
// A RIFF file opened for walking its chunk tree and for patching chunk data in place.
// Files come from outside, so every chunk is checked against its parent and the file
// before it is used: a chunk whose header or data would reach past either ends the
// walk at that point, and reads and writes never leave the data of the chunk they name.
#include <cstddef>
#include <cstdint>
#include <functional>

#include <wx/string.h>

#include "platform/avi/RiffChunk.h"
#include "platform/base/HResult.h"

class RiffFile {
public:
    enum class Access { Read, ReadWrite };
    static constexpr int kMaxDepth = 16;

    RiffFile() = default;
    ~RiffFile();
    RiffFile(const RiffFile&) = delete;
    RiffFile& operator=(const RiffFile&) = delete;

    // E_FILE_NOT_FOUND, E_ACCESSDENIED or E_FAIL when the file cannot be opened.
    HResult Open(const wxString& path, Access access);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    uint64_t Length() const { return m_length; }

    // Calls visit for each child of parent (the top-level chunks when null), in file
    // order, until visit returns false or a chunk does not fit. False when a chunk did
    // not fit (the file is damaged), true otherwise.
    bool ForEachChild(const RiffChunk* parent, const std::function<bool(const RiffChunk&)>& visit) const;
    // The first child of parent with id (and list type, when not 0) whose header starts
    // at or after `from`.
    bool FindChild(const RiffChunk* parent, uint32_t id, uint32_t listType, RiffChunk& found, uint64_t from = 0) const;

    // Up to count bytes of the chunk's data from offset; the count read.
    size_t ReadData(const RiffChunk& chunk, uint32_t offset, void* buffer, size_t count) const;
    // Writes count bytes at offset of the chunk's data; false (nothing written) when
    // they would not lie inside it.
    bool WriteData(const RiffChunk& chunk, uint32_t offset, const void* bytes, size_t count);

    // Raw access by file offset, bounded by the file's length.
    size_t ReadAt(uint64_t offset, void* buffer, size_t count) const;
    bool WriteAt(uint64_t offset, const void* bytes, size_t count);

private:
    bool ReadHeader(uint64_t offset, uint64_t limit, RiffChunk& chunk) const;

    int m_fd = -1;
    uint64_t m_length = 0;
};
