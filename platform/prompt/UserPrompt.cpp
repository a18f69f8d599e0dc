#include "platform/prompt/UserPrompt.h"

#include <atomic>
#include <cstdio>

namespace {

// Used when no window can ask: the command line, start-up before the main window, or a
// test that installed nothing. Nobody can answer, so every question gets the answer
// that changes nothing, and the text is kept on standard error.
class UnattendedPrompt : public UserPrompt {
public:
    PromptAnswer Ask(const wxString& text, unsigned style) override
    {
        std::fprintf(stderr, "framewright: %s\n", text.utf8_str().data());
        return SafeDefaultAnswer(style);
    }

    std::optional<wxString> ChooseFile(const FileChoice& choice) override
    {
        std::fprintf(stderr, "framewright: no file chosen (%s): nobody can be asked\n",
                     choice.title.utf8_str().data());
        return std::nullopt;
    }
};

std::atomic<UserPrompt*> g_installed{nullptr};

} // namespace

PromptAnswer SafeDefaultAnswer(unsigned style)
{
    switch (style & PromptButtonsMask) {
    case PromptOkCancel:
    case PromptYesNoCancel:
    case PromptRetryCancel:
        return AnswerCancel;
    case PromptYesNo:
        return AnswerNo;
    case PromptAbortRetryIgnore:
        return AnswerAbort;
    default:
        return AnswerOk;
    }
}

UserPrompt& GetUserPrompt()
{
    static UnattendedPrompt unattended;
    UserPrompt* installed = g_installed.load(std::memory_order_acquire);
    return installed ? *installed : unattended;
}

void SetUserPrompt(UserPrompt* prompt)
{
    g_installed.store(prompt, std::memory_order_release);
}

std::optional<TypedFile> UserPrompt::ChooseTypedFile(const FileChoice& choice)
{
    std::optional<wxString> chosen = ChooseFile(choice);
    if (!chosen)
        return std::nullopt;
    return TypedFile{std::move(*chosen), choice.filterIndex};
}

std::vector<wxString> UserPrompt::ChooseFiles(const FileChoice& choice)
{
    std::optional<wxString> chosen = ChooseFile(choice);
    return chosen ? std::vector<wxString>{std::move(*chosen)} : std::vector<wxString>{};
}

std::optional<wxString> UserPrompt::ChooseFolder(const FileChoice& choice)
{
    std::fprintf(stderr, "framewright: no folder chosen (%s): nobody can be asked\n", choice.title.utf8_str().data());
    return std::nullopt;
}
