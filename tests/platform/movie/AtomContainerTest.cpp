/*
 * Pins the byte format of a tree of typed atoms and the way movie encoder options travel through
 * it. A small sample tree is serialized, compared with literal bytes and parsed back, and damaged
 * copies of those bytes must be refused without touching the target. The option tests add a second
 * layer: options go into a container, through bytes and out again, so a mismatch there can come
 * from either layer.
 */
#include "platform/movie/AtomContainer.h"

#include <gtest/gtest.h>

#include "platform/movie/MovieEncoderOptions.h"

namespace {

AtomContainer Sample()
{
    AtomContainer atoms;
    Atom& video = atoms.Root().AddContainer(AtomType("vide"));
    // The hex text holds the leaf's data, 14 bytes here; the empty text below gives a leaf with a
    // header and no data.
    video.AddLeaf(AtomType("sptl"), "61766331 00000000 0018 00000300");
    video.AddLeaf(AtomType("clut"), "");
    // The id is given here; the atoms added above without one get id 1, as the expected bytes
    // show.
    atoms.Root().AddLeaf(AtomType("spli"), "01", 2);
    return atoms;
}

} // namespace

TEST(AtomContainerTest, SerializesTheExactLayoutAndReadsItBack)
{
    const std::vector<uint8_t> bytes = Sample().Serialize();
    // An atom header takes 20 bytes, and its leading size counts the header and everything nested
    // in it. "vide" is 20 + 34 + 20 = 74 (0x4A), and the root is 20 + 74 + 21 = 115 (0x73).
    const std::vector<uint8_t> expected = BytesFromHex(
        "00000000 00000000 00000000"                                  // container header
        "00000073 7365616E 00000001 0000 0002 00000000"              // "sean", 2 children
        "0000004A 76696465 00000001 0000 0002 00000000"              // "vide", 2 children
        "00000022 7370746C 00000001 0000 0000 00000000 61766331 00000000 0018 00000300"
        "00000014 636C7574 00000001 0000 0000 00000000"              // "clut", no data
        "00000015 73706C69 00000002 0000 0000 00000000 01");          // "spli" id 2
    EXPECT_EQ(bytes, expected);
    AtomContainer read;
    ASSERT_EQ(AtomContainer::Parse(bytes, read), S_OK);
    EXPECT_EQ(read, Sample());
    EXPECT_NE(read.Root().Child(AtomType("spli"), 2), nullptr);
    EXPECT_EQ(read.Root().Child(AtomType("spli"), 1), nullptr);
}

TEST(AtomContainerTest, RefusesTruncatedAndSelfContradictingBytes)
{
    const std::vector<uint8_t> good = Sample().Serialize();
    std::vector<std::vector<uint8_t>> bad;
    bad.emplace_back(good.begin(), good.end() - 1);   // cut short
    bad.push_back(good);
    bad.back().push_back(0);                           // a byte after the root
    bad.push_back(good);
    // The root starts at byte 12, after the container header, and the low byte of its child count
    // is 15 bytes further on.
    bad.back()[12 + 15] = 3;                           // more children than bytes
    bad.push_back(good);
    // "vide" starts at 12 + 20 = 32, and offset 3 is the low byte of its big-endian size. 0x10 is
    // 16, below the 20 header bytes; 0xFF further down is 255, above the root's 115.
    bad.back()[32 + 3] = 0x10;                         // "vide" smaller than its header
    bad.push_back(good);
    bad.back()[32 + 3] = 0xFF;                         // "vide" larger than its parent
    bad.emplace_back(good.begin(), good.begin() + 12); // no root
    for (size_t i = 0; i < bad.size(); ++i) {
        AtomContainer read = Sample();
        // The zero type marks the target, so a parse that fails after a partial write would show
        // up below.
        read.Root().type = 0;
        EXPECT_EQ(AtomContainer::Parse(bad[i], read), E_FAIL) << i;
        EXPECT_EQ(read.Root().type, 0u) << "left unchanged on failure, case " << i;
    }
}

TEST(AtomContainerTest, RefusesNestingBeyondTheDepthLimit)
{
    AtomContainer deep;
    Atom* atom = &deep.Root();
    // The inclusive bound adds kMaxDepth + 1 nested containers below the root, and the leaf lies
    // one level deeper still.
    for (int i = 0; i <= AtomContainer::kMaxDepth; ++i)
        atom = &atom->AddContainer(AtomType("nest"));
    atom->AddLeaf(AtomType("leaf"), "00");
    AtomContainer read;
    EXPECT_EQ(AtomContainer::Parse(deep.Serialize(), read), E_FAIL);
}

TEST(MovieEncoderOptionsTest, OptionsWrittenIntoAContainerReadBackTheSame)
{
    MovieEncoderOptions options;
    options.spatialQuality = 0x3FF;
    options.temporalQuality = 0x300;
    options.frameRateFixed = 15 << 16;
    options.keyFrameRate = 30;
    options.dataRate = 62500;
    // 16.16 fixed point, with the whole number in the upper half. 48000 << 16 is 3145728000, too
    // large for a signed 32-bit int, hence the unsigned literal.
    options.sampleRateFixed = 48000u << 16;
    options.channels = 2;
    options.audioKbps = 96;
    options.soundEnabled = false;
    AtomContainer atoms;
    WriteMovieEncoderOptions(options, atoms);
    AtomContainer read;
    ASSERT_EQ(AtomContainer::Parse(atoms.Serialize(), read), S_OK);
    MovieEncoderOptions back;
    ASSERT_EQ(ReadMovieEncoderOptions(read, back), S_OK);
    EXPECT_EQ(back, options);
    EXPECT_EQ(back.SampleRate(), 48000);
    EXPECT_DOUBLE_EQ(back.FrameRate(), 15.0);
}

TEST(MovieEncoderOptionsTest, AContainerWithoutItsQualityAtomsIsRefused)
{
    MovieEncoderOptions options;
    // A value set beforehand shows that a refused read leaves it alone.
    options.channels = 7;
    EXPECT_EQ(ReadMovieEncoderOptions(Sample(), options), E_FAIL); // no "tprl", "drat" or "soun"
    EXPECT_EQ(options.channels, 7);
}

TEST(MovieEncoderOptionsTest, SpatialQualityMapsOntoTheRateFactor)
{
    // The pairs fit 51 * (0x400 - quality) / 0x400 rounded to the nearest integer: 0x300 gives
    // 12.75, so 13, and 0x200 gives 25.5, so 26. Qualities above 0x400 stay at 0.
    const std::pair<uint32_t, int> cases[] = {{0x400, 0}, {0x300, 13}, {0x200, 26}, {0, 51}, {0x800, 0}};
    for (const auto& [quality, rateFactor] : cases) {
        MovieEncoderOptions options;
        options.spatialQuality = quality;
        EXPECT_EQ(options.ConstantRateFactor(), rateFactor) << quality;
    }
}
