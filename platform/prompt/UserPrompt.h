#pragma once
// Questions and messages that core code puts to the user: text in, the button chosen
// out. The program installs a wx implementation; tests install a ScriptedPrompt.
// The style and answer values are the conventional message-box numbers, so code that
// stores or compares them keeps its meaning.
#include <optional>
#include <vector>

#include <wx/string.h>

enum PromptStyle : unsigned {
    PromptOk = 0x0,
    PromptOkCancel = 0x1,
    PromptAbortRetryIgnore = 0x2,
    PromptYesNoCancel = 0x3,
    PromptYesNo = 0x4,
    PromptRetryCancel = 0x5,
    PromptButtonsMask = 0xF,
    PromptIconError = 0x10,
    PromptIconQuestion = 0x20,
    PromptIconWarning = 0x30,
    PromptIconInformation = 0x40,
    PromptIconMask = 0xF0,
    // The second button, not the first, is the one Return presses.
    PromptDefaultSecondButton = 0x100,
    PromptDefaultButtonMask = 0xF00,
};

enum PromptAnswer : int {
    AnswerOk = 1,
    AnswerCancel = 2,
    AnswerAbort = 3,
    AnswerRetry = 4,
    AnswerIgnore = 5,
    AnswerYes = 6,
    AnswerNo = 7,
};

// A file dialog asked from core code.
struct FileChoice {
    bool save = false;           // save dialog (else open)
    wxString title;
    wxString folder;             // initial folder
    wxString fileName;           // initial name
    wxString filter;             // "Projects (*.fwp)|*.fwp|All files (*)|*"
    bool confirmOverwrite = true;
    // A save dialog of file types: the extension (without the dot) of each filter, by
    // the filter's order, and the 1-based filter the dialog opens on.
    std::vector<wxString> typeExtensions;
    int filterIndex = 1;
};

// A file chosen in a dialog of file types, and the 1-based filter chosen with it.
struct TypedFile {
    wxString path;
    int filterIndex = 1;
};

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    // Shows text with the buttons and icon of style; the answer chosen.
    virtual PromptAnswer Ask(const wxString& text, unsigned style) = 0;
    // As Ask, under a caption of the question's own (empty: the program's name). A
    // prompt without captions asks without it.
    virtual PromptAnswer AskWithCaption(const wxString& caption, const wxString& text, unsigned style)
    {
        (void)caption;
        return Ask(text, style);
    }
    // A chosen path, or nothing when the user cancelled.
    virtual std::optional<wxString> ChooseFile(const FileChoice& choice) = 0;
    // Several files chosen at once (an open dialog), in the dialog's order; none when
    // the user cancelled. Without a dialog of its own, a prompt offers one file.
    virtual std::vector<wxString> ChooseFiles(const FileChoice& choice);
    // A folder chosen (choice's title and starting folder), or nothing when the user
    // cancelled. Without a dialog of its own, a prompt has nobody to ask.
    virtual std::optional<wxString> ChooseFolder(const FileChoice& choice);
    // A save dialog whose name follows the type the user picks (choice.typeExtensions).
    // Without a dialog of its own, a prompt answers ChooseFile's path with the type the
    // dialog opened on.
    virtual std::optional<TypedFile> ChooseTypedFile(const FileChoice& choice);
};

// The answer a question gets when nobody is asked: the one that changes nothing
// (Cancel, No, Abort, or OK for a plain message).
PromptAnswer SafeDefaultAnswer(unsigned style);

// The prompt of the process. Before one is installed, questions get their safe
// default (Cancel, No, or OK for a plain message) and the text goes to standard error.
UserPrompt& GetUserPrompt();
// Installs prompt (nullptr restores the default); the caller keeps it alive.
void SetUserPrompt(UserPrompt* prompt);
