#pragma once
// The frame-export options (type 5).
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/preferences/PathList.h"
#include "document/settings/SettingsGroup.h"
#include "document/settings/CodecSettings.h"

class OptionSettingsA : public SettingsGroup {
public:
    OptionSettingsA();
    OptionSettingsA(const OptionSettingsA& other) : OptionSettingsA() { CopyGroup(*this, other); }
    OptionSettingsA& operator=(const OptionSettingsA& other)
    {
        CopyGroup(*this, other);
        return *this;
    }

    void Serialize(SettingsArchive& archive) override { Visit(archive, nullptr); }
    // Lists every stored field once, in stored order; source is used in mode 1.
    void Visit(SettingsArchive& archive, const OptionSettingsA* source);

    bool operator==(const OptionSettingsA&) const = default;

    // Stored fields, in visiting order.
    uint32_t frameExportColourFormat = 0;
    CodecSettings frameExportRate;
    uint32_t frameExportKeyInterval = 0;
    int frameExportOption347 = 0;
    int frameExportOption349 = 0;
    int frameExportOption350 = 0;
};
