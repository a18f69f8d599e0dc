/*
 * Reads a regular file through one reusable buffer and cuts it into pieces that a parser can take
 * one after another. Next first lets go of the previous piece, has Fill top up the buffer, and
 * cuts the text where MarkupPieceEnd says; what follows the cut waits in the buffer for the next
 * call. Prolog fills the same buffer, so it answers only before the first Next, which then goes on
 * with the text already read. After NotUtf8 the caller drops what it has built and calls
 * RestartAsLatin1.
 */
#include "document/markup/MarkupFileReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/markup/MarkupFiles.h"
#include "document/markup/MarkupIndex.h"
#include "document/markup/MarkupParser.h"
#include "platform/files/PathHelpers.h"

MarkupFileReader::MarkupFileReader(const wxString& path, size_t bufferBytes)
{
    // Not blocking, so that a pipe is refused rather than waited on.
    m_fd = ::open(ToFsPath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat info {};
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0) {
        m_systemError = errno;
        m_refusal = m_systemError == ENOENT || m_systemError == ENOTDIR ? Refusal::Missing : Refusal::Unreadable;
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        m_fileType = info.st_mode & S_IFMT;
        m_refusal = Refusal::NotAFile;
        return;
    }
    // The buffer sized from this is never under 2 bytes: an empty file would otherwise get 1,
    // Fill's loop would not run and m_ended would stay false. A 100-byte file gets 101, the extra
    // byte being for the terminating 0.
    m_size = static_cast<uint64_t>(info.st_size);
    // A small file needs no more room than it takes.
    bufferBytes = std::max<size_t>(2, static_cast<size_t>(std::min<uint64_t>(bufferBytes, m_size + 1)));
    m_open = SkipByteOrderMark();
    if (m_open)
        m_buffer.resize(bufferBytes);
    else
        m_refusal = Refusal::Unreadable;
}

MarkupFileReader::~MarkupFileReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// A count below the one asked for means the file has ended, as partial and interrupted reads are
// continued here. An error drops the count of what was read before it.
ssize_t MarkupFileReader::ReadSome(char* into, size_t count)
{
    size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(m_fd, into + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_systemError = errno;
            return -1;
        }
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

bool MarkupFileReader::Rewind()
{
    return ::lseek(m_fd, 0, SEEK_SET) == 0;
}

bool MarkupFileReader::SkipByteOrderMark()
{
    char lead[3] = {};
    if (ReadSome(lead, sizeof lead) == sizeof lead && std::string_view(lead, sizeof lead) == kUtf8ByteOrderMark) {
        m_read = sizeof lead;
        return true;
    }
    return Rewind();
}

bool MarkupFileReader::Fill()
{
    while (!m_ended && m_filled + 1 < m_buffer.size()) {
        if (m_watch && !m_watch(m_read, m_size)) {
            m_stopped = true;
            return false;
        }
        // Latin-1 takes up to two bytes a character in UTF-8: half the room is read.
        size_t room = m_buffer.size() - 1 - m_filled;
        if (m_latin1)
            room /= 2;
        room = static_cast<size_t>(std::min<uint64_t>(room, m_size - m_read));
        if (m_read == m_size)
            m_ended = true;
        if (room == 0)
            break;
        // Latin-1 bytes land above the gap they are widened into. With a 9-byte buffer and nothing
        // filled, room is 4: the bytes go to 4 to 7 and become at most 8 bytes at 0 to 7.
        char* const into = m_buffer.data() + m_filled + (m_latin1 ? room : 0);
        const ssize_t read = ReadSome(into, room);
        if (read < 0)
            return false;
        const auto got = static_cast<size_t>(read);
        m_read += got;
        if (got < room)
            m_ended = true;
        if (!m_latin1) {
            m_filled += got;
            continue;
        }
        char* const start = m_buffer.data() + m_filled;
        m_filled += static_cast<size_t>(Latin1ToUtf8({into, got}, start) - start);
    }
    return true;
}

void MarkupFileReader::DropPiece()
{
    if (m_piece == 0)
        return;
    // The byte under the 0 is the first of the next piece, so it goes back before the move. With
    // 100 bytes filled and a piece of 80, bytes 80 to 99 move to the front and m_filled becomes
    // 20.
    m_buffer[m_piece] = m_afterPiece;
    std::memmove(m_buffer.data(), m_buffer.data() + m_piece, m_filled - m_piece);
    m_filled -= m_piece;
    m_piece = 0;
}

MarkupFileReader::Result MarkupFileReader::Next(std::span<char>& piece)
{
    if (!m_open)
        return Result::Failed;
    m_started = true;
    DropPiece();
    for (;;) {
        if (!Fill())
            return Result::Failed;
        const std::string_view text(m_buffer.data(), m_filled);
        const size_t end = m_ended ? m_filled : MarkupPieceEnd(text);
        if (end == 0 && !m_ended) {
            // One item longer than the buffer (a large block): room for it.
            m_buffer.resize(m_buffer.size() * 2);
            continue;
        }
        // Only the part up to the cut is checked: a character split by the buffer's end lies after
        // it and is checked once the rest is read. Latin-1 was converted by Fill and needs no
        // check.
        if (!m_latin1 && !IsUtf8(text.substr(0, end)))
            return Result::NotUtf8;
        piece = std::span<char>(m_buffer.data(), end);
        m_afterPiece = m_buffer[end];
        m_buffer[end] = '\0';
        m_piece = m_ended ? 0 : end;
        return m_ended ? Result::Last : Result::Piece;
    }
}

bool MarkupFileReader::RestartAsLatin1()
{
    m_latin1 = true;
    m_ended = false;
    m_read = 0;
    m_filled = 0;
    m_piece = 0;
    return Rewind() && SkipByteOrderMark();
}

std::optional<std::string> MarkupFileReader::Prolog()
{
    if (!m_open || m_started || !Fill())
        return std::nullopt;
    const std::string_view text(m_buffer.data(), m_filled);
    const std::string_view prolog = MarkupIndex::Prolog(text);
    // Header lines that fill the whole buffer may go on beyond it, so they count only when the
    // file has ended too.
    if (!IsAscii(prolog) || (prolog.size() == text.size() && !m_ended))
        return std::nullopt;
    return std::string(prolog);
}
