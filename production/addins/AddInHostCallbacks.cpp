#include "production/addins/AddInHostCallbacks.h"

#include <algorithm>
#include <filesystem>

#include "document/output/OutputFileNames.h"
#include "document/output/OutputFileSet.h"
#include "document/output/OutputNaming.h"
#include "document/output/OutputTypeTable.h"
#include "document/settings/PropertyDefinitions.h"
#include "document/settings/SettingsRoles.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "production/session/ProductionExportJob.h"
#include "production/player/PlayerArea.h"
#include "production/player/PlayerPageTexts.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"

namespace {

// Kinds by code. Stored by add-ins: never renamed or reordered.
const std::array<const char*, AddInHostCallbacks::kKindCount> kKindNames = {
    "video",         "segment-video",  "segment-audio", "audio",          "type-output",   "thumbnail",
    "codec-files",   "codec-info",     "player-page",   "player-picture", "caption-files", "package-page",
    "mpeg4-copy",    "segment-mpeg4",  "description",   "report",         "player-file",   "list-file",
    "player-skin",   "folder-document", "segment-picture", "settings",    "extra-file"};

enum KindCode : int {
    KindVideo = 0,
    KindSegmentVideo = 1,
    KindAudio = 3,
    KindCodecFiles = 6,
    KindPlayerPage = 8,
    KindMpeg4Copy = 12,
    KindSegmentMpeg4 = 13,
    KindPackagePage = 14,
    KindSettings = 21,
    KindExtraFile = 22,
};

// The player's colour and quality of the settings.
uint32_t PlayerColourOf(const ProductionSettings& s) { return s.playerPage.colour1991; }
int PlayerQualityOf(const ProductionSettings& s) { return s.playerPage.value2472; }

} // namespace

const std::array<const char*, AddInHostCallbacks::kKindCount>& AddInHostCallbacks::KindNames() { return kKindNames; }

int AddInHostCallbacks::KindCodeOf(const wxString& name)
{
    if (name.empty())
        return -1;
    for (int code = 0; code < kKindCount; ++code)
        if (name == kKindNames[code])
            return code;
    return -1;
}

AddInHostCallbacks::AddInHostCallbacks(const ProductionSession* session, const OutputFileSet* outputFiles)
    : m_session(session), m_outputFiles(outputFiles)
{
}

wxString AddInHostCallbacks::OutputTitle() const
{
    if (!m_session)
        return {};
    wxString title;
    SplitFileTitle(m_session->outputPath, &title, nullptr);
    return title;
}

namespace {

// A type's name is its extension in capitals; a fixed placeholder for a type without one.
bool TypeName(const ProductionSettings* settings, uint32_t (*typeOf)(const ProductionSettings&), wxString* name)
{
    const wxString extension = settings ? OutputExtension(typeOf(*settings)).Upper() : wxString();
    *name = extension.empty() ? wxString("???") : extension;
    return !extension.empty();
}

} // namespace

bool AddInHostCallbacks::OutputTypeName(wxString* name) const
{
    return TypeName(Settings(), OutputTypeOf, name);
}

bool AddInHostCallbacks::CompanionTypeName(wxString* name) const
{
    return TypeName(Settings(), CompanionOutputTypeOf, name);
}

wxString AddInHostCallbacks::OutputPath() const { return m_session ? m_session->outputPath : wxString(); }

wxString AddInHostCallbacks::OutputFolder() const
{
    if (!m_session || !m_session->settings || OutputFolderOf(*m_session->settings).empty())
        return {};
    const wxString folder = WithTrailingSeparator(OutputFolderOf(*m_session->settings));
    CreateFolderPath(folder);
    return folder;
}

std::vector<wxString> AddInHostCallbacks::PropertyNames() const
{
    std::vector<wxString> names;
    if (!m_session || !m_session->settings)
        return names;
    for (const PropertyValue& value : m_session->settings->output.format.valueList.Entries()) {
        const PropertyDefinition* definition = FindPropertyDefinition(value.key);
        names.push_back(definition ? wxString(definition->name) : wxString());
    }
    return names;
}

