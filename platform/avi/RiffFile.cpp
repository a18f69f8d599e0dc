/*
 * Reads the chunk structure of a RIFF file and patches bytes inside its chunks. Open fixes the
 * descriptor and the length; ForEachChild then steps from header to header by the offsets
 * RiffChunk computes, with ReadHeader checking each one, and FindChild is such a walk that stops
 * at its first match. ReadData and WriteData turn a place in a chunk into a file offset for ReadAt
 * and WriteAt. Those use pread and pwrite, which leave the file position alone, so a visitor can
 * start another walk on the same file.
 */
#include "platform/avi/RiffFile.h"

#include "platform/files/PathHelpers.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/ByteOrder.h"

RiffFile::~RiffFile()
{
    Close();
}

HResult RiffFile::Open(const wxString& path, Access access)
{
    Close();
    const int flags = (access == Access::ReadWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    m_fd = ::open(PathBytes(path).c_str(), flags);
    if (m_fd < 0)
        return errno == ENOENT ? E_FILE_NOT_FOUND : errno == EACCES ? E_ACCESSDENIED : E_FAIL;
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Close();
        return E_FAIL;
    }
    // The length is taken once, here, and bounds later walks, reads and writes until the file is
    // closed.
    m_length = static_cast<uint64_t>(info.st_size);
    return S_OK;
}

void RiffFile::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_length = 0;
}

bool RiffFile::ReadHeader(uint64_t offset, uint64_t limit, RiffChunk& chunk) const
{
    uint8_t header[12];
    if (offset + 8 > limit || ReadAt(offset, header, 8) != 8)
        return false;
    chunk = RiffChunk{};
    chunk.id = GetLe32(header);
    chunk.size = GetLe32(header + 4);
    chunk.headerOffset = offset;
    // DataEnd is a 64-bit sum, so a stored size near 4 GiB does not wrap round. A header at 12
    // with size 100 ends at 120 and needs a limit of at least 120.
    if (chunk.DataEnd() > limit)
        return false;
    if (chunk.IsList()) {
        // A list's size includes its four-byte type, so a smaller size leaves no room for one.
        if (chunk.size < 4 || ReadAt(offset + 8, header + 8, 4) != 4)
            return false;
        chunk.listType = GetLe32(header + 8);
    }
    return true;
}

bool RiffFile::ForEachChild(const RiffChunk* parent, const std::function<bool(const RiffChunk&)>& visit) const
{
    if (!IsOpen() || (parent && !parent->IsList()))
        return false;
    const uint64_t limit = parent ? parent->DataEnd() : m_length;
    uint64_t offset = parent ? parent->ChildrenOffset() : 0;
    // A pad byte may be missing after the last chunk of a file written without it.
    while (offset + 8 <= limit) {
        RiffChunk chunk;
        if (!ReadHeader(offset, limit, chunk))
            return false;
        if (!visit(chunk))
            return true;
        // Each step moves at least 8 bytes, so empty chunks cannot stall the walk. A chunk at 100
        // with 5 data bytes ends at 113, and the next one starts at 114.
        offset = chunk.NextOffset();
    }
    return true;
}

bool RiffFile::FindChild(const RiffChunk* parent, uint32_t id, uint32_t listType, RiffChunk& found,
                         uint64_t from) const
{
    bool isFound = false;
    // The walk's own result is not used: damage after the match is not reached, and damage before
    // it leaves isFound false and found unchanged.
    ForEachChild(parent, [&](const RiffChunk& chunk) {
        if (chunk.headerOffset >= from && chunk.id == id && (listType == 0 || chunk.listType == listType)) {
            found = chunk;
            isFound = true;
            return false;
        }
        return true;
    });
    return isFound;
}

size_t RiffFile::ReadData(const RiffChunk& chunk, uint32_t offset, void* buffer, size_t count) const
{
    if (offset >= chunk.size)
        return 0;
    // The test above keeps this subtraction from wrapping. With size 10 and offset 8, a request
    // for 8 bytes gets 2.
    const size_t available = std::min<size_t>(count, chunk.size - offset);
    return ReadAt(chunk.DataOffset() + offset, buffer, available);
}

bool RiffFile::WriteData(const RiffChunk& chunk, uint32_t offset, const void* bytes, size_t count)
{
    if (static_cast<uint64_t>(offset) + count > chunk.size)
        return false;
    return WriteAt(chunk.DataOffset() + offset, bytes, count);
}

size_t RiffFile::ReadAt(uint64_t offset, void* buffer, size_t count) const
{
    if (!IsOpen() || offset >= m_length)
        return 0;
    count = static_cast<size_t>(std::min<uint64_t>(count, m_length - offset));
    size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(m_fd, static_cast<uint8_t*>(buffer) + done, count - done,
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means the file now ends earlier than it did at Open; the caller sees a short count.
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

bool RiffFile::WriteAt(uint64_t offset, const void* bytes, size_t count)
{
    if (!IsOpen() || offset + count > m_length)
        return false;
    size_t done = 0;
    while (done < count) {
        const ssize_t put = ::pwrite(m_fd, static_cast<const uint8_t*>(bytes) + done, count - done,
                                     static_cast<off_t>(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        // Bytes put by earlier passes of the loop stay in the file.
        if (put <= 0)
            return false;
        done += static_cast<size_t>(put);
    }
    return true;
}
