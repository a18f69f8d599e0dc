/*
 * Builds ready-made MPEG-4 export settings as a serialized atom container.
 * BuildMpeg4ExportSettings reduces the mode to a preset index, and BuildContainer fills a tree
 * under the root "sean" with video, size and sound atoms and then single values. Just two things
 * depend on the preset: the video data rate and the last four bytes of the AAC settings; the rest
 * is the same for all.
 */
#include "production/format/Mpeg4ExportPresets.h"

#include <array>
#include <string>
#include <string_view>

#include "document/settings/QuickTimeAtoms.h"
#include "platform/movie/AtomContainer.h"

namespace {

// Indexed by the preset, like the tails below; a new preset needs an entry in both tables.
constexpr std::array<std::string_view, 3> kVideoDataRates = {"0000927C", "0000F424", "000155CC"};

// The AAC decompression settings: "frma", "mp4a", an elementary stream descriptor
// (128 kbit/s, low complexity at 44100 Hz, one channel), "srcq", "acbf", a terminator
// and eight bytes; the last four bytes differ by mode.
constexpr std::string_view kAacDecompression =
    "0000000C 66726D61 6D703461 0000000C 6D703461 00000000 00000033 65736473 00000000 03808080 22000000 "
    "04808080 14401500 18000001 F4000001 F4000580 80800212 08068080 80010200 00000C73 72637140 00000000 "
    "00000C61 63626600 00000000 00000800 00000000 000000";
constexpr std::array<std::string_view, 3> kAacDecompressionTails = {"00FA000C", "6D655652", "00000000"};

// mode indexes both tables unchecked, so it must be 0, 1 or 2.
std::vector<uint8_t> BuildContainer(size_t mode)
{
    AtomContainer atoms(AtomType("sean"));
    Atom& sean = atoms.Root();

    Atom& vide = sean.AddContainer(AtomType("vide"));
    vide.AddLeaf(AtomType("sptl"), "61766331 00000000 0018 00000300");
    vide.AddLeaf(AtomType("tprl"), "00000300 00000000 00000000");
    // The rate is only the first of the four fields in this leaf, so it is joined with the fixed
    // rest.
    vide.AddLeaf(AtomType("drat"), std::string(kVideoDataRates[mode]) + " 00000000 00000300 00000300");
    AddH264ExporterAtoms(vide, false);

    // vide is complete by now and not used again once sean gains further children.
    Atom& isiz = sean.AddContainer(AtomType("isiz"));
    isiz.AddLeaf(AtomType("iwdt"), "00000000");
    isiz.AddLeaf(AtomType("ihgt"), "00000000");
    isiz.AddLeaf(AtomType("scam"), "73703270");

    // The common text ends in the middle of a group of eight digits, so the tail must be joined on
    // before the digits become bytes.
    AddAacSoundAtoms(sean, BytesFromHex(std::string(kAacDecompression) + std::string(kAacDecompressionTails[mode])));

    // Values are written out with their leading zeros: four bytes each, except rtxt with two.
    sean.AddLeaf(AtomType("ftyp"), "6D703432");
    sean.AddLeaf(AtomType("envi"), "68323634");
    sean.AddLeaf(AtomType("enso"), "61616320");
    sean.AddLeaf(AtomType("conf"), "6D706734");
    sean.AddLeaf(AtomType("arat"), "00000080");
    sean.AddLeaf(AtomType("chan"), "00000001");
    sean.AddLeaf(AtomType("asrt"), "AC440000");
    sean.AddLeaf(AtomType("aqlt"), "00000040");
    sean.AddLeaf(AtomType("base"), "00000000");
    sean.AddLeaf(AtomType("txen"), "00000000");
    sean.AddLeaf(AtomType("rtxt"), "0000");
    sean.AddLeaf(AtomType("hint"), "00000001");
    sean.AddLeaf(AtomType("psiz"), "000005AA");
    sean.AddLeaf(AtomType("pdur"), "00000064");
    sean.AddLeaf(AtomType("rsmk"), "00000001");
    sean.AddLeaf(AtomType("bfrm"), "00000000");
    sean.AddLeaf(AtomType("prof"), "00000001");
    sean.AddLeaf(AtomType("vrai"), "00000000");
    return atoms.Serialize();
}

} // namespace

std::vector<uint8_t> BuildMpeg4ExportSettings(int mode)
{
    // Tested first, because the fallback below would otherwise turn this mode into a preset. The
    // empty result carries no settings.
    if (mode == kMpeg4ModeExporterDefaults)
        return {};
    // Every mode other than 0 and 1 ends up as preset 2, negative ones included, which keeps the
    // index within the tables.
    return BuildContainer(mode == 0 || mode == 1 ? static_cast<size_t>(mode) : 2);
}
