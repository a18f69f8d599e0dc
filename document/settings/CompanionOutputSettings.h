#pragma once
// The groups of the companion video that packaged player outputs carry, constructed,
// copied and destroyed in this order.
#include "document/settings/EncoderDllSettings.h"
#include "document/settings/OptionSettingsA.h"
#include "document/settings/OutputSettings.h"
#include "document/settings/PackageSettings.h"
#include "document/settings/PlayerPageSettings.h"
#include "document/settings/QuickTimeExportSettings.h"
#include "document/settings/ScreenCodecSettings.h"
#include "document/settings/SectionGroupE8.h"
#include "document/settings/SmallOptionSettings.h"

struct CompanionOutputSettings {
    OptionSettingsA optionsA;
    OutputSettings output; // its output type is the companion video's
    PlayerPageSettings playerPage;
    QuickTimeExportSettings quickTime;
    EncoderDllSettings encoderDll;
    ScreenCodecSettings screenCodec;
    SmallOptionSettings smallOptions;
    PackageSettings package;
    SectionGroupE8 sectionE8;

    bool operator==(const CompanionOutputSettings&) const = default;
};
