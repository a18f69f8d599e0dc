/*
 * Describes the output format record through a single ordered list of names, members and reset
 * values. The constructor resets the group, and copying goes through the same list with a source
 * record. The frame rate and the value list are groups of their own and visit themselves at their
 * place in the order, so their values sit between the plain fields.
 */
#include "document/settings/OutputFormatRecord.h"

#include "document/settings/SettingsFields.h"

OutputFormatRecord::OutputFormatRecord()
{
    // The header initialises most members to 0; the reset brings in the real starting values from
    // Visit, such as output type 6.
    ResetGroup(*this);
}

void OutputFormatRecord::Visit(SettingsArchive& archive, const OutputFormatRecord* source)
{
    SettingsFields<OutputFormatRecord> fields(archive, *this, source);
    fields.Word("OutputType", &OutputFormatRecord::outputType, 6);
    fields.Int("PresetIndex", &OutputFormatRecord::presetIndex, -1);
    fields.Int("SizeMode", &OutputFormatRecord::sizeMode, 0);
    fields.Int("SizeTemplateIndex", &OutputFormatRecord::sizeTemplateIndex, 0);
    fields.Int("SizePresetIndex", &OutputFormatRecord::sizePresetIndex, 0);
    // The custom size starts at 640 by 480, while the current size below starts at 0 by 0 until
    // something sets it.
    fields.Int("CustomWidth", &OutputFormatRecord::customWidth, 640);
    fields.Int("CustomHeight", &OutputFormatRecord::customHeight, 480);
    fields.Int("CurrentWidth", &OutputFormatRecord::currentWidth, 0);
    fields.Int("CurrentHeight", &OutputFormatRecord::currentHeight, 0);
    fields.Int("SizeOption294", &OutputFormatRecord::sizeOption294, 0);
    fields.Int("KeepAspectRatio", &OutputFormatRecord::keepAspectRatio, 1);
    fields.Word("BackgroundColour", &OutputFormatRecord::backgroundColour, 0);
    fields.Text("VideoCodecName", &OutputFormatRecord::videoCodecName, wxString());
    fields.Word("VideoCodecHandler", &OutputFormatRecord::videoCodecHandler, 0);
    fields.Int("VideoCodecQuality", &OutputFormatRecord::videoCodecQuality, -1);
    fields.Int("VideoCodecKeyFrameRate", &OutputFormatRecord::videoCodecKeyFrameRate, 0);
    fields.Int("VideoCodecDataRate", &OutputFormatRecord::videoCodecDataRate, 0);
    fields.Int("ColourDepth", &OutputFormatRecord::colourDepth, 24);
    fields.Int("IncludeAudio", &OutputFormatRecord::includeAudio, 1);
    fields.Int("InterleaveEnabled", &OutputFormatRecord::interleaveEnabled, 0);
    videoFrameRate.Visit(archive, "VideoFrame", source ? &source->videoFrameRate : nullptr);
    fields.Text("AudioFormatName", &OutputFormatRecord::audioFormatName, wxString());
    fields.Int("Mpeg4Variant", &OutputFormatRecord::mpeg4Variant, 2);
    fields.Text("OutputFolder", &OutputFormatRecord::outputFolder, wxString());
    valueList.Visit(archive, "ValueList", source ? &source->valueList : nullptr);
    fields.Int("ListingMode", &OutputFormatRecord::listingMode, 0);
    fields.Int("IndexFileVariant", &OutputFormatRecord::indexFileVariant, 0);
    // With the default unit 0 on the next row, 1 means audio is interleaved at every frame; with
    // unit 1 the same number would mean every millisecond.
    fields.Int("InterleaveInterval", &OutputFormatRecord::interleaveInterval, 1);
    fields.Int("InterleaveUnit", &OutputFormatRecord::interleaveUnit, 0);
}
