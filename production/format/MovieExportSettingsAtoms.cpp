/*
 * Carries the movie exporter's settings between their serialized container and the document's
 * settings. Read parses a container, corrects a missing temporal quality and fills the settings,
 * keeping the container beside the single fields. Apply goes the other way from that stored
 * container alone, so a field changed in the settings without the container has no effect on the
 * encoder options.
 */
#include "production/format/MovieExportSettingsAtoms.h"

#include "platform/movie/Atom.h"
#include "platform/movie/MovieCodecs.h"
#include "resources/StringTable.h"

namespace {

constexpr int kUncompressedSoundName = 431;
constexpr int kUnknownSoundName = 347;

wxString SoundCodecName(uint32_t type)
{
    // The trailing space belongs to the four-character code. Type 0 counts as uncompressed too and
    // never reaches the codec lookup.
    if (type == 0 || type == AtomType("raw "))
        return LoadResourceString(kUncompressedSoundName);
    const MovieCodec* codec = FindMovieCodec(type);
    return codec ? wxString::FromUTF8(codec->name) : LoadResourceString(kUnknownSoundName);
}

} // namespace

bool MovieExportSettingsAtoms::Read(std::span<const uint8_t> container, QuickTimeExportSettings& settings)
{
    AtomContainer atoms;
    MovieEncoderOptions options;
    if (Failed(AtomContainer::Parse(container, atoms)) || Failed(ReadMovieEncoderOptions(atoms, options)))
        return false;
    const bool rewrite = options.temporalQuality == 0;
    // A spatial quality of 512 with a temporal quality of 0 gives 512 for both; 0 and 0 give 1 and
    // 1. The corrected values go into the atoms as well, so that Apply later reads the same
    // numbers.
    if (rewrite) {
        if (options.spatialQuality == 0)
            options.spatialQuality = 1;
        options.temporalQuality = options.spatialQuality;
        options.codecComponent = 0;
        WriteMovieQualityAtoms(options, atoms);
    }
    // Nothing below returns false, so settings are either filled completely or left alone. An
    // unknown codec gets an empty name but keeps its type.
    const MovieCodec* videoCodec = FindMovieCodec(options.videoCodec);
    settings.qtCodecName = videoCodec ? wxString::FromUTF8(videoCodec->name) : wxString();
    settings.qtCodecType = options.videoCodec;
    settings.qtDepth = static_cast<int16_t>(options.depth);
    settings.spatialQuality = options.spatialQuality;
    settings.temporalQuality = options.temporalQuality;
    settings.qtFrameRate = static_cast<int32_t>(options.frameRateFixed);
    settings.keyFrameRate = static_cast<int32_t>(options.keyFrameRate);
    settings.dataRate = static_cast<int32_t>(options.dataRate);
    settings.minSpatialQuality = options.minSpatialQuality;
    settings.minTemporalQuality = options.minTemporalQuality;
    settings.qtSampleRate = options.sampleRateFixed;
    settings.qtSampleBits = static_cast<int16_t>(options.sampleBits);
    settings.qtChannels = options.channels;
    settings.audioCompressionType = options.soundCodec;
    settings.qtAudioName = SoundCodecName(options.soundCodec);
    settings.qtIncludeAudio = options.soundEnabled ? 1 : 0;
    // Without a correction the bytes are stored exactly as they came. The new vector is complete
    // before it is assigned, so container may even view the old settingsContainer.
    settings.settingsContainer = rewrite ? atoms.Serialize() : std::vector<uint8_t>(container.begin(), container.end());
    return true;
}

HResult MovieExportSettingsAtoms::Apply(const QuickTimeExportSettings& settings, MovieEncoderOptions& options)
{
    AtomContainer atoms;
    // An empty container is refused before parsing. No quality is corrected here; that relies on
    // Read having stored the rewritten atoms.
    if (settings.settingsContainer.empty() || Failed(AtomContainer::Parse(settings.settingsContainer, atoms)))
        return E_FAIL;
    return ReadMovieEncoderOptions(atoms, options);
}
