/*
 * Plays back queued answers in order and records each question, under one lock.
 */
#include "platform/prompt/ScriptedPrompt.h"

PromptAnswer ScriptedPrompt::Ask(const wxString& text, unsigned style)
{
    // Takes no lock here, because AskWithCaption locks the same non-recursive mutex.
    return AskWithCaption(wxString(), text, style);
}

PromptAnswer ScriptedPrompt::AskWithCaption(const wxString& caption, const wxString& text, unsigned style)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_questions.push_back({text, style, caption});
    // The question is recorded before this test, so one asked with no answer left still shows in
    // Questions.
    if (m_answers.empty())
        return SafeDefaultAnswer(style);
    PromptAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::optional<wxString> ScriptedPrompt::ChooseFile(const FileChoice& choice)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_fileChoices.push_back(choice);
    if (m_files.empty())
        return std::nullopt;
    // The queued entry may itself be empty, which scripts a cancelled dialog.
    std::optional<wxString> path = std::move(m_files.front());
    m_files.pop_front();
    return path;
}

std::vector<wxString> ScriptedPrompt::ChooseFiles(const FileChoice& choice)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_fileChoices.push_back(choice);
    if (m_fileLists.empty())
        return {};
    std::vector<wxString> paths = std::move(m_fileLists.front());
    m_fileLists.pop_front();
    return paths;
}

std::optional<wxString> ScriptedPrompt::ChooseFolder(const FileChoice& choice)
{
    // The request is thus recorded in m_fileChoices too, in order with the file requests.
    return ChooseFile(choice);
}
