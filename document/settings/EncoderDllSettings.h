#pragma once
// Options of the encoder helper library output (type 3).
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/preferences/PathList.h"
#include "document/settings/SettingsGroup.h"

class EncoderDllSettings : public SettingsGroup {
public:
    EncoderDllSettings();
    EncoderDllSettings(const EncoderDllSettings& other) : EncoderDllSettings() { CopyGroup(*this, other); }
    EncoderDllSettings& operator=(const EncoderDllSettings& other)
    {
        CopyGroup(*this, other);
        return *this;
    }

    void Serialize(SettingsArchive& archive) override { Visit(archive, nullptr); }
    // Lists every stored field once, in stored order; source is used in mode 1.
    void Visit(SettingsArchive& archive, const EncoderDllSettings* source);

    bool operator==(const EncoderDllSettings&) const = default;

    // Stored fields, in visiting order.
    uint32_t encoderMultiRate = 0;
    uint32_t encoderAudioChoice = 0;
    uint32_t encoderVideoChoice = 0;
    int encoderOption335 = 0;
    int encoderOption336 = 0;
    std::array<int, 9> encoderRateSlots{};
};
