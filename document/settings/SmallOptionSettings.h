#pragma once
// The settings block text that types 4, 13 and 14 hand to the export job, two
// options, and the profile the encoded-video output (type 4) was chosen with: its
// name, whether it came from a profile file of the program's folder, and whether it
// is the custom profile built for the production. For type 4 the block text is that
// profile in the profile format. The block text is empty by default: the job then
// uses its own defaults.
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/preferences/PathList.h"
#include "document/settings/SettingsGroup.h"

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
    wxString wmProfileName;
    int wmProfileFromFile = 0;
    int wmProfileCustom = 0;
};
