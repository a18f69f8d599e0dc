#pragma once
// The packaged player output's encoding record: rate mode, bit rate and quality,
// and the audio rows of its sound track.
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/preferences/PathList.h"
#include "document/settings/SettingsGroup.h"

class PackageSettings : public SettingsGroup {
public:
    PackageSettings();
    PackageSettings(const PackageSettings& other) : PackageSettings() { CopyGroup(*this, other); }
    PackageSettings& operator=(const PackageSettings& other)
    {
        CopyGroup(*this, other);
        return *this;
    }

    void Serialize(SettingsArchive& archive) override { Visit(archive, nullptr); }
    // Lists every stored field once, in stored order; source is used in mode 1.
    void Visit(SettingsArchive& archive, const PackageSettings* source);

    bool operator==(const PackageSettings&) const = default;

    // Stored fields, in visiting order.
    int rateMode = 0;
    int bitRate = 0;
    int quality = 0;
    int value2007 = 0;
    int audioRowA1 = 0;
    int audioRowB1 = 0;
    int audioRowA0 = 0;
    int audioRowB0 = 0;
    int audioListChoice = 0;
    int audioRowFlag1 = 0;
    int audioRowFlag0 = 0;
};
