#pragma once
// The output group: the format record (output type, size, compressor values, output
// folder), the PCM and compressed audio formats, the extra outputs and the picture
// options. Appears in the record and again for the companion video.
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/settings/OutputFormatRecord.h"
#include "document/settings/PicturePlacement.h"
#include "document/settings/SettingsGroup.h"

class OutputSettings : public SettingsGroup {
public:
    OutputSettings();
    OutputSettings(const OutputSettings& other) : OutputSettings() { CopyGroup(*this, other); }
    OutputSettings& operator=(const OutputSettings& other)
    {
        CopyGroup(*this, other);
        return *this;
    }

    void Serialize(SettingsArchive& archive) override { Visit(archive, nullptr); }
    void Visit(SettingsArchive& archive, const OutputSettings* source);

    bool operator==(const OutputSettings&) const = default;

    // The folder outputs go to when the settings name no usable one.
    static wxString DefaultOutputFolder();

    OutputFormatRecord format;
    std::vector<uint8_t> pcmFormat;        // 18 bytes and its extra bytes; none by default
    std::vector<uint8_t> compressedFormat; // likewise
    int extraAudioRow = 0;
    int renderExtraOutput = 0;
    int mpeg4ExtraOutput = 0;
    int copyExtraOutput = 0;
    wxString extraFilePath;
    wxString pictureFile;
    int pictureEnabled = 0;
    // How the picture is laid over the video (PicturePlacement.h).
    std::array<int, PicturePlacement::kValueCount> pictureValues{};
    wxString picture2260;
    wxString picture1952;
    wxString chapterPictureFile;
    int option14 = 0;
    wxString chapterHeading;
    wxString text16;
    // Where a player's second area goes: 1 inside the video when the player carries
    // annotations, 2 and 3 beside it.
    int placementMode = 1;
    // The start box of a player with its own page: a picture (0) or a text (1), the
    // picture, the box's link text and its background picture.
    int sourceChoice3118 = 0;
    wxString picture2296;
    wxString text3129Alt;
    wxString picture1952Alt;

private:
    void FixOutputFolder();
    void FillMissingAudioFormats();
};
