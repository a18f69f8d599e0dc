// The MPEG-4 preset containers and the read-back of a movie exporter's container.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/ByteOrder.h"
#include "platform/movie/AtomContainer.h"
#include "production/format/MovieExportSettingsAtoms.h"
#include "production/format/Mpeg4ExportPresets.h"
#include "resources/StringTable.h"

namespace {

std::string TypeText(uint32_t type)
{
    std::string text(4, ' ');
    // The first character comes from the top byte, so 0x61766331 reads "avc1".
    for (int i = 0; i < 4; ++i)
        text[static_cast<size_t>(i)] = static_cast<char>(type >> (24 - 8 * i));
    return text;
}

// "path:data size" of every leaf and "path/" of every parent, in order.
std::vector<std::string> Layout(const Atom& atom, const std::string& parent = "")
{
    const std::string path = parent + TypeText(atom.type);
    std::vector<std::string> layout;
    // An atom without children counts as a leaf even when it holds no data, which is why "clut"
    // appears with size 0.
    if (atom.children.empty()) {
        layout.push_back(path + ":" + std::to_string(atom.data.size()));
        return layout;
    }
    // A parent's entry ends in its child count and stands before its children's entries, so a
    // missing, extra or moved atom changes the list.
    layout.push_back(path + "/" + std::to_string(atom.children.size()));
    for (const Atom& child : atom.children)
        for (const std::string& entry : Layout(child, path + "/"))
            layout.push_back(entry);
    return layout;
}

} // namespace

// Builds the container for modes 0 to 2, parses it and compares the structure first, then the
// bytes of selected atoms. The structure is the same in the three modes; the data rate and the end
// of "cdec" are looked up by mode.
TEST(Mpeg4ExportPresetsTest, EachModeHasTheExactLayout)
{
    const std::vector<std::string> expected = {
        "sean/21", "sean/vide/14", "sean/vide/sptl:14", "sean/vide/tprl:12", "sean/vide/drat:16",
        "sean/vide/mpso:1", "sean/vide/mfra:4", "sean/vide/psfr:4", "sean/vide/bfra:1", "sean/vide/mpes:2",
        "sean/vide/hard:20", "sean/vide/ends:2", "sean/vide/cflg:2", "sean/vide/cmfr:4", "sean/vide/clut:0",
        "sean/vide/vers:8", "sean/isiz/3", "sean/isiz/iwdt:4", "sean/isiz/ihgt:4", "sean/isiz/scam:4",
        "sean/soun/6", "sean/soun/ssct:4", "sean/soun/ssrt:4", "sean/soun/ssss:2", "sean/soun/sscc:2",
        "sean/soun/cdec:115", "sean/soun/vers:8", "sean/ftyp:4", "sean/envi:4", "sean/enso:4", "sean/conf:4",
        "sean/arat:4", "sean/chan:4", "sean/asrt:4", "sean/aqlt:4", "sean/base:4", "sean/txen:4", "sean/rtxt:2",
        "sean/hint:4", "sean/psiz:4", "sean/pdur:4", "sean/rsmk:4", "sean/bfrm:4", "sean/prof:4", "sean/vrai:4"};
    const uint32_t dataRates[] = {37500, 62500, 87500};
    const std::vector<uint8_t> cdecTails[] = {BytesFromHex("00FA000C"), BytesFromHex("6D655652"),
                                              BytesFromHex("00000000")};
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        const std::vector<uint8_t> bytes = BuildMpeg4ExportSettings(mode);
        ASSERT_EQ(bytes.size(), 1219u);
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12), std::vector<uint8_t>(12, 0));
        // The big-endian size after the 12 zero bytes counts from its own first byte to the end:
        // 1219 - 12 = 1207.
        EXPECT_EQ(GetBe32(&bytes[12]), 1207u);
        AtomContainer atoms;
        ASSERT_EQ(AtomContainer::Parse(bytes, atoms), S_OK);
        EXPECT_EQ(Layout(atoms.Root()), expected);
        const Atom& video = *atoms.Root().Child(AtomType("vide"));
        // The fields are the codec "avc1", four zero bytes, the depth 0x0018 = 24 and the spatial
        // quality 0x300, the same values the read-back test expects in the settings.
        EXPECT_EQ(video.Child(AtomType("sptl"))->data, BytesFromHex("61766331 00000000 0018 00000300"));
        std::vector<uint8_t> drat = BytesFromHex("00000000 00000000 00000300 00000300");
        // The rate fills the first four bytes, big-endian; the remaining twelve are equal in the
        // three modes.
        PutBe32(drat.data(), dataRates[mode]);
        EXPECT_EQ(video.Child(AtomType("drat"))->data, drat);
        const std::vector<uint8_t>& cdec = atoms.Root().Child(AtomType("soun"))->Child(AtomType("cdec"))->data;
        EXPECT_EQ(std::vector<uint8_t>(cdec.end() - 4, cdec.end()), cdecTails[mode]);
        EXPECT_EQ(std::vector<uint8_t>(cdec.begin() + 36, cdec.begin() + 70),
                  BytesFromHex("03808080 22000000 04808080 14401500 18000001 F4000001 F4000580 80800212 0806"));
        EXPECT_EQ(atoms.Root().Child(AtomType("psiz"))->data, BytesFromHex("000005AA"));
        // 0xAC44 is 44100, so the rate is held as 16.16 fixed point with an empty fraction.
        EXPECT_EQ(atoms.Root().Child(AtomType("asrt"))->data, BytesFromHex("AC440000"));
    }
    // The modes differ only in the data rate and the last four bytes of "cdec".
    const std::vector<uint8_t> first = BuildMpeg4ExportSettings(0);
    const std::vector<uint8_t> second = BuildMpeg4ExportSettings(1);
    int differences = 0;
    for (size_t i = 0; i < first.size(); ++i)
        differences += first[i] != second[i];
    // Eight is the upper bound from two four-byte fields. Between modes 0 and 1 the rates
    // 0x0000927C and 0x0000F424 share their two high bytes, so fewer bytes than that really
    // differ.
    EXPECT_LE(differences, 8);
}

