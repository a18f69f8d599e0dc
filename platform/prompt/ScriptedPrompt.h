#pragma once
// A UserPrompt for tests: answers come from a script in order, and every question
// asked is kept so a test can check what the user was told. Like the program's prompt
// it may be asked from any thread; the test reads what was asked once the work ended.
#include <deque>
#include <mutex>

#include "platform/prompt/UserPrompt.h"

class ScriptedPrompt : public UserPrompt {
public:
    struct Question {
        wxString text;
        unsigned style;
        wxString caption; // empty: the program's own
    };

    void QueueAnswer(PromptAnswer answer)
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_answers.push_back(answer);
    }
    void QueueFile(std::optional<wxString> path)
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_files.push_back(std::move(path));
    }
    // The files the next ChooseFiles returns (none: cancelled).
    void QueueFiles(std::vector<wxString> paths)
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_fileLists.push_back(std::move(paths));
    }

    // Answers the next scripted answer; with none left, the style's safe default.
    PromptAnswer Ask(const wxString& text, unsigned style) override;
    PromptAnswer AskWithCaption(const wxString& caption, const wxString& text, unsigned style) override;
    std::optional<wxString> ChooseFile(const FileChoice& choice) override;
    std::vector<wxString> ChooseFiles(const FileChoice& choice) override;
    // Takes its answer from the same queue as ChooseFile.
    std::optional<wxString> ChooseFolder(const FileChoice& choice) override;

    const std::vector<Question>& Questions() const { return m_questions; }
    // The texts of the questions asked, in order.
    std::vector<wxString> QuestionTexts() const
    {
        std::vector<wxString> texts;
        for (const Question& question : m_questions)
            texts.push_back(question.text);
        return texts;
    }
    const std::vector<FileChoice>& FileChoices() const { return m_fileChoices; }

private:
    std::mutex m_lock; // guards the members below while questions are asked
    std::deque<PromptAnswer> m_answers;
    std::deque<std::optional<wxString>> m_files;
    std::deque<std::vector<wxString>> m_fileLists;
    std::vector<Question> m_questions;
    std::vector<FileChoice> m_fileChoices;
};
