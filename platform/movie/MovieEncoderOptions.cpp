/*
 * Translates between encoder options and the fixed-size big-endian leaves of a settings container.
 * Reading gathers the required leaves of "vide" and "soun" first and copies fields by byte offset.
 * Writing overwrites leaves in place or adds missing ones, so unrelated atoms in the container
 * survive.
 */
#include "platform/movie/MovieEncoderOptions.h"

#include <algorithm>
#include <cmath>

#include "platform/base/ByteOrder.h"

namespace {

constexpr uint32_t kLosslessQuality = 0x400;
constexpr int kWorstRateFactor = 51;

// Accepts a null parent, so a missing "vide" or "soun" simply yields null for its leaves. The
// exact size check is what makes the fixed offsets of the readers valid.
const std::vector<uint8_t>* LeafData(const Atom* parent, uint32_t type, size_t size)
{
    const Atom* atom = parent ? parent->Child(type) : nullptr;
    return atom && atom->children.empty() && atom->data.size() == size ? &atom->data : nullptr;
}

void SetLeaf(Atom& parent, uint32_t type, std::vector<uint8_t> data)
{
    if (Atom* atom = parent.Child(type))
        atom->data = std::move(data);
    else
        parent.AddLeaf(type, std::move(data));
}

std::vector<uint8_t> Words(std::initializer_list<uint32_t> words)
{
    std::vector<uint8_t> bytes(words.size() * 4);
    size_t at = 0;
    for (uint32_t word : words) {
        PutBe32(&bytes[at], word);
        at += 4;
    }
    return bytes;
}

std::vector<uint8_t> Half(uint16_t value)
{
    std::vector<uint8_t> bytes(2);
    PutBe16(bytes.data(), value);
    return bytes;
}

} // namespace

// Maps 0..1024 linearly and inverted onto 51..0: 0x200 gives 51 * 0.5 = 25.5, rounded to 26.
// Larger qualities are capped at lossless, which keeps the factor from going negative.
int MovieEncoderOptions::ConstantRateFactor() const
{
    const double quality = std::min<uint32_t>(spatialQuality, kLosslessQuality);
    return static_cast<int>(std::lround(kWorstRateFactor * (1.0 - quality / kLosslessQuality)));
}

HResult ReadMovieEncoderOptions(const AtomContainer& atoms, MovieEncoderOptions& options)
{
    const Atom* video = atoms.Root().Child(AtomType("vide"));
    const auto* spatial = LeafData(video, AtomType("sptl"), 14);
    const auto* temporal = LeafData(video, AtomType("tprl"), 12);
    const auto* dataRate = LeafData(video, AtomType("drat"), 16);
    if (!spatial || !temporal || !dataRate)
        return E_FAIL;
    // Starts from the caller's values and is copied back only at the end, so a failure changes
    // nothing, and a missing "arat" leaves the caller's audioKbps as it was.
    MovieEncoderOptions read = options;
    read.videoCodec = GetBe32(spatial->data());
    read.codecComponent = GetBe32(spatial->data() + 4);
    read.depth = GetBe16(spatial->data() + 8);
    read.spatialQuality = GetBe32(spatial->data() + 10);
    read.temporalQuality = GetBe32(temporal->data());
    read.frameRateFixed = GetBe32(temporal->data() + 4);
    read.keyFrameRate = GetBe32(temporal->data() + 8);
    // The second word, at offset 4, is not read; the writer stores 0 there.
    read.dataRate = GetBe32(dataRate->data());
    read.minSpatialQuality = GetBe32(dataRate->data() + 8);
    read.minTemporalQuality = GetBe32(dataRate->data() + 12);

    const Atom* sound = atoms.Root().Child(AtomType("soun"));
    const auto* sampleRate = LeafData(sound, AtomType("ssrt"), 4);
    const auto* sampleBits = LeafData(sound, AtomType("ssss"), 2);
    const auto* channels = LeafData(sound, AtomType("sscc"), 2);
    const auto* soundCodec = LeafData(sound, AtomType("ssct"), 4);
    if (!sampleRate || !sampleBits || !channels || !soundCodec)
        return E_FAIL;
    read.sampleRateFixed = GetBe32(sampleRate->data());
    read.sampleBits = GetBe16(sampleBits->data());
    read.channels = GetBe16(channels->data());
    read.soundCodec = GetBe32(soundCodec->data());
    const Atom* soundOn = atoms.Root().Child(AtomType("enso"));
    // A missing "enso" means no sound, as does a single zero byte; other contents mean sound.
    read.soundEnabled = soundOn && !(soundOn->data.size() == 1 && soundOn->data[0] == 0);
    if (const auto* audioRate = LeafData(&atoms.Root(), AtomType("arat"), 4))
        read.audioKbps = GetBe32(audioRate->data());
    options = read;
    return S_OK;
}

Atom& WriteMovieQualityAtoms(const MovieEncoderOptions& options, AtomContainer& atoms)
{
    Atom& root = atoms.Root();
    Atom* video = root.Child(AtomType("vide"));
    if (!video)
        video = &root.AddContainer(AtomType("vide"));
    // The layout is codec at 0, component at 4, 16-bit depth at 8 and quality at 10, 14 bytes in
    // all. Four words make 16, so the block is cut to size and the last two fields are written
    // over the zeros.
    std::vector<uint8_t> spatial = Words({options.videoCodec, options.codecComponent, 0, 0});
    spatial.resize(14);
    PutBe16(&spatial[8], options.depth);
    PutBe32(&spatial[10], options.spatialQuality);
    SetLeaf(*video, AtomType("sptl"), std::move(spatial));
    SetLeaf(*video, AtomType("tprl"), Words({options.temporalQuality, options.frameRateFixed, options.keyFrameRate}));
    return *video;
}

void WriteMovieEncoderOptions(const MovieEncoderOptions& options, AtomContainer& atoms)
{
    Atom& root = atoms.Root();
    // This reference points into the root's children, so "drat" is written before "soun" can be
    // added there, which may move them. For the same reason the leaves of "soun" are finished
    // before "enso" and "arat" are added.
    Atom& video = WriteMovieQualityAtoms(options, atoms);
    SetLeaf(video, AtomType("drat"),
            Words({options.dataRate, 0, options.minSpatialQuality, options.minTemporalQuality}));

    Atom* sound = root.Child(AtomType("soun"));
    if (!sound)
        sound = &root.AddContainer(AtomType("soun"));
    SetLeaf(*sound, AtomType("ssct"), Words({options.soundCodec}));
    SetLeaf(*sound, AtomType("ssrt"), Words({options.sampleRateFixed}));
    SetLeaf(*sound, AtomType("ssss"), Half(options.sampleBits));
    SetLeaf(*sound, AtomType("sscc"), Half(options.channels));
    SetLeaf(root, AtomType("enso"), {static_cast<uint8_t>(options.soundEnabled ? 1 : 0)});
    // A zero rate adds no atom but does overwrite an existing one, so an old rate doesn't linger.
    if (options.audioKbps || root.Child(AtomType("arat")))
        SetLeaf(root, AtomType("arat"), Words({options.audioKbps}));
}
