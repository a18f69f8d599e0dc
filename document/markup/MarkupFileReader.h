#pragma once
// Hands a file's text to the parser a piece at a time through one buffer of a quarter
// of a megabyte, so that opening a large file writes no more fresh memory than the parse
// keeps. The text is the file's bytes when they are UTF-8; a file found not to be is
// read again from its start as Latin-1 (a leading byte-order mark dropped), as
// Text8ToUtf8 takes it. Reads stop at the size the file had when it was opened, so a
// file that grows meanwhile is never read past it (and a shortened one reads short).
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include <sys/types.h>

#include <wx/string.h>

class MarkupFileReader {
public:
    // Small enough that the heap keeps the buffer between opens rather than giving it
    // back to the kernel, large enough that a piece holds thousands of items.
    static constexpr size_t kBufferBytes = 256 << 10;

    // bufferBytes is where the buffer starts (it grows for an item that needs more).
    // Only a regular file is read: a folder, a pipe or a device (also behind a link)
    // is refused without being read, and opening never waits for a writer.
    explicit MarkupFileReader(const wxString& path, size_t bufferBytes = kBufferBytes);
    ~MarkupFileReader();
    MarkupFileReader(const MarkupFileReader&) = delete;
    MarkupFileReader& operator=(const MarkupFileReader&) = delete;

    // False when the file could not be opened or its size not be read.
    bool IsOpen() const { return m_open; }
    uint64_t Size() const { return m_size; }
    // Why the file is not open: nothing at the path, something that is no regular file
    // (FileType() says what), or a system error (errno in SystemError()).
    enum class Refusal { None, Missing, NotAFile, Unreadable };
    Refusal WhyNotOpen() const { return m_refusal; }
    mode_t FileType() const { return m_fileType; }
    int SystemError() const { return m_systemError; }

    // Told how far reading has come before each read from the file; answering false
    // stops the reading (Next then fails, and Stopped() says so). Called on the thread
    // that parses.
    using Watch = std::function<bool(uint64_t bytesRead, uint64_t size)>;
    void SetWatch(Watch watch) { m_watch = std::move(watch); }
    bool Stopped() const { return m_stopped; }

    enum class Result {
        Piece,   // a piece that ends just before a start tag; more follow
        Last,    // the rest of the text
        NotUtf8, // the bytes are not UTF-8: read again with RestartAsLatin1
        Failed,  // the file could not be read
    };
    // The next piece, valid until the next call; the byte after it reads 0.
    Result Next(std::span<char>& piece);
    // Reads again from the file's start, taking its bytes as Latin-1.
    bool RestartAsLatin1();

    // The leading header lines, comments and white space, read without the rest of the
    // file; none when they are not all ASCII (only the whole file tells how to read
    // them then) or do not end early in the file.
    std::optional<std::string> Prolog();

private:
    // Reads until the buffer is full or the file ends; false when reading failed.
    bool Fill();
    // Gives back the piece handed out last and moves what follows it to the front.
    void DropPiece();
    // Passes a leading byte-order mark over; false when the file cannot be read.
    bool SkipByteOrderMark();

    // Reads up to count bytes at the reading place; the count read, -1 on an error.
    ssize_t ReadSome(char* into, size_t count);
    // Moves the reading place to the file's start; false on an error.
    bool Rewind();

    int m_fd = -1;
    bool m_open = false;
    Refusal m_refusal = Refusal::None;
    mode_t m_fileType = 0;
    int m_systemError = 0;
    Watch m_watch;
    bool m_stopped = false;
    uint64_t m_size = 0;
    uint64_t m_read = 0;        // bytes taken from the file so far
    bool m_latin1 = false;
    bool m_ended = false;       // the file has nothing more to give
    bool m_started = false;     // a piece was handed out
    std::string m_buffer;       // its size is the room; the text is [0, m_filled)
    size_t m_filled = 0;
    size_t m_piece = 0;         // length of the piece handed out, 0 if none
    char m_afterPiece = 0;      // the byte the piece's terminating 0 replaced
};
