#include "document/settings/QuickTimeExportSettings.h"

#include "document/settings/SettingsFields.h"
#include "document/settings/QuickTimeAtoms.h"

namespace {
const wxString kDefaultCodecName = "H.264";
const wxString kDefaultAudioName = "AAC";
constexpr uint32_t kCodecAvc1 = 0x61766331; // "avc1"
constexpr uint32_t kCodecMp4a = 0x6D703461; // "mp4a"
} // namespace

QuickTimeExportSettings::QuickTimeExportSettings()
{
    ResetGroup(*this);
}

void QuickTimeExportSettings::Visit(SettingsArchive& archive, const QuickTimeExportSettings* source)
{
    SettingsFields<QuickTimeExportSettings> fields(archive, *this, source);
    fields.Block("SettingsContainer", &QuickTimeExportSettings::settingsContainer);
    fields.Text("QtCodecName", &QuickTimeExportSettings::qtCodecName, kDefaultCodecName);
    fields.Word("QtCodecType", &QuickTimeExportSettings::qtCodecType, kCodecAvc1);
    fields.Int16("QtDepth", &QuickTimeExportSettings::qtDepth, 24);
    fields.Word("SpatialQuality", &QuickTimeExportSettings::spatialQuality, 768);
    fields.Word("TemporalQuality", &QuickTimeExportSettings::temporalQuality, 512);
    fields.Signed("QtFrameRate", &QuickTimeExportSettings::qtFrameRate, 0);
    fields.Signed("KeyFrameRate", &QuickTimeExportSettings::keyFrameRate, 0);
    fields.Signed("DataRate", &QuickTimeExportSettings::dataRate, 0);
    fields.Word("MinSpatialQuality", &QuickTimeExportSettings::minSpatialQuality, 256);
    fields.Word("MinTemporalQuality", &QuickTimeExportSettings::minTemporalQuality, 256);
    fields.Text("QtAudioName", &QuickTimeExportSettings::qtAudioName, kDefaultAudioName);
    fields.Unsigned("QtSampleRate", &QuickTimeExportSettings::qtSampleRate, 0xAC440000u);
    fields.Int16("QtSampleBits", &QuickTimeExportSettings::qtSampleBits, 16);
    fields.Int16("QtChannels", &QuickTimeExportSettings::qtChannels, 1);
    fields.Word("AudioCompressionType", &QuickTimeExportSettings::audioCompressionType, kCodecMp4a);
    fields.Int("QtIncludeAudio", &QuickTimeExportSettings::qtIncludeAudio, 1);
    if (settingsContainer.empty() && (archive.Mode() == ArchiveMode::Reset || archive.IsReading()))
        BuildDefaultH264Atoms();
}

void QuickTimeExportSettings::BuildDefaultH264Atoms()
{
    // The default container never changes: it is built once, then copied.
    static const std::vector<uint8_t> defaultContainer = DefaultH264AtomContainer();
    settingsContainer = defaultContainer;
}
