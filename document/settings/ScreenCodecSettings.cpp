#include "document/settings/ScreenCodecSettings.h"

#include <string>

#include "document/settings/SettingsFields.h"

ScreenCodecSettings::ScreenCodecSettings()
{
    ResetGroup(*this);
}

void ScreenCodecSettings::Visit(SettingsArchive& archive, const ScreenCodecSettings* source)
{
    static constexpr uint32_t kRateSlotKbps[8] = {20, 34, 45, 80, 150, 225, 350, 450};
    SettingsFields<ScreenCodecSettings> fields(archive, *this, source);
    fields.Word("ScreenColourVariant", &ScreenCodecSettings::screenColourVariant, 16);
    fields.Word("ScreenBitRate", &ScreenCodecSettings::screenBitRate, 10000);
    fields.Word("ScreenOption355", &ScreenCodecSettings::screenOption355, 10);
    screenFrameRate.Visit(archive, "ScreenFrame", source ? &source->screenFrameRate : nullptr);
    fields.Flags("ScreenRateSlots", &ScreenCodecSettings::screenRateSlots, 1);
    fields.Word("ScreenAudioChoice", &ScreenCodecSettings::screenAudioChoice, 0);
    for (size_t i = 0; i < rateSlotKbps.size(); ++i)
        archive.VisitWord("RateSlotKbps" + std::to_string(i + 1), rateSlotKbps[i], kRateSlotKbps[i],
                          source ? &source->rateSlotKbps[i] : nullptr);
}
