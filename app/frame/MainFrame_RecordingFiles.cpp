// Capture bundles of the media library saved into a folder the user confirms, each as
// a file every player plays (the lossless screen codec with PCM sound, as the library
// converts them on the way in). The library's menu offers it when a bundle is selected;
// other selected files are left alone.
#include <wx/filefn.h>

#include "app/commands/CommandText.h"
#include "app/frame/MainFrame.h"
#include "document/package/ModalProgressRun.h"
#include "document/settings/FolderLocations.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/dialogs/FolderConfirmDialog.h"
#include "ui/panes/core/ConvertibleFile.h"
#include "ui/panes/core/MediaImportBatch.h"
#include "ui/panes/core/PaneIds.h"

namespace {

constexpr int kStrSaveCaptureCaption = 1987;
constexpr int kStrSaveCaptureMessage = 1080;

} // namespace

void MainFrame::BindRecordingFilesCommand()
{
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SaveRecordingFilesToFolder(); }, CmdSaveRecordingFiles);
}

void MainFrame::SaveRecordingFilesToFolder()
{
    std::vector<wxString> captures;
    for (const wxString& path : m_librarySelection)
        if (IsConvertibleFile(path))
            captures.push_back(path);
    if (captures.empty())
        return;
    FolderConfirmDialog dialog(this, TrimCommandText(LoadResourceString(kStrSaveCaptureCaption), true, true, true),
                               LoadResourceString(kStrSaveCaptureMessage),
                               GetProgramFolder());
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxString error;
    const wxString folder = WithTrailingSeparator(dialog.GetFolder());
    if (!CreateFolderPath(folder, &error)) {
        GetUserPrompt().Ask(error, PromptOk | PromptIconError);
        return;
    }
    wxString report;
    RunBehindProgress(LoadResourceString(paneids::kStrConvertTitle), LoadResourceString(paneids::kStrConvertStatus),
                      [&](ProgressTaskList& tasks) {
                          for (const wxString& capture : captures) {
                              if (tasks.IsStopRequested())
                                  return;
                              tasks.SetDetailText(
                                  FormatResourceString(paneids::kStrConvertingFile, GetFileNameOfPath(capture)));
                              // A file of that name already there stays: the next free name is taken.
                              const wxString target =
                                  MediaImportBatch::ClaimResultPath(folder + GetFileNameOfPath(capture));
                              wxString reason = LoadResourceString(paneids::kStrConvertFailed);
                              if (!target.empty() &&
                                  MediaImportBatch::ConvertWithMediaLibraries(
                                      capture, target, [&](int percent) { tasks.SetProgress(percent); },
                                      [&] { return tasks.IsStopRequested(); }, &reason) == S_OK)
                                  continue;
                              if (!target.empty())
                                  wxRemoveFile(target);
                              if (!tasks.IsStopRequested())
                                  report += capture + wxT(": ") + reason + wxT("\n");
                          }
                      });
    if (!report.empty())
        GetUserPrompt().Ask(LoadResourceString(paneids::kStrConvertReport) + report, PromptOk | PromptIconWarning);
}
