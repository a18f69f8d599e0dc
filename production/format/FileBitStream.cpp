/*
 * Backs a bit stream with a C file: bytes are read, written and positioned through one FILE
 * pointer, null while nothing is open. Reading reports failure by its return value, whereas
 * writing and seeking throw SwfStreamError.
 */
#include "production/format/FileBitStream.h"

#include <cerrno>
#include <sys/stat.h>

FileBitStream::~FileBitStream()
{
    try {
        Close();
    } catch (const SwfStreamError&) {
        // A failed write on the way out has no one left to tell.
    }
}

HResult FileBitStream::Open(const wxString& path, Mode mode)
{
    // Ends any earlier file first, so its handle is not lost when the object is reused.
    Close();
    // Indexed by Mode, so the order must match the enum. The last entry empties an existing file.
    const char* modes[] = {"rb", "r+b", "w+b"};
    m_file = std::fopen(path.utf8_str(), modes[static_cast<int>(mode)]);
    if (!m_file)
        return errno == ENOENT ? E_FILE_NOT_FOUND : errno == EACCES ? E_ACCESSDENIED : E_FAIL;
    return S_OK;
}

bool FileBitStream::Close()
{
    if (!m_file)
        return true;
    // Has to come before fclose, while bytes can still be written.
    FlushBits();
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    return closed;
}

uint64_t FileBitStream::Length() const
{
    struct stat info {};
    // fstat sees only what has reached the system, so buffered bytes are flushed first.
    if (!m_file || std::fflush(m_file) != 0 || ::fstat(fileno(m_file), &info) != 0)
        return 0;
    return static_cast<uint64_t>(info.st_size);
}

uint64_t FileBitStream::Position() const
{
    const long position = m_file ? std::ftell(m_file) : -1;
    return position < 0 ? 0 : static_cast<uint64_t>(position);
}

bool FileBitStream::GetByte(uint8_t& value)
{
    const int got = m_file ? std::fgetc(m_file) : EOF;
    // End of file, a read error and no open file all look the same here, and value stays
    // unchanged.
    if (got == EOF)
        return false;
    value = static_cast<uint8_t>(got);
    return true;
}

void FileBitStream::PutByte(uint8_t value)
{
    if (!m_file || std::fputc(value, m_file) == EOF)
        throw SwfStreamError("cannot write the file");
}

void FileBitStream::SetPosition(uint64_t position)
{
    if (!m_file || std::fseek(m_file, static_cast<long>(position), SEEK_SET) != 0)
        throw SwfStreamError("cannot seek in the file");
}