wxString AddInHostCallbacks::PropertyText(const wxString& name) const
{
    if (!m_session || !m_session->settings)
        return {};
    for (const PropertyValue& value : m_session->settings->output.format.valueList.Entries()) {
        const PropertyDefinition* definition = FindPropertyDefinition(value.key);
        if (definition && wxString(definition->name) == name)
            return value.text;
    }
    return {};
}

int AddInHostCallbacks::SegmentCount() const
{
    if (!m_session || !m_session->settings || !PerItemNamesOn(*m_session->settings))
        return 1;
    const std::vector<wxString>& files = m_session->outputFiles;
    return std::max<int>(1, static_cast<int>(files.size()));
}

int AddInHostCallbacks::SegmentFileCount() const
{
    if (!m_session || !m_session->settings)
        return 0;
    const ProductionSettings& s = *m_session->settings;
    if (PerItemNamesOn(s) && SinglePageOn(s))
        return 1;
    return IsPlayerOutputType(OutputTypeOf(s)) && PlayerPageOn(s) ? SegmentCount() : 0;
}

std::vector<wxString> AddInHostCallbacks::OutputFiles() const
{
    std::vector<wxString> files;
    const wxString folder = OutputFolder();
    if (m_outputFiles)
        for (const wxString& name : m_outputFiles->Files())
            files.push_back(folder + GetFileNameOfPath(name));
    return files;
}

int AddInHostCallbacks::OutputFileCount() const
{
    if (!m_session || !m_session->settings)
        return 0;
    const ProductionSettings& s = *m_session->settings;
    if (SecondListingOn(s) && (ListingMode(s) == 0 || ListingMode(s) == 2))
        return 1;
    return static_cast<int>(OutputFiles().size()) + 1;
}

int64_t AddInHostCallbacks::TotalOutputSize() const
{
    int64_t total = 0;
    for (const wxString& file : OutputFiles()) {
        std::error_code error;
        const auto size = std::filesystem::file_size(ToFsPath(file), error);
        if (!error)
            total += static_cast<int64_t>(size);
    }
    return total;
}

bool AddInHostCallbacks::IsKindPresent(int code) const
{
    if (!m_session || !m_session->settings || code < 0 || code >= kKindCount)
        return false;
    const ProductionSettings& s = *m_session->settings;
    const uint32_t type = OutputTypeOf(s);
    switch (code) {
    case KindVideo:
    case KindSettings:
        return true;
    case KindSegmentVideo:
        return PerItemNamesOn(s);
    case KindAudio:
        return ExtraAudioOutputOn(s);
    case KindCodecFiles:
        return type == OutputType::ScreenCodec;
    case KindPlayerPage:
        return IsPlayerOutputType(type) && PlayerPageOn(s);
    case KindMpeg4Copy:
        return ExtraMpeg4OutputOn(s);
    case KindSegmentMpeg4:
        return PerItemNamesOn(s) && ExtraMpeg4OutputOn(s);
    case KindExtraFile:
        return ExtraFileOn(s);
    case KindPackagePage: // a player output's pages beside it, not in a sub-folder
        return IsPlayerOutputType(type) && !SubFolderSwitchOn(s) && PageStyle(s) == 2;
    default:
        return false;
    }
}

std::vector<int> AddInHostCallbacks::PresentKinds() const
{
    std::vector<int> codes;
    for (int code = 0; code < kKindCount; ++code)
        if (IsKindPresent(code))
            codes.push_back(code);
    return codes;
}

int AddInHostCallbacks::KindFileCount(int code) const
{
    if (!IsKindPresent(code))
        return 0;
    const ProductionSettings& s = *m_session->settings;
    switch (code) {
    case KindVideo:
        return SegmentCount() + (SecondListingOn(s) && ListingMode(s) == 2 ? 1 : 0);
    case KindPlayerPage:
        return SegmentFileCount();
    case KindSegmentVideo:
    case KindSegmentMpeg4:
        return SegmentCount();
    default:
        return 1;
    }
}

