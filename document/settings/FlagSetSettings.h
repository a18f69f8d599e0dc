#pragma once
// Sixteen on/off options and a word that travel with a production.
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/preferences/PathList.h"
#include "document/settings/SettingsGroup.h"

class FlagSetSettings : public SettingsGroup {
public:
    FlagSetSettings();
    FlagSetSettings(const FlagSetSettings& other) : FlagSetSettings() { CopyGroup(*this, other); }
    FlagSetSettings& operator=(const FlagSetSettings& other)
    {
        CopyGroup(*this, other);
        return *this;
    }

    void Serialize(SettingsArchive& archive) override { Visit(archive, nullptr); }
    // Lists every stored field once, in stored order; source is used in mode 1.
    void Visit(SettingsArchive& archive, const FlagSetSettings* source);

    bool operator==(const FlagSetSettings&) const = default;

    // Stored fields, in visiting order.
    std::array<int, 16> flags{};
    uint32_t flagWord = 0;
};
