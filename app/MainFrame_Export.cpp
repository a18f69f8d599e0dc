// Files the main window writes without the production wizard: the frame under the
// preview position as a picture, and the whole project rendered once into a file.
#include "app/ExportFileNames.h"
#include "app/PlaceholderPreviewCanvas.h"
#include "app/MainFrame.h"
#include "app/ProductionProgress.h"
#include "model/TimeValues.h"
#include "model/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/profile/ProfileStore.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/TimelineRenderer.h"
#include "resources/StringTable.h"

namespace {

constexpr int kStrUntitled = 215;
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
const wxString kLastPictureExtension = wxT("lastPictureExtension");
const wxString kLastExportExtension = wxT("lastExportExtension");

// The folder a proposed name starts in: the project's, or the documents folder.
wxString StartFolder(const wxString& projectPath)
{
    wxString folder;
    SplitFolderAndName(projectPath, &folder, nullptr);
    return WithTrailingSeparator(folder.empty() ? GetUserDocumentsFolder() : folder);
}

} // namespace

void MainFrame::OnSaveFrameImage()
{
    using namespace ExportFileNames;
    TimelineRenderer* renderer = UpToDateRenderer(GetDocument().GetModel());
    if (!renderer)
        return;
    const int64_t time = GetPreviewPosition();
    wxString title = LoadResourceString(kStrUntitled);
    if (!GetProjectPath().empty())
        SplitFileTitle(GetFileNameOfPath(GetProjectPath()), &title, nullptr);
    const wxString extension = GetProfileStore().GetString(kProfileSection, kLastPictureExtension,
                                                           std::end(kPictureExtensions)[-1]);
    const int filterIndex = FilterIndexOf(extension, kPictureExtensions, std::size(kPictureExtensions));

    FileChoice choice;
    choice.save = true;
    choice.title = LoadResourceString(kStrFrameImageTitle);
    choice.folder = StartFolder(GetProjectPath());
    choice.fileName = FormatResourceString(kStrFrameImageName, title, TimeForFileName(time, g_currentFrameRate)) +
                      kPictureExtensions[filterIndex - 1];
    choice.filter = LoadResourceString(kStrPictureFilter);
    const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice);
    if (!chosen)
        return;
    const wxString path = WithChosenExtension(*chosen, kPictureExtensions, filterIndex);
    GetProfileStore().WriteString(kProfileSection, kLastPictureExtension, ExtensionOf(path, kPictureExtensions));
    if (renderer->SaveFrameAsImage(time, path, true) == E_OUTOFMEMORY)
        GetUserPrompt().Ask(LoadResourceString(kStrFrameOutOfMemory), PromptOk | PromptIconError);
}

void MainFrame::OnQuickExport()
{
    using namespace ExportFileNames;
    const wxString extension =
        GetProfileStore().GetString(kProfileSection, kLastExportExtension, kExportExtensions[0]);
    const int filterIndex = FilterIndexOf(extension, kExportExtensions, 1);
    FileChoice choice;
    choice.save = true;
    choice.title = LoadResourceString(kStrQuickExportTitle);
    choice.folder = StartFolder(GetProjectPath());
    choice.fileName = LoadResourceString(kStrUntitled) + kExportExtensions[filterIndex - 1];
    choice.filter = LoadResourceString(kStrExportFilter);
    const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice);
    if (!chosen)
        return;
    const wxString path = WithChosenExtension(*chosen, kExportExtensions, filterIndex);
    GetProfileStore().WriteString(kProfileSection, kLastExportExtension, ExtensionOf(path, kExportExtensions));
    QuickExportTo(path);
}

bool MainFrame::QuickExportTo(const wxString& path)
{
    if (m_producing)
        return false;
    GetPreviewCanvas().Stop();
    ProductionSettings settings = ChosenPresetSettings();
    if (!OutputTypeOfPath(path, &settings.output.format.outputType))
        return false;
    settings.general.rangeStart = settings.general.rangeEnd = -1;
    m_producing = true;
    const ModelProductionResult result = ProduceModelToFile(
        GetDocument().GetModel(), settings, path, ShowInProgressDialog(this, kStrExportProgressTitle, kStrExporting));
    m_producing = false;
    if (result.outcome == ModelProductionResult::Outcome::Failed && !result.failureText.empty())
        GetUserPrompt().Ask(FormatResourceString(kStrExportFailed, path, result.failureText),
                            PromptOk | PromptIconError);
    return result.Produced();
}
