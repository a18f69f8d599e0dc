#pragma once
// The settings block text that types 4, 13 and 14 hand to the export job, and two
// options. The block text is empty by default: the job then uses its own defaults.
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/MarkupDocument.h"
#include "document/PathList.h"
#include "document/SettingsGroup.h"

class SmallOptionSettings : public SettingsGroup {
public:
    SmallOptionSettings();
    SmallOptionSettings(const SmallOptionSettings& other) : SmallOptionSettings() { CopyGroup(*this, other); }
    SmallOptionSettings& operator=(const SmallOptionSettings& other)
    {
        CopyGroup(*this, other);
        return *this;
    }

    void Serialize(SettingsArchive& archive) override { Visit(archive, nullptr); }
    // Lists every stored field once, in stored order; source is used in mode 1.
    void Visit(SettingsArchive& archive, const SmallOptionSettings* source);

    bool operator==(const SmallOptionSettings&) const = default;

    // Stored fields, in visiting order.
    wxString settingsBlockText;
    int option2 = 0;
    int option3 = 0;
};