// An empty result is how mode 3 says that there are no preset settings, while numbers outside 0 to
// 3, negative ones included, fall back to mode 2.
TEST(Mpeg4ExportPresetsTest, ModeThreeHasNoContainerAndUnknownModesUseModeTwo)
{
    EXPECT_TRUE(BuildMpeg4ExportSettings(3).empty());
    EXPECT_EQ(BuildMpeg4ExportSettings(7), BuildMpeg4ExportSettings(2));
    EXPECT_EQ(BuildMpeg4ExportSettings(-1), BuildMpeg4ExportSettings(2));
}

// Takes a preset through Read into the flat settings and on through Apply into encoder options, so
// both directions have to agree on the fields.
TEST(MovieExportSettingsAtomsTest, ReadsTheSettingsBackFromAContainer)
{
    QuickTimeExportSettings settings;
    const std::vector<uint8_t> preset = BuildMpeg4ExportSettings(1);
    ASSERT_TRUE(MovieExportSettingsAtoms::Read(preset, settings));
    EXPECT_EQ(settings.qtCodecType, AtomType("avc1"));
    EXPECT_EQ(settings.qtCodecName, "H.264");
    EXPECT_EQ(settings.qtDepth, 24);
    EXPECT_EQ(settings.spatialQuality, 0x300u);
    EXPECT_EQ(settings.temporalQuality, 0x300u);
    EXPECT_EQ(settings.dataRate, 62500);
    EXPECT_EQ(settings.qtSampleRate, 0xAC440000u);
    EXPECT_EQ(settings.qtSampleBits, 16);
    EXPECT_EQ(settings.qtChannels, 1);
    EXPECT_EQ(settings.audioCompressionType, AtomType("mp4a"));
    EXPECT_EQ(settings.qtAudioName, "AAC");
    EXPECT_EQ(settings.qtIncludeAudio, 1);
    // The container is kept byte for byte next to the decoded fields, and Apply depends on it:
    // with an empty one it fails.
    EXPECT_EQ(settings.settingsContainer, preset);

    MovieEncoderOptions options;
    ASSERT_EQ(MovieExportSettingsAtoms::Apply(settings, options), S_OK);
    EXPECT_EQ(options.dataRate, 62500u);
    EXPECT_EQ(options.audioKbps, 128u);
}

// Writes options whose two qualities are 0 and reads them back: both settings must come out as 1.
// A second pass through Apply then shows that the kept container carries the corrected values too,
// and not just the decoded fields.
TEST(MovieExportSettingsAtomsTest, ATemporalQualityOfZeroTakesTheSpatialOne)
{
    MovieEncoderOptions options;
    options.spatialQuality = 0;
    options.temporalQuality = 0;
    // The trailing space belongs to the code, which needs four characters.
    options.soundCodec = AtomType("raw ");
    options.soundEnabled = false;
    AtomContainer atoms;
    WriteMovieEncoderOptions(options, atoms);
    QuickTimeExportSettings settings;
    ASSERT_TRUE(MovieExportSettingsAtoms::Read(atoms.Serialize(), settings));
    EXPECT_EQ(settings.spatialQuality, 1u);
    EXPECT_EQ(settings.temporalQuality, 1u);
    // The name is compared with the string resource rather than a literal, so the test holds
    // whatever text the resource has.
    EXPECT_EQ(settings.qtAudioName, LoadResourceString(431));
    EXPECT_EQ(settings.qtIncludeAudio, 0);
    // The stored container holds the rewritten atoms.
    MovieEncoderOptions stored;
    ASSERT_EQ(MovieExportSettingsAtoms::Apply(settings, stored), S_OK);
    EXPECT_EQ(stored.spatialQuality, 1u);
    EXPECT_EQ(stored.temporalQuality, 1u);
}

// Read must either succeed or leave the settings as they were. One input is cut short and the
// other is well formed but lacks the sound atom, so both a parse failure and a missing part are
// covered.
TEST(MovieExportSettingsAtomsTest, AnUnreadableContainerChangesNothing)
{
    const QuickTimeExportSettings before;
    QuickTimeExportSettings settings;
    std::vector<uint8_t> cut = BuildMpeg4ExportSettings(0);
    // The size field still claims 1207 bytes, far more than the 600 that remain.
    cut.resize(600);
    EXPECT_FALSE(MovieExportSettingsAtoms::Read(cut, settings));
    AtomContainer noSound;
    MovieEncoderOptions options;
    WriteMovieEncoderOptions(options, noSound);
    // The index relies on WriteMovieEncoderOptions adding "soun" second; if that order changes,
    // this line removes a different atom and the test no longer covers missing sound.
    noSound.Root().children.erase(noSound.Root().children.begin() + 1); // "soun"
    EXPECT_FALSE(MovieExportSettingsAtoms::Read(noSound.Serialize(), settings));
    EXPECT_EQ(settings, before);

    // Without a container Apply has nothing to decode and must report failure instead of handing
    // out default options as a result.
    settings.settingsContainer.clear();
    EXPECT_EQ(MovieExportSettingsAtoms::Apply(settings, options), E_FAIL);
}
