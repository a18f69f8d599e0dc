#pragma once
// The groups of the companion video that packaged player outputs carry, constructed,
// copied and destroyed in this order.
#include "document/EncoderDllSettings.h"
#include "document/OptionSettingsA.h"
#include "document/OutputSettings.h"
#include "document/PackageSettings.h"
#include "document/PlayerPageSettings.h"
#include "document/QuickTimeExportSettings.h"
#include "document/ScreenCodecSettings.h"
#include "document/SectionGroupE8.h"
#include "document/SmallOptionSettings.h"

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
