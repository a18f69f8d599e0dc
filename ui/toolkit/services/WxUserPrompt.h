#pragma once
// The program's UserPrompt: message boxes and file dialogs over the top window. A
// question asked on a worker thread is put on the UI thread and waited for.
#include "platform/prompt/UserPrompt.h"

class WxUserPrompt : public UserPrompt {
public:
    // How a prompt style is shown with a wx message dialog: its buttons (relabelled
    // with stock labels where wx has no such button) and the answer of each result.
    struct MessageButtons {
        long style = 0;      // wxOK, wxYES_NO, wxCANCEL, the default button and the icon
        int yesLabel = 0;    // stock id relabelling the Yes button; 0 keeps it
        int noLabel = 0;
        int okLabel = 0;
        int cancelLabel = 0;
        PromptAnswer onYes = AnswerYes;
        PromptAnswer onNo = AnswerNo;
        PromptAnswer onOk = AnswerOk;
        PromptAnswer onCancel = AnswerCancel; // also closing the box

        // The answer for a result of ShowModal (wxID_YES, wxID_NO, wxID_OK, wxID_CANCEL).
        PromptAnswer AnswerFor(int result) const;
    };

    static MessageButtons ButtonsFor(unsigned style);

    PromptAnswer Ask(const wxString& text, unsigned style) override;
    PromptAnswer AskWithCaption(const wxString& caption, const wxString& text, unsigned style) override;
    std::optional<wxString> ChooseFile(const FileChoice& choice) override;
    std::vector<wxString> ChooseFiles(const FileChoice& choice) override;
    std::optional<TypedFile> ChooseTypedFile(const FileChoice& choice) override;
    std::optional<wxString> ChooseFolder(const FileChoice& choice) override;
};
