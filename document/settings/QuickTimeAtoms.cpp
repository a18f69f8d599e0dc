#include "document/settings/QuickTimeAtoms.h"

#include <string_view>

#include "platform/movie/AtomContainer.h"

namespace {

// The AAC codec settings: "frma", "mp4a", an MPEG-4 elementary stream descriptor
// (object type 0x40, stream type 0x15, 64000 bit/s, low complexity at 44100 Hz mono),
// "srcq", "acbf", a terminator and eight trailing bytes.
constexpr std::string_view kAacCodecSettings =
    "0000000C 66726D61 6D703461 0000000C 6D703461 00000000 00000033 65736473 00000000 03808080 22000000 "
    "04808080 14401500 18000000 FA000000 FA000580 80800212 08068080 80010200 00000C73 72637140 00000000 "
    "00000C61 63626600 00000000 00000800 00000000 00000030 801D88";

} // namespace

void AddH264ExporterAtoms(Atom& video, bool bFrames)
{
    video.AddLeaf(AtomType("mpso"), "00");
    video.AddLeaf(AtomType("mfra"), "00000000");
    video.AddLeaf(AtomType("psfr"), "00000000");
    video.AddLeaf(AtomType("bfra"), bFrames ? "01" : "00");
    video.AddLeaf(AtomType("mpes"), "0000");
    video.AddLeaf(AtomType("hard"), "00000000 00000000 00000000 00000000 00000000");
    video.AddLeaf(AtomType("ends"), "0000");
    video.AddLeaf(AtomType("cflg"), "0044");
    video.AddLeaf(AtomType("cmfr"), "6170706C");
    video.AddLeaf(AtomType("clut"), "");
    video.AddLeaf(AtomType("vers"), "0003001C 00010000");
}

void AddAacSoundAtoms(Atom& root, std::vector<uint8_t> decompression)
{
    Atom& sound = root.AddContainer(AtomType("soun"));
    sound.AddLeaf(AtomType("ssct"), "6D703461");
    sound.AddLeaf(AtomType("ssrt"), "AC440000");
    sound.AddLeaf(AtomType("ssss"), "0010");
    sound.AddLeaf(AtomType("sscc"), "0001");
    sound.AddLeaf(AtomType("cdec"), std::move(decompression));
    sound.AddLeaf(AtomType("vers"), "00030014 00010000");
}

std::vector<uint8_t> DefaultH264AtomContainer()
{
    AtomContainer atoms(AtomType("sean"));
    Atom& sean = atoms.Root();

    Atom& vide = sean.AddContainer(AtomType("vide"));
    vide.AddLeaf(AtomType("sptl"), "61766331 00000000 00180000 0300");
    vide.AddLeaf(AtomType("tprl"), "00000200 00000000 00000000");
    vide.AddLeaf(AtomType("drat"), "00000000 FFFF8000 00000100 00000100");
    AddH264ExporterAtoms(vide, true);
    Atom& effe = vide.AddContainer(AtomType("effe"), 2);
    Atom& fxfx = effe.AddContainer(AtomType("fxfx"));
    fxfx.AddLeaf(AtomType("rect"), "00E8018E 022E0371");
    fxfx.AddLeaf(AtomType("spli"), "00000000", 1);
    fxfx.AddLeaf(AtomType("spli"), "00000000", 2);
    fxfx.AddLeaf(AtomType("twis"), "");
    vide.AddLeaf(AtomType("trnc"), "00");

    Atom& isiz = sean.AddContainer(AtomType("isiz"));
    isiz.AddLeaf(AtomType("iwdt"), "00000000");
    isiz.AddLeaf(AtomType("ihgt"), "00000000");
    isiz.AddLeaf(AtomType("clap"), "00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000");
    isiz.AddLeaf(AtomType("pasp"), "00000000 00000000");
    isiz.AddLeaf(AtomType("scam"), "00000000");
    isiz.AddLeaf(AtomType("dint"), "00");
    isiz.AddLeaf(AtomType("uenf"), "00");

    AddAacSoundAtoms(sean, BytesFromHex(kAacCodecSettings));

    sean.AddLeaf(AtomType("envi"), "01");
    sean.AddLeaf(AtomType("enso"), "01");
    Atom& saving = sean.AddContainer(AtomType("save"));
    saving.AddLeaf(AtomType("fast"), "01");
    saving.AddLeaf(AtomType("ssty"), "0001");

    return atoms.Serialize();
}