wxString AddInHostCallbacks::KindFilePath(int code, int index) const
{
    if (index < 0 || index >= KindFileCount(code))
        return {};
    const ProductionSettings* s = m_session->settings;
    const wxString folder = OutputFolder();
    const wxString title = OutputTitle();
    const wxString output = m_session->effectiveOutputPath;
    switch (code) {
    case KindVideo:
        if (index == 0)
            return output;
        return MakeNumberedName(output, index, true);
    case KindSegmentVideo:
    case KindSegmentMpeg4:
        return MakeNumberedName(code == KindSegmentVideo ? output : folder + MakeSuffixedName(output, s), index + 1,
                                true);
    case KindAudio:
        return folder + MakeAudioCompanionName(output, s);
    case KindMpeg4Copy:
        return folder + MakeSuffixedName(output, s);
    case KindPlayerPage:
        return folder + MakePageFileName(title, s);
    case KindSettings:
        return folder + title + "_settings.xml";
    case KindPackagePage:
        return folder + title + OutputNames::kPackagePageSuffix;
    default:
        return folder + title + "_" + kKindNames[code];
    }
}

int64_t AddInHostCallbacks::KindFileSize(int code, int index) const
{
    const wxString path = KindFilePath(code, index);
    if (path.empty())
        return 0;
    std::error_code error;
    const auto size = std::filesystem::file_size(ToFsPath(path), error);
    return error ? 0 : static_cast<int64_t>(size);
}

bool AddInHostCallbacks::OutputSize(int* width, int* height) const
{
    *width = *height = 0;
    if (!m_session || !m_session->settings)
        return false;
    const ProductionSettings& s = *m_session->settings;
    if (OutputTypeOf(s) == OutputType::AudioOnly)
        return true;
    if (s.output.format.sizeMode == 2) {
        *width = s.output.format.customWidth;
        *height = s.output.format.customHeight;
    } else if (m_session->exportJob) {
        m_session->exportJob->GetFrameSize(width, height);
    }
    // A player page shows its control bar under the picture.
    if (IsPlayerOutputType(OutputTypeOf(s)) && PlayerPageOn(s))
        *height += GetPlayerAreaHeight(s.playerPage);
    return true;
}

bool AddInHostCallbacks::ProductionLengthSeconds(int64_t* seconds) const
{
    *seconds = 0;
    if (!m_session || !m_session->model || !m_session->settings)
        return false;
    const TimelineModel& model = *m_session->model;
    int64_t length = std::max(model.GetMainVideoLength(), model.GetStreamLength(1));
    length = std::max({length, model.GetStreamLength(6), model.GetStreamLength(7)});
    length = std::max({length, model.GetStreamLength(2), model.GetStreamLength(12)});
    const int64_t start = m_session->settings->general.rangeStart, end = m_session->settings->general.rangeEnd;
    if (start != -1 && end != -1)
        length = std::max<int64_t>(0, std::min(length, end) - start);
    *seconds = length / 10'000'000;
    return true;
}

bool AddInHostCallbacks::BackgroundColour(wxString* text) const
{
    text->clear();
    if (!m_session || !m_session->settings)
        return false;
    const uint32_t colour = PlayerColourOf(*m_session->settings);
    if (colour > 0xFFFFFF)
        return false;
    *text = PlayerColourText(colour);
    return true;
}

std::vector<wxString> AddInHostCallbacks::OutputNames() const
{
    std::vector<wxString> names;
    if (m_outputFiles)
        for (int i = 0; i < m_outputFiles->GetCount(); ++i)
            names.push_back(m_outputFiles->GetOutputName(i));
    return names;
}

bool AddInHostCallbacks::Quality(int* quality) const
{
    *quality = 0;
    if (!m_session || !m_session->settings)
        return false;
    const int stored = PlayerQualityOf(*m_session->settings);
    if (stored < 0 || stored > 100)
        return false;
    *quality = stored;
    return true;
}
