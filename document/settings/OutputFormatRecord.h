#pragma once
// The head of the output group: the output type, the preset, the size choice and
// custom size, the current output size, the intermediate compressor values, the
// frame rate, the audio text, the MPEG-4 variant and the output folder.
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/preferences/PathList.h"
#include "document/settings/SettingsGroup.h"
#include "document/settings/CodecSettings.h"
#include "document/settings/PropertyValueList.h"

class OutputFormatRecord : public SettingsGroup {
public:
    OutputFormatRecord();
    OutputFormatRecord(const OutputFormatRecord& other) : OutputFormatRecord() { CopyGroup(*this, other); }
    OutputFormatRecord& operator=(const OutputFormatRecord& other)
    {
        CopyGroup(*this, other);
        return *this;
    }

    void Serialize(SettingsArchive& archive) override { Visit(archive, nullptr); }
    // Lists every stored field once, in stored order; source is used in mode 1.
    void Visit(SettingsArchive& archive, const OutputFormatRecord* source);

    bool operator==(const OutputFormatRecord&) const = default;

    // Stored fields, in visiting order.
    uint32_t outputType = 0;
    int presetIndex = 0;
    int sizeMode = 0;
    int sizeTemplateIndex = 0;
    int sizePresetIndex = 0;
    int customWidth = 0;
    int customHeight = 0;
    int currentWidth = 0;
    int currentHeight = 0;
    int sizeOption294 = 0;
    int keepAspectRatio = 0;
    uint32_t backgroundColour = 0;
    wxString videoCodecName;
    uint32_t videoCodecHandler = 0;
    int videoCodecQuality = 0;
    int videoCodecKeyFrameRate = 0;
    int videoCodecDataRate = 0;
    int colourDepth = 0;
    int includeAudio = 0;
    int interleaveEnabled = 0;
    CodecSettings videoFrameRate;
    wxString audioFormatName;
    int mpeg4Variant = 0;
    wxString outputFolder;
    // The production information texts by property key.
    PropertyValueList valueList;
    // How the listing page is laid out (0 or 2), and which index files it uses.
    int listingMode = 0;
    int indexFileVariant = 0;
    // Audio interleaving of the AVI output: every interleaveInterval frames (unit 0)
    // or milliseconds (unit 1).
    int interleaveInterval = 1;
    int interleaveUnit = 0;
};
