#pragma once
// The QuickTime movie and MPEG-4 export options (types 7 and 12): the export
// component's settings container and the codec values read back from it.
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/preferences/PathList.h"
#include "document/settings/SettingsGroup.h"

class QuickTimeExportSettings : public SettingsGroup {
public:
    QuickTimeExportSettings();
    QuickTimeExportSettings(const QuickTimeExportSettings& other) : QuickTimeExportSettings() { CopyGroup(*this, other); }
    QuickTimeExportSettings& operator=(const QuickTimeExportSettings& other)
    {
        CopyGroup(*this, other);
        return *this;
    }

    void Serialize(SettingsArchive& archive) override { Visit(archive, nullptr); }
    // Lists every stored field once, in stored order; source is used in mode 1.
    void Visit(SettingsArchive& archive, const QuickTimeExportSettings* source);
    // Fills the container with the default H.264 and AAC settings.
    void BuildDefaultH264Atoms();

    bool operator==(const QuickTimeExportSettings&) const = default;

    // Stored fields, in visiting order.
    std::vector<uint8_t> settingsContainer;
    wxString qtCodecName;
    uint32_t qtCodecType = 0;
    int16_t qtDepth = 0;
    uint32_t spatialQuality = 0;
    uint32_t temporalQuality = 0;
    int32_t qtFrameRate = 0;
    int32_t keyFrameRate = 0;
    int32_t dataRate = 0;
    uint32_t minSpatialQuality = 0;
    uint32_t minTemporalQuality = 0;
    wxString qtAudioName;
    uint32_t qtSampleRate = 0;
    int16_t qtSampleBits = 0;
    uint16_t qtChannels = 0;
    uint32_t audioCompressionType = 0;
    int qtIncludeAudio = 0;
};
