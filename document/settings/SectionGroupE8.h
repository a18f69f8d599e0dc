#pragma once
// The streaming output's record (type 14): rate mode, bit rate and quality of the
// stream, its audio row and options.
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/preferences/PathList.h"
#include "document/settings/SettingsGroup.h"

class SectionGroupE8 : public SettingsGroup {
public:
    SectionGroupE8();
    SectionGroupE8(const SectionGroupE8& other) : SectionGroupE8() { CopyGroup(*this, other); }
    SectionGroupE8& operator=(const SectionGroupE8& other)
    {
        CopyGroup(*this, other);
        return *this;
    }

    void Serialize(SettingsArchive& archive) override { Visit(archive, nullptr); }
    // Lists every stored field once, in stored order; source is used in mode 1.
    void Visit(SettingsArchive& archive, const SectionGroupE8* source);

    bool operator==(const SectionGroupE8&) const = default;

    // Stored fields, in visiting order.
    int streamRateMode = 0;
    int streamBitRate = 0;
    int streamQuality = 0;
    int value2466 = 0;
    int type14AudioRow = 0;
    int option366 = 0;
    int option368 = 0;
    int option1916 = 0;
    int option1917 = 0;
    int value370 = 0;
    int option1918 = 0;
    int option1919 = 0;
};
