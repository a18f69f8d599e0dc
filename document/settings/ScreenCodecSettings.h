#pragma once
// Options of the AVI re-compression with the screen codec (type 6).
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/preferences/PathList.h"
#include "document/settings/SettingsGroup.h"
#include "document/settings/CodecSettings.h"

class ScreenCodecSettings : public SettingsGroup {
public:
    ScreenCodecSettings();
    ScreenCodecSettings(const ScreenCodecSettings& other) : ScreenCodecSettings() { CopyGroup(*this, other); }
    ScreenCodecSettings& operator=(const ScreenCodecSettings& other)
    {
        CopyGroup(*this, other);
        return *this;
    }

    void Serialize(SettingsArchive& archive) override { Visit(archive, nullptr); }
    // Lists every stored field once, in stored order; source is used in mode 1.
    void Visit(SettingsArchive& archive, const ScreenCodecSettings* source);

    bool operator==(const ScreenCodecSettings&) const = default;

    // Stored fields, in visiting order.
    uint32_t screenColourVariant = 0;
    uint32_t screenBitRate = 0;
    uint32_t screenOption355 = 0;
    CodecSettings screenFrameRate;
    std::array<int, 9> screenRateSlots{};
    uint32_t screenAudioChoice = 0;
    // Bit rates of the rate slots other than the fifth, in kbit/s.
    std::array<uint32_t, 8> rateSlotKbps{};
};
