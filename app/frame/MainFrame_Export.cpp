// Files the main window writes without the production wizard: the frame under the
// preview position as a picture, the whole project rendered once into a file, and the
// project produced with the preset chosen last into a file the user names.
#include <optional>
#include <span>

#include "app/AppStringIds.h"
#include "app/commands/ExportFileNames.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "app/commands/ProductionProgress.h"
#include "document/output/OutputTypeTable.h"
#include "document/output/ProductionResult.h"
#include "document/output/ResultLauncher.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/profile/ProfileStore.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/renderer/TimelineRenderer.h"
#include "resources/StringTable.h"

namespace {

constexpr int kStrFrameImageTitle = 205;
constexpr int kStrFrameImageName = 206;
constexpr int kStrPictureFilter = 208;
constexpr int kStrExportFilter = 159;
constexpr int kStrQuickExportTitle = 792;
constexpr int kStrExporting = 499;
constexpr int kStrExportProgressTitle = 500;
constexpr int kStrFrameOutOfMemory = 1930;
constexpr int kStrExportFailed = 27048;

const wxString kProfileSection = wxT("Export");

// A kind of file the frame writes: its types, the default one, where the type chosen
// last is kept, and the dialog's title and filter.
struct ExportFileKind {
    std::span<const wxString> extensions;
    int defaultIndex;
    const char* profileEntry;
    int titleId;
    int filterId;
};

const ExportFileKind kPictureFile{ExportFileNames::kPictureExtensions, 4, "lastPictureExtension",
                                  kStrFrameImageTitle, kStrPictureFilter};
const ExportFileKind kExportFile{ExportFileNames::kExportExtensions, 1, "lastExportExtension", kStrQuickExportTitle,
                                 kStrExportFilter};

// Asks where to write a file of kind, proposing name (without extension) in the
// project's folder (or the documents folder) with the type chosen last; remembers the
// type of the answer. Nothing when the user cancelled.
std::optional<wxString> ChooseExportFile(ProfileStore& profile, const ExportFileKind& kind, const wxString& name,
                                         const wxString& projectPath)
{
    using namespace ExportFileNames;
    const wxString last = profile.GetString(kProfileSection, kind.profileEntry, wxString());
    const int filterIndex = FilterIndexOf(last, kind.extensions, kind.defaultIndex);
    wxString folder;
    SplitFolderAndName(projectPath, &folder, nullptr);
    FileChoice choice;
    choice.save = true;
    choice.title = LoadResourceString(kind.titleId);
    choice.folder = WithTrailingSeparator(folder.empty() ? GetUserDocumentsFolder() : folder);
    choice.fileName = name + kind.extensions[filterIndex - 1];
    choice.filter = LoadResourceString(kind.filterId);
    // The dialog opens on the type chosen last; a type picked there renames the file.
    choice.filterIndex = filterIndex;
    for (const wxString& extension : kind.extensions)
        choice.typeExtensions.push_back(extension.Mid(1));
    const std::optional<TypedFile> chosen = GetUserPrompt().ChooseTypedFile(choice);
    if (!chosen)
        return std::nullopt;
    const wxString path = WithChosenExtension(chosen->path, kind.extensions, chosen->filterIndex);
    profile.WriteString(kProfileSection, kind.profileEntry, ExtensionOf(path, kind.extensions));
    return path;
}

} // namespace

void MainFrame::OnSaveFrameImage()
{
    TimelineRenderer* renderer = UpToDateRenderer(GetDocument().GetModel());
    if (!renderer)
        return;
    const int64_t time = GetPreviewPosition();
    wxString title = LoadResourceString(kStringUntitled);
    if (!GetProjectPath().empty())
        SplitFileTitle(GetFileNameOfPath(GetProjectPath()), &title, nullptr);
    const wxString name =
        FormatResourceString(kStrFrameImageName, title, ExportFileNames::TimeForFileName(time, g_currentFrameRate));
    const std::optional<wxString> path = ChooseExportFile(GetProfileStore(), kPictureFile, name, GetProjectPath());
    if (path && renderer->SaveFrameAsImage(time, *path, true) == E_OUTOFMEMORY)
        GetUserPrompt().Ask(LoadResourceString(kStrFrameOutOfMemory), PromptOk | PromptIconError);
}

void MainFrame::OnQuickExport()
{
    const std::optional<wxString> path =
        ChooseExportFile(GetProfileStore(), kExportFile, LoadResourceString(kStringUntitled), GetProjectPath());
    if (path)
        QuickExportTo(*path);
}

bool MainFrame::QuickExportTo(const wxString& path)
{
    if (m_producing)
        return false;
    ProductionSettings settings = ChosenPresetSettings();
    if (!OutputTypeOfPath(path, &settings.output.format.outputType))
        return false;
    settings.general.rangeStart = settings.general.rangeEnd = -1;
    return ProduceToFile(GetDocument().GetModel(), settings, path, kStrExportProgressTitle, kStrExporting).Produced();
}

ModelProductionResult MainFrame::ProduceToFile(TimelineModel* model, ProductionSettings& settings,
                                               const wxString& path, int titleId, int statusId)
{
    GetPreviewCanvas().Stop();
    m_producing = true;
    const ModelProductionResult result =
        ProduceModelToFile(model, settings, path, ShowInProgressDialog(this, titleId, statusId));
    m_producing = false;
    if (result.outcome == ModelProductionResult::Outcome::Failed && !result.failureText.empty())
        GetUserPrompt().Ask(FormatResourceString(kStrExportFailed, path, result.failureText),
                            PromptOk | PromptIconError);
    return result;
}
