// SWF streams, the long tag header, loading plain and compressed movies, and the
// replacement of constant-pool strings.
#include <gtest/gtest.h>

#include <zlib.h>

#include "production/format/MemoryBitStream.h"
#include "production/format/SwfCompression.h"
#include "production/format/SwfMovie.h"
#include "production/format/SwfStreamUtils.h"
#include "production/format/SwfStringReplacer.h"
#include "tests/support/RiffBytes.h"
#include "tests/support/TempDir.h"

using riffbytes::Bytes;
using riffbytes::ReadFile;
using riffbytes::WriteFile;

namespace {

void Append16(Bytes& bytes, uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void AppendString(Bytes& bytes, std::string_view text)
{
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
}

// Uses the long header even for short data, so a tag's data starts six bytes after the tag, which
// the fixed offsets in the tests below rely on.
Bytes Tag(uint16_t code, const Bytes& data)
{
    Bytes bytes;
    MemoryBitStream stream;
    WriteLongTagHeader(stream, code, static_cast<uint32_t>(data.size()));
    bytes = stream.Take();
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

// A push action of the records (type byte and payload each).
Bytes Push(const Bytes& records)
{
    // The two-byte length after the action code counts the records alone, not the three bytes in
    // front of them.
    Bytes action = {0x96};
    Append16(action, static_cast<uint16_t>(records.size()));
    action.insert(action.end(), records.begin(), records.end());
    return action;
}

// Actions: a constant pool of the texts, then the pushes, then the end action.
Bytes Actions(const std::vector<std::string>& pool, const std::vector<Bytes>& pushes)
{
    // The pool action's length covers the two-byte count and the zero-terminated texts, so the
    // body is built first and measured afterwards.
    Bytes body;
    Append16(body, static_cast<uint16_t>(pool.size()));
    for (const std::string& text : pool)
        AppendString(body, text);
    Bytes actions = {0x88};
    Append16(actions, static_cast<uint16_t>(body.size()));
    actions.insert(actions.end(), body.begin(), body.end());
    actions.push_back(0x07); // a one-byte action between them
    for (const Bytes& push : pushes)
        actions.insert(actions.end(), push.begin(), push.end());
    actions.push_back(0);
    return actions;
}

// An uncompressed movie: header, an empty frame rectangle, 12 frames/s, one frame,
// the tags and the end tag.
Bytes Movie(const std::vector<Bytes>& tags)
{
    // The four zeros after the version are filled in below. The rectangle takes one zero byte, the
    // rate is the 8.8 value 0x0C00 and the frame count is 1, so the first tag starts at offset 13.
    Bytes movie = {'F', 'W', 'S', 8, 0, 0, 0, 0, 0x00, 0x00, 0x0C, 0x01, 0x00};
    for (const Bytes& tag : tags)
        movie.insert(movie.end(), tag.begin(), tag.end());
    movie.push_back(0x40); // show frame (code 1, length 0)
    movie.push_back(0x00);
    movie.push_back(0);
    movie.push_back(0);
    // The length covers the whole movie, header and end tag included, so it can be stored once
    // nothing more is appended.
    const auto length = static_cast<uint32_t>(movie.size());
    for (int i = 0; i < 4; ++i)
        movie[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(length >> (8 * i));
    return movie;
}

Bytes Compress(const Bytes& movie)
{
    // compressBound gives the worst case for the buffer; compress then lowers size to what it
    // wrote, and no more than that is copied into the file.
    uLongf size = compressBound(static_cast<uLong>(movie.size()));
    Bytes body(size);
    compress(body.data(), &size, movie.data() + 8, static_cast<uLong>(movie.size() - 8));
    // The first eight bytes stay uncompressed, and their length field goes on giving the size of
    // the plain movie.
    Bytes file(movie.begin(), movie.begin() + 8);
    file[0] = 'C';
    file.insert(file.end(), body.begin(), body.begin() + static_cast<long>(size));
    return file;
}

// Record type 8 carries a one-byte pool index and type 9 a two-byte one, low byte first, so this
// pushes constants 0 and 1. It has to be defined before kTitleMovie, which is initialised from it.
const Bytes kPushBothConstants = Push({8, 0, 9, 1, 0});
const Bytes kTitleMovie = Movie({Tag(12, Actions({"title", "sub", "ab"}, {kPushBothConstants, Push({8, 2})}))});

} // namespace

// The first two bytes hold the code shifted left by six with the low bits set to 0x3F, the sign
// that a 32-bit length follows: 12 * 64 + 63 = 0x033F, low byte first.
TEST(SwfStreamTest, WritesTheLongTagHeader)
{
    MemoryBitStream stream;
    WriteLongTagHeader(stream, 12, 0x12345);
    EXPECT_EQ(stream.Take(), (Bytes{0x3F, 0x03, 0x45, 0x23, 0x01, 0x00}));
}

TEST(SwfStreamTest, BitFieldsAndValuesRoundTrip)
{
    MemoryBitStream stream;
    WriteU32(stream, 0);
    // The 5 and 9 bits are packed from the high bit down into 10110111 111111, and the next whole
    // value pads them with two zero bits to B7 FC.
    stream.WriteBits(0b10110, 5);
    stream.WriteBits(0x1FF, 9);
    WriteU32(stream, 0xA1B2C3D4); // pads the pending bits
    // Patching the value at 0 must not move the write position: 4 + 2 + 4 bytes leave it at 10.
    WriteU32At(stream, 0, 0x11223344);
    EXPECT_EQ(stream.Position(), 10u);
    EXPECT_EQ(stream.Bytes(), (Bytes{0x44, 0x33, 0x22, 0x11, 0xB7, 0xFC, 0xD4, 0xC3, 0xB2, 0xA1}));
    stream.Seek(6);
    EXPECT_EQ(ReadU16(stream), 0xC3D4);
    stream.Attach({0b10110111, 0b11111100, 'h', 'i', 0});
    EXPECT_EQ(stream.ReadBits(5), 0b10110u);
    EXPECT_EQ(stream.ReadBits(9), 0x1FFu);
    // Reading the string first drops the two unread bits of the second byte. The string and its
    // terminator use up the input, so one more byte has to throw.
    EXPECT_EQ(ReadNarrowString(stream), "hi");
    EXPECT_THROW(stream.ReadByte(), SwfStreamError);
}

TEST(SwfMovieTest, LoadsPlainAndCompressedMovies)
{
    TempDir dir;
    for (const Bytes& file : {kTitleMovie, Compress(kTitleMovie)}) {
        WriteFile(dir / "movie.swf", file);
        const std::optional<SwfMovie> movie = LoadSwfFile((dir / "movie.swf").string());
        ASSERT_TRUE(movie);
        EXPECT_EQ(movie->compressed, file[0] == 'C');
        // The loaded bytes are the plain movie in either case, signature included, so code behind
        // the loader need not tell the two kinds apart; the flag alone remembers the difference.
        EXPECT_EQ(movie->bytes, kTitleMovie);
        EXPECT_EQ(movie->frameRate, 0x0C00);
        EXPECT_EQ(movie->frameCount, 1);
        // The list holds the action tag and the show-frame tag but not the end tag that closes the
        // movie.
        ASSERT_EQ(movie->tags.size(), 2u);
        EXPECT_EQ(movie->tags[0].code, 12);
        EXPECT_EQ(movie->tags[1].code, 1);
    }
}

// Each case changes one thing in an otherwise good movie, and parsing must give no movie at all
// rather than part of one. Several set the header length too low or too high, because a loader
// takes buffer sizes from it.
TEST(SwfMovieTest, RefusesHeadersAndBodiesThatContradictTheFile)
{
    auto withLength = [](Bytes movie, uint32_t length) {
        for (int i = 0; i < 4; ++i)
            movie[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(length >> (8 * i));
        return movie;
    };
    const Bytes compressed = Compress(kTitleMovie);
    Bytes badSignature = kTitleMovie;
    badSignature[0] = 'X';
    Bytes badTag = kTitleMovie;
    // Byte 15 is the low byte of the first tag's length, after the 13-byte header and the two
    // bytes of the code. It becomes 127 while just 37 bytes follow the tag header.
    badTag[15] = 0x7F; // the first tag's length reaches past the movie
    Bytes corrupt = compressed;
    // Offset 12 lies inside the zlib data, past the eight plain header bytes.
    corrupt[12] ^= 0xFF;
    const std::pair<const char*, Bytes> cases[] = {
        {"header length below 8", withLength(kTitleMovie, 7)},
        {"header length beyond the file", withLength(kTitleMovie, static_cast<uint32_t>(kTitleMovie.size() + 1))},
        {"compressed length beyond the inflate ratio", withLength(compressed, 0x7FFFFFFF)},
        {"compressed body shorter than claimed", withLength(compressed, static_cast<uint32_t>(kTitleMovie.size() + 4))},
        {"compressed body longer than claimed", withLength(compressed, static_cast<uint32_t>(kTitleMovie.size() - 4))},
        {"corrupt compressed body", corrupt},
        {"compressed body under 20 bytes", Bytes(compressed.begin(), compressed.begin() + 20)},
        {"unknown signature", badSignature},
        {"tag past the end", badTag},
        {"header only", Bytes(kTitleMovie.begin(), kTitleMovie.begin() + 8)},
        {"too short", Bytes{'F', 'W', 'S'}},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(ParseSwfBytes(bytes)) << name;
}

// Runs the replacement on the title movie, whose pushes use its three constants, and checks the
// pool texts and the count. The values are written in place, so a shorter one is filled with
// spaces and one that does not fit is left out and not counted.
TEST(SwfStringReplacerTest, ReplacesConstantsThePushesUse)
{
    struct Case {
        const char* name;
        SwfStringPairs pairs;
        Bytes expectedPool; // the three constants after the call
        int replaced;
    };
    auto pool = [](std::string_view a, std::string_view b, std::string_view c) {
        Bytes bytes;
        AppendString(bytes, a);
        AppendString(bytes, b);
        AppendString(bytes, c);
        return bytes;
    };
    // Lengths are compared in UTF-8 bytes: one accented letter takes two bytes and fits "ab",
    // while two of them take four and do not fit the three of "sub".
    const Case cases[] = {
        {"padded with spaces, two-byte index too", {{"title", "Hi"}, {"sub", "xyz"}}, pool("Hi   ", "xyz", "ab"), 2},
        {"a longer value leaves the constant", {{"sub", "longer"}}, pool("title", "sub", "ab"), 0},
        {"an empty value becomes spaces", {{"title", ""}}, pool("     ", "sub", "ab"), 1},
        {"lengths count encoded bytes", {{"ab", wxString::FromUTF8("\xC3\xA9")}, {"sub", wxString::FromUTF8("\xC3\xA9\xC3\xA9")}},
         pool("title", "sub", "\xC3\xA9"), 1},
        {"no key matches", {{"other", "x"}}, pool("title", "sub", "ab"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir / "movie.swf", kTitleMovie);
        // Starts at a value the call cannot return as a count, so a result of 0 shows that it was
        // really written.
        int replaced = -1;
        ASSERT_EQ(ReplaceSwfStrings((dir / "movie.swf").string(), c.pairs, &replaced), S_OK);
        EXPECT_EQ(replaced, c.replaced);
        const Bytes after = ReadFile(dir / "movie.swf");
        // An unchanged file size means that no tag length, action length or header length needs
        // adjusting.
        ASSERT_EQ(after.size(), kTitleMovie.size());
        const Bytes before = pool("title", "sub", "ab");
        // Finds the pool in the source movie instead of fixing its offset; the same offset holds
        // in the changed file because the size is equal.
        const auto at = std::search(kTitleMovie.begin(), kTitleMovie.end(), before.begin(), before.end());
        const auto offset = at - kTitleMovie.begin();
        EXPECT_EQ(Bytes(after.begin() + offset, after.begin() + offset + static_cast<long>(before.size())),
                  c.expectedPool);
        EXPECT_EQ(Bytes(after.begin(), after.begin() + offset), Bytes(kTitleMovie.begin(), at));
    }
}

TEST(SwfStringReplacerTest, UnusedOrUnreachableConstantsStay)
{
    const SwfStringPairs pairs = {{"title", "T"}, {"sub", "S"}, {"ab", "A"}};
    // Each movie has a pool or a push that must not lead to a replacement. The type 10 record
    // hides the index behind it, the two-byte index 0, 1 means 256, and the length 0x40 claims 64
    // bytes where two are left. In the fourth case the zero after the one-byte push would select
    // "title" if it were read as its index.
    const std::pair<const char*, Bytes> cases[] = {
        {"a type 10 record ends the push", Movie({Tag(12, Actions({"title", "sub", "ab"}, {Push({10, 8, 0})}))})},
        {"an index past the pool", Movie({Tag(12, Actions({"title"}, {Push({8, 3, 9, 0, 1})}))})},
        {"a push action longer than its tag", Movie({Tag(12, Bytes{0x96, 0x40, 0x00, 8, 0})})},
        {"an index past the push action's end",
         Movie({Tag(12, Actions({"title"}, {Bytes{0x96, 0x01, 0x00, 8}, Bytes{0x00}}))})},
        {"no push", Movie({Tag(12, Actions({"title", "sub", "ab"}, {}))})},
    };
    for (const auto& [name, movie] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        WriteFile(dir / "movie.swf", movie);
        int replaced = -1;
        EXPECT_EQ(ReplaceSwfStrings((dir / "movie.swf").string(), pairs, &replaced), S_OK);
        // Such input is not an error: the call succeeds, counts nothing and leaves the file as it
        // was.
        EXPECT_EQ(replaced, 0);
        EXPECT_EQ(ReadFile(dir / "movie.swf"), movie);
    }
}

// Actions also sit in places other than plain action tags. Tag 39 is a sprite with its own list of
// tags after four bytes, and tag 59 has a two-byte sprite id before its actions, so both prefixes
// must be skipped before reading. Each action block brings its own pool, and the count adds up
// over both.
TEST(SwfStringReplacerTest, ReachesActionsInsideSpritesAndInitActions)
{
    Bytes sprite = {1, 0, 1, 0}; // sprite id, frame count
    const Bytes inner = Tag(12, Actions({"title"}, {Push({8, 0})}));
    sprite.insert(sprite.end(), inner.begin(), inner.end());
    // The two zero bytes are the end tag of the sprite's inner list, separate from the one that
    // ends the movie.
    sprite.push_back(0);
    sprite.push_back(0);
    Bytes init = {5, 0};
    const Bytes initActions = Actions({"sub"}, {Push({8, 0})});
    init.insert(init.end(), initActions.begin(), initActions.end());
    TempDir dir;
    WriteFile(dir / "movie.swf", Movie({Tag(39, sprite), Tag(59, init)}));
    int replaced = 0;
    ASSERT_EQ(ReplaceSwfStrings((dir / "movie.swf").string(), {{"title", "T"}, {"sub", "S"}}, &replaced), S_OK);
    EXPECT_EQ(replaced, 2);
}

TEST(SwfStringReplacerTest, CompressedAndDamagedFilesAreRefusedAndLeftAlone)
{
    Bytes damaged = kTitleMovie;
    // Cuts off the end tag, the show-frame tag and two bytes of the action tag, while the header
    // still claims the full length.
    damaged.resize(damaged.size() - 6);
    for (const Bytes& file : {Compress(kTitleMovie), damaged}) {
        TempDir dir;
        WriteFile(dir / "movie.swf", file);
        EXPECT_EQ(ReplaceSwfStrings((dir / "movie.swf").string(), {{"title", "T"}}), E_FAIL);
        EXPECT_EQ(ReadFile(dir / "movie.swf"), file);
    }
}

// Compression rewrites the file in place, reports S_FALSE without touching one that is already
// compressed, and fails on a damaged one without changing it.
TEST(SwfCompressionTest, CompressesAPlainMovieOnce)
{
    TempDir dir;
    WriteFile(dir / "movie.swf", kTitleMovie);
    ASSERT_EQ(CompressSwfFile((dir / "movie.swf").string()), S_OK);
    const Bytes compressed = ReadFile(dir / "movie.swf");
    EXPECT_EQ(compressed[0], 'C');
    // Version and length keep their values after compression; the length still means the plain
    // size, which the loader needs to unpack the body.
    EXPECT_EQ(Bytes(compressed.begin() + 1, compressed.begin() + 8), Bytes(kTitleMovie.begin() + 1, kTitleMovie.begin() + 8));
    const std::optional<SwfMovie> movie = LoadSwfFile((dir / "movie.swf").string());
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->bytes, kTitleMovie);
    EXPECT_EQ(CompressSwfFile((dir / "movie.swf").string()), S_FALSE);
    EXPECT_EQ(ReadFile(dir / "movie.swf"), compressed);

    const Bytes damaged(kTitleMovie.begin(), kTitleMovie.end() - 5);
    WriteFile(dir / "damaged.swf", damaged);
    EXPECT_EQ(CompressSwfFile((dir / "damaged.swf").string()), E_FAIL);
    EXPECT_EQ(ReadFile(dir / "damaged.swf"), damaged);
    // Exactly the two movies remain in the folder, so neither the successful nor the failed call
    // leaves a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}
