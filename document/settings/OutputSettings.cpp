/*
 * Combines the output format record with the audio formats, extra outputs and picture options, and
 * repairs what a plain visit can leave unusable. The format record is visited first, then the
 * group's own fields, and only then do the repairs run, since they work on the values just set.
 * The output folder is repaired after a reset or a read, the audio formats only after a read.
 */
#include "document/settings/OutputSettings.h"

#include <array>
#include <string>

#include "document/settings/FolderLocations.h"
#include "document/settings/PicturePlacement.h"
#include "document/settings/SettingsFields.h"
#include "document/settings/WaveFormatBlocks.h"
#include "platform/files/PathHelpers.h"

namespace {
const wxString kOutputSubFolder = "Productions";
}

OutputSettings::OutputSettings()
{
    ResetGroup(*this);
}

wxString OutputSettings::DefaultOutputFolder()
{
    // The two parts are simply joined, so the program folder has to end in a separator. The folder
    // is only named here, not created.
    return GetProgramFolder() + kOutputSubFolder;
}

void OutputSettings::Visit(SettingsArchive& archive, const OutputSettings* source)
{
    format.Visit(archive, source ? &source->format : nullptr);
    SettingsFields<OutputSettings> fields(archive, *this, source);
    // The two audio blocks take no default, so they are empty after a reset and are filled in only
    // after a read.
    fields.Block("PcmFormat", &OutputSettings::pcmFormat);
    fields.Block("CompressedFormat", &OutputSettings::compressedFormat);
    fields.Int("ExtraAudioRow", &OutputSettings::extraAudioRow, 5);
    fields.Int("RenderExtraOutput", &OutputSettings::renderExtraOutput, 0);
    fields.Int("Mpeg4ExtraOutput", &OutputSettings::mpeg4ExtraOutput, 0);
    fields.Int("CopyExtraOutput", &OutputSettings::copyExtraOutput, 0);
    fields.Text("ExtraFilePath", &OutputSettings::extraFilePath, wxString());
    fields.Text("PictureFile", &OutputSettings::pictureFile, wxString());
    fields.Int("PictureEnabled", &OutputSettings::pictureEnabled, 1);
    // Both tables are static, so they are built on the first visit and shared by later ones.
    static const PicturePlacement::Values placementDefaults = PicturePlacement::DefaultValues();
    static const std::array<std::string, PicturePlacement::kValueCount> pictureValueNames = [] {
        std::array<std::string, PicturePlacement::kValueCount> names;
        // Builds the stored names PictureValue0, PictureValue1 and so on. The number is the array
        // index, so reordering the placement values would give stored numbers another meaning.
        for (size_t i = 0; i < names.size(); ++i)
            names[i] = "PictureValue" + std::to_string(i);
        return names;
    }();
    // These go straight to the archive because the field helper takes pointers to members, and an
    // array element has none.
    for (size_t i = 0; i < pictureValues.size(); ++i)
        archive.VisitInt(pictureValueNames[i], pictureValues[i], placementDefaults[i],
                         source ? &source->pictureValues[i] : nullptr);
    fields.Text("Picture2260", &OutputSettings::picture2260, wxString());
    fields.Text("Picture1952", &OutputSettings::picture1952, wxString());
    fields.Text("ChapterPictureFile", &OutputSettings::chapterPictureFile, wxString());
    fields.Int("Option14", &OutputSettings::option14, 1);
    fields.Text("ChapterHeading", &OutputSettings::chapterHeading, wxString());
    fields.Text("Text16", &OutputSettings::text16, wxString());
    fields.Int("PlacementMode", &OutputSettings::placementMode, 1);
    fields.Int("SourceChoice3118", &OutputSettings::sourceChoice3118, 0);
    fields.Text("Picture2296", &OutputSettings::picture2296, wxString());
    fields.Text("Text3129Alt", &OutputSettings::text3129Alt, wxString());
    fields.Text("Picture1952Alt", &OutputSettings::picture1952Alt, wxString());

    // A reset leaves the folder text empty, and this step turns it into the default folder.
    // Copying and writing skip it, so a copy keeps the folder of its source even if that folder
    // does not exist.
    if (archive.Mode() == ArchiveMode::Reset || archive.IsReading())
        FixOutputFolder();
    if (archive.IsReading())
        FillMissingAudioFormats();
}

void OutputSettings::FixOutputFolder()
{
    const wxString& folder = format.outputFolder;
    // The bare sub-folder name is replaced even when such a folder exists, because it carries no
    // path.
    if (folder == kOutputSubFolder || folder.empty() || !FolderExists(folder))
        format.outputFolder = DefaultOutputFolder();
}

void OutputSettings::FillMissingAudioFormats()
{
    // A block whose extra-byte count claims more than it holds is as good as missing:
    // the back ends read that many bytes.
    if (!IsCompleteWaveFormat(pcmFormat))
        pcmFormat = DefaultPcmFormat();
    // Each block is judged separately, so a bad compressed format does not cost a good PCM one.
    if (!IsCompleteWaveFormat(compressedFormat))
        compressedFormat = DefaultCompressedFormat();
}
