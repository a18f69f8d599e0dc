#pragma once
// A SWF movie read into memory: its bytes from an "FWS" header on (a compressed "CWS"
// file is inflated), the frame rate and count, and its top-level tags.
#include <cstdint>
#include <optional>
#include <vector>

#include <wx/string.h>

struct SwfTag {
    uint16_t code = 0;
    uint64_t dataOffset = 0; // into SwfMovie::bytes
    uint32_t length = 0;
};

struct SwfMovie {
    static constexpr size_t kHeaderBytes = 8;
    static constexpr uint64_t kMaxBytes = 1ull << 30;

    bool compressed = false; // the file was "CWS"
    uint8_t version = 0;
    uint16_t frameRate = 0;  // 8.8 fixed
    uint16_t frameCount = 0;
    std::vector<uint8_t> bytes;
    std::vector<SwfTag> tags;
};

// Reads a movie from file bytes. Refused (empty): a signature other than "FWS" or
// "CWS", a header length below 8 or beyond what the file (or, compressed, the
// deflate ratio) allows, a compressed body that does not inflate to exactly that
// length, and tags that reach past the movie.
std::optional<SwfMovie> ParseSwfBytes(std::vector<uint8_t> fileBytes);
// Reads the file whole and parses it (LoadSwfFile).
std::optional<SwfMovie> LoadSwfFile(const wxString& path);
// The tags of the movie bytes from offset `from` up to `end` or the end tag; empty
// optional when a tag reaches past `end`.
std::optional<std::vector<SwfTag>> ReadSwfTags(const std::vector<uint8_t>& bytes, uint64_t from, uint64_t end);
