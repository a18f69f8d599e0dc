/*
 * Translates prompt styles and file choices into wx dialogs, and the dialogs' results into
 * answers. Each question first looks for the application object and without one answers at once,
 * with a default or an empty result. Otherwise the dialog is built, shown and read inside
 * OnUiThread, which blocks a calling worker thread until the user has answered. For message boxes
 * ButtonsFor sets the buttons together with the answer each one gives.
 */
#include "ui/toolkit/services/WxUserPrompt.h"

#include <algorithm>
#include <memory>

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>

#include "platform/thread/Event.h"
#include "ui/toolkit/dialogs/ExtensionFileDialog.h"
#include "ui/toolkit/services/WxUiDispatcher.h"

namespace {

// Runs ask on the UI thread and hands its result back: windows belong to that thread.
// The wx event loop is used directly, whatever dispatcher the process has installed.
template <typename Result>
Result OnUiThread(const std::function<Result()>& ask)
{
    // The main thread must not post and wait: it would block the event loop that has to run the
    // task.
    if (wxThread::IsMain())
        return ask();
    Result result{};
    Event answered(Event::ResetMode::Manual);
    // The task uses this frame's variables by reference; they stay alive because the function
    // waits below until the task has finished with the result.
    WxUiDispatcher().Post([&] {
        result = ask();
        // Set comes after the result is stored, so the waiting thread reads a complete value.
        answered.Set();
    });
    answered.Wait();
    return result;
}

long IconStyle(unsigned style)
{
    // The masked bits are compared as one value, not flag by flag; an unknown value adds no icon.
    switch (style & PromptIconMask) {
    case PromptIconError:
        return wxICON_ERROR;
    case PromptIconQuestion:
        return wxICON_QUESTION;
    case PromptIconWarning:
        return wxICON_WARNING;
    case PromptIconInformation:
        return wxICON_INFORMATION;
    default:
        return 0;
    }
}

// The second button is No in the Yes/No styles and Cancel in the OK/Cancel ones; in
// Abort/Retry/Ignore it is Retry, shown on the Yes button that wx makes the default.
long DefaultButtonStyle(unsigned style)
{
    // For other defaults no flag is added and wx's own choice of default button stands.
    if ((style & PromptDefaultButtonMask) != PromptDefaultSecondButton)
        return 0;
    switch (style & PromptButtonsMask) {
    case PromptYesNo:
    case PromptYesNoCancel:
        return wxNO_DEFAULT;
    case PromptOkCancel:
    case PromptRetryCancel:
        return wxCANCEL_DEFAULT;
    default:
        return 0;
    }
}

wxWindow* TopWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

wxString Caption()
{
    return wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Framewright");
}

} // namespace

PromptAnswer WxUserPrompt::MessageButtons::AnswerFor(int result) const
{
    // Relabelling a button leaves its result id alone: Retry shown on the Yes button still returns
    // wxID_YES, and onYes then holds AnswerRetry.
    switch (result) {
    case wxID_YES:
        return onYes;
    case wxID_NO:
        return onNo;
    case wxID_OK:
        return onOk;
    default:
        return onCancel;
    }
}

WxUserPrompt::MessageButtons WxUserPrompt::ButtonsFor(unsigned style)
{
    // Starts with the plain answers (Yes for Yes, Cancel for Cancel); a case below replaces only
    // those that differ.
    MessageButtons buttons;
    switch (style & PromptButtonsMask) {
    case PromptOkCancel:
        buttons.style = wxOK | wxCANCEL;
        break;
    case PromptAbortRetryIgnore:
        // Closing the box answers Abort, the answer that changes nothing.
        buttons.style = wxYES_NO | wxCANCEL;
        buttons.yesLabel = wxID_RETRY;
        buttons.noLabel = wxID_IGNORE;
        buttons.cancelLabel = wxID_ABORT;
        buttons.onYes = AnswerRetry;
        buttons.onNo = AnswerIgnore;
        buttons.onCancel = AnswerAbort;
        break;
    case PromptYesNoCancel:
        buttons.style = wxYES_NO | wxCANCEL;
        break;
    case PromptYesNo:
        buttons.style = wxYES_NO;
        // The box has no Cancel button, so any result other than Yes or No counts as No.
        buttons.onCancel = AnswerNo;
        break;
    case PromptRetryCancel:
        buttons.style = wxOK | wxCANCEL;
        // Retry takes the OK button, so the OK result must answer Retry; Cancel keeps its own
        // meaning.
        buttons.okLabel = wxID_RETRY;
        buttons.onOk = AnswerRetry;
        break;
    default:
        buttons.style = wxOK;
        // With a single button, closing the box means the same as pressing it.
        buttons.onCancel = AnswerOk;
        break;
    }
    // PromptYesNo with the warning icon and the second button as default gives wxYES_NO |
    // wxICON_WARNING | wxNO_DEFAULT.
    buttons.style |= IconStyle(style) | DefaultButtonStyle(style);
    return buttons;
}

