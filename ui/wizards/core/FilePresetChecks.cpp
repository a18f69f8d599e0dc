#include "ui/wizards/core/FilePresetChecks.h"

#include <algorithm>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/FileListChecks.h"

namespace {

constexpr int kStrPresetsGone = 1038, kStrNoSound = 1352, kStrPictureMissing = 308, kStrPicturesMissing = 309;

bool NeedsSound(const ProductionSettings& preset)
{
    return OutputTypeOf(preset) == OutputType::AudioOnly || preset.output.renderExtraOutput != 0;
}

// A picture switched on without a file is none, as the options page shows it.
bool PictureMissing(const ProductionSettings& preset, const PresetCheckServices& services)
{
    const wxString& picture = preset.output.pictureFile;
    return preset.output.pictureEnabled != 0 && !picture.empty() && !services.fileExists(picture);
}

// Movies and MPEG-4 files, as the output or beside it, go through the movie writer.
bool NeedsMovieWriter(const ProductionSettings& preset)
{
    const uint32_t type = OutputTypeOf(preset);
    return type == OutputType::Movie || type == OutputType::Mpeg4 || preset.output.mpeg4ExtraOutput != 0;
}

void AddOnce(std::vector<wxString>& list, const wxString& entry)
{
    if (std::find(list.begin(), list.end(), entry) == list.end())
        list.push_back(entry);
}

} // namespace

std::vector<PresetCheckMessage> CheckFilePresets(const std::vector<PresetCheckFile>& files, bool perFile,
                                                 const PresetCheckServices& services)
{
    std::vector<wxString> gone, silent, pictures;
    const PresetCheckFile* firstWithoutPicture = nullptr;
    bool movies = false;
    for (const PresetCheckFile& file : files) {
        if (file.marked)
            continue;
        if (!file.preset) {
            gone.push_back(file.path);
            continue;
        }
        // A file that cannot be read was named by the file check; it is not produced.
        if (NeedsSound(*file.preset) && services.hasSound(file.path) == false)
            silent.push_back(file.path);
        movies = movies || NeedsMovieWriter(*file.preset);
        if (PictureMissing(*file.preset, services)) {
            AddOnce(pictures, file.presetName);
            if (!firstWithoutPicture)
                firstWithoutPicture = &file;
        }
    }
    std::vector<PresetCheckMessage> messages;
    if (!gone.empty())
        messages.push_back({FormatResourceString(kStrPresetsGone, ListedNames(gone)), false});
    if (!silent.empty())
        messages.push_back({FormatResourceString(kStrNoSound, ListedNames(silent)), false});
    // One preset for all is asked about its writer before its picture; a list of
    // presets after their pictures.
    const std::optional<wxString> writerProblem =
        movies && services.movieWriterProblem ? services.movieWriterProblem() : std::nullopt;
    if (writerProblem && !perFile)
        messages.push_back({*writerProblem, false});
    if (firstWithoutPicture)
        messages.push_back(
            {perFile ? FormatResourceString(kStrPicturesMissing, ListedNames(pictures))
                     : FormatResourceString(kStrPictureMissing, firstWithoutPicture->preset->output.pictureFile,
                                            firstWithoutPicture->presetName),
             true});
    if (writerProblem && perFile)
        messages.push_back({*writerProblem, false});
    return messages;
}
