/*
 * Reads a SWF movie into one uncompressed buffer and a list of the tags in it. LoadSwfFile checks
 * the size and hands the bytes to ParseSwfBytes, which inflates a CWS body, reads the frame header
 * through a bit stream and calls ReadSwfTags. Tag offsets index the uncompressed buffer, so for a
 * compressed movie they are not file offsets.
 */
#include "production/format/SwfMovie.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <zlib.h>

#include "platform/base/ByteOrder.h"
#include "production/format/MemoryBitStream.h"
#include "production/format/SwfStreamUtils.h"

namespace {

// deflate never compresses better than about 1032 to 1.
constexpr uint64_t kMaxInflateRatio = 1032;
constexpr size_t kMinCompressedBody = 20;
constexpr uint16_t kEndTag = 0;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Inflates in a single call, so target must already have the expected size. Z_STREAM_END rules out
// a stream that is cut short or longer than target, and the total_out test one that ends early.
bool Inflate(const uint8_t* source, size_t sourceSize, std::vector<uint8_t>& target)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(source);
    stream.avail_in = static_cast<uInt>(sourceSize);
    stream.next_out = target.data();
    stream.avail_out = static_cast<uInt>(target.size());
    const int result = inflate(&stream, Z_FINISH);
    const bool complete = result == Z_STREAM_END && stream.total_out == target.size();
    inflateEnd(&stream);
    return complete;
}

// Skips the frame rectangle: 5 bits of field width, then four fields of that width.
void SkipFrameRect(SwfStream& stream)
{
    const int bits = static_cast<int>(stream.ReadBits(5));
    stream.ReadBits(bits);
    stream.ReadBits(bits);
    stream.ReadBits(bits);
    stream.ReadBits(bits);
    // The rectangle is padded to a whole byte: with 15-bit fields it takes 5 + 60 = 65 bits, hence
    // 9 bytes.
    stream.FlushBits();
}

} // namespace

// The end tag stops the walk and is left out of the list. A missing end tag is accepted, as is a
// single byte left before `end`.
std::optional<std::vector<SwfTag>> ReadSwfTags(const std::vector<uint8_t>& bytes, uint64_t from, uint64_t end)
{
    std::vector<SwfTag> tags;
    if (end > bytes.size() || from > end)
        return std::nullopt;
    uint64_t at = from;
    while (at + 2 <= end) {
        SwfTag tag;
        const uint16_t header = GetLe16(&bytes[at]);
        // The low 6 bits hold the length and the rest the code: 0x0043 is code 1 with 3 bytes. A
        // length of 0x3F says that a 32-bit length follows.
        tag.code = header >> 6;
        tag.length = header & 0x3Fu;
        at += 2;
        if (tag.length == 0x3F) {
            if (at + 4 > end)
                return std::nullopt;
            tag.length = GetLe32(&bytes[at]);
            at += 4;
        }
        if (tag.length > end - at)
            return std::nullopt;
        tag.dataOffset = at;
        at += tag.length;
        if (tag.code == kEndTag)
            break;
        tags.push_back(tag);
    }
    return tags;
}

std::optional<SwfMovie> ParseSwfBytes(std::vector<uint8_t> fileBytes)
{
    if (fileBytes.size() < SwfMovie::kHeaderBytes)
        return std::nullopt;
    SwfMovie movie;
    movie.compressed = std::memcmp(fileBytes.data(), "CWS", 3) == 0;
    if (!movie.compressed && std::memcmp(fileBytes.data(), "FWS", 3) != 0)
        return std::nullopt;
    movie.version = fileBytes[3];
    const uint64_t length = GetLe32(&fileBytes[4]);
    const size_t bodyBytes = fileBytes.size() - SwfMovie::kHeaderBytes;
    if (length < SwfMovie::kHeaderBytes || length > SwfMovie::kMaxBytes)
        return std::nullopt;
    if (movie.compressed) {
        // Bounds the claimed length before the buffer is allocated: a 20-byte body may claim at
        // most 20640 bytes.
        if (bodyBytes < kMinCompressedBody || length - SwfMovie::kHeaderBytes > bodyBytes * kMaxInflateRatio)
            return std::nullopt;
        std::vector<uint8_t> body(static_cast<size_t>(length - SwfMovie::kHeaderBytes));
        if (!Inflate(fileBytes.data() + SwfMovie::kHeaderBytes, bodyBytes, body))
            return std::nullopt;
        movie.bytes.assign(fileBytes.begin(), fileBytes.begin() + SwfMovie::kHeaderBytes);
        movie.bytes[0] = 'F';
        movie.bytes.insert(movie.bytes.end(), body.begin(), body.end());
    } else {
        if (length > fileBytes.size())
            return std::nullopt;
        // Drops the bytes after the length the header gives, so no tags are read from them.
        fileBytes.resize(static_cast<size_t>(length));
        movie.bytes = std::move(fileBytes);
    }

    // The buffer is lent to the stream by a move and comes back with Take, so movie.bytes must not
    // be used in between.
    MemoryBitStream stream(std::move(movie.bytes));
    try {
        stream.Seek(SwfMovie::kHeaderBytes);
        SkipFrameRect(stream);
        movie.frameRate = ReadU16(stream);
        movie.frameCount = ReadU16(stream);
    } catch (const SwfStreamError&) {
        return std::nullopt;
    }
    const uint64_t tagsStart = stream.Position();
    movie.bytes = stream.Take();
    auto tags = ReadSwfTags(movie.bytes, tagsStart, movie.bytes.size());
    if (!tags)
        return std::nullopt;
    movie.tags = std::move(*tags);
    return movie;
}

std::optional<SwfMovie> LoadSwfFile(const wxString& path)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.utf8_str(), "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0)
        return std::nullopt;
    const long size = std::ftell(file.get());
    // The limit is checked before the allocation. An empty file passes here and is refused by
    // ParseSwfBytes.
    if (size < 0 || static_cast<uint64_t>(size) > SwfMovie::kMaxBytes || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return std::nullopt;
    return ParseSwfBytes(std::move(bytes));
}