PromptAnswer WxUserPrompt::Ask(const wxString& text, unsigned style)
{
    return AskWithCaption(wxString(), text, style);
}

PromptAnswer WxUserPrompt::AskWithCaption(const wxString& caption, const wxString& text, unsigned style)
{
    // Without an application object no dialog can be shown, so the answer is derived from the
    // style alone.
    if (!wxTheApp)
        return SafeDefaultAnswer(style);
    return OnUiThread<PromptAnswer>([&] {
        const MessageButtons buttons = ButtonsFor(style);
        wxMessageDialog dialog(TopWindow(), text, caption.empty() ? Caption() : caption, buttons.style);
        // The call sets three labels together, so a label left at 0 is passed as its usual stock
        // id.
        if (buttons.yesLabel || buttons.noLabel || buttons.cancelLabel)
            dialog.SetYesNoCancelLabels(buttons.yesLabel ? buttons.yesLabel : wxID_YES,
                                        buttons.noLabel ? buttons.noLabel : wxID_NO,
                                        buttons.cancelLabel ? buttons.cancelLabel : wxID_CANCEL);
        if (buttons.okLabel)
            dialog.SetOKCancelLabels(buttons.okLabel, wxID_CANCEL);
        return buttons.AnswerFor(dialog.ShowModal());
    });
}

namespace {

// style adds to the dialog's own flags (wxFD_MULTIPLE for several files).
std::unique_ptr<wxFileDialog> MakeFileDialog(const FileChoice& choice, long style)
{
    // Opening accepts only existing files; the overwrite question applies to saving, and only if
    // the choice asks for it.
    style |= choice.save ? wxFD_SAVE | (choice.confirmOverwrite ? wxFD_OVERWRITE_PROMPT : 0)
                         : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    return std::make_unique<wxFileDialog>(TopWindow(), choice.title, choice.folder, choice.fileName,
                                          choice.filter.empty() ? wxString(wxFileSelectorDefaultWildcardStr)
                                                                : choice.filter,
                                          style);
}

} // namespace

std::optional<wxString> WxUserPrompt::ChooseFile(const FileChoice& choice)
{
    if (!wxTheApp)
        return std::nullopt;
    return OnUiThread<std::optional<wxString>>([&]() -> std::optional<wxString> {
        const auto dialog = MakeFileDialog(choice, 0);
        // A cancelled dialog gives no value rather than an empty path.
        if (dialog->ShowModal() != wxID_OK)
            return std::nullopt;
        return dialog->GetPath();
    });
}

std::optional<TypedFile> WxUserPrompt::ChooseTypedFile(const FileChoice& choice)
{
    if (!wxTheApp)
        return std::nullopt;
    return OnUiThread<std::optional<TypedFile>>([&]() -> std::optional<TypedFile> {
        // This is a save dialog whatever choice.save says.
        ExtensionFileDialog dialog(TopWindow(), choice.title, choice.folder, choice.fileName, choice.filter,
                                   choice.typeExtensions,
                                   wxFD_SAVE | (choice.confirmOverwrite ? wxFD_OVERWRITE_PROMPT : 0));
        // wx counts filters from 0.
        dialog.SetFilterIndex(std::max(choice.filterIndex - 1, 0));
        if (dialog.ShowModal() != wxID_OK)
            return std::nullopt;
        // Filter numbers in FileChoice and TypedFile count from 1: filterIndex 3 selects wx filter
        // 2, which comes back as 3. An incoming 0 is raised to the first filter and comes back as
        // 1 if the user leaves it.
        return TypedFile{dialog.GetPath(), dialog.GetFilterIndex() + 1};
    });
}

std::vector<wxString> WxUserPrompt::ChooseFiles(const FileChoice& choice)
{
    if (!wxTheApp)
        return {};
    return OnUiThread<std::vector<wxString>>([&]() -> std::vector<wxString> {
        const auto dialog = MakeFileDialog(choice, wxFD_MULTIPLE);
        // Cancelling gives an empty list, the same as having no application object.
        if (dialog->ShowModal() != wxID_OK)
            return {};
        // wx fills its own array type, so the paths are copied into the vector.
        wxArrayString paths;
        dialog->GetPaths(paths);
        return {paths.begin(), paths.end()};
    });
}

std::optional<wxString> WxUserPrompt::ChooseFolder(const FileChoice& choice)
{
    if (!wxTheApp)
        return std::nullopt;
    return OnUiThread<std::optional<wxString>>([&]() -> std::optional<wxString> {
        // Only the title and the start folder of the choice matter here; its filter and file name
        // are not used.
        wxDirDialog dialog(TopWindow(), choice.title, choice.folder, wxDD_DEFAULT_STYLE);
        if (dialog.ShowModal() != wxID_OK)
            return std::nullopt;
        return dialog.GetPath();
    });
}
