/*
 * Builds the HTML for an annotation's questions and writes a preview page of it to disk.
 * QuestionBlock makes one form, choosing its content by the question's kind; QuestionPage wraps
 * such a block in a complete page, and WriteQuestionPage stores that page as UTF-8. Annotation
 * texts pass through TextMarkup or EscapeMarkup before they join the markup, and a newly added
 * text must do the same.
 */
#include "production/player/AnnotationQuestionMarkup.h"

#include <filesystem>

#include "model/overlays/AnnotationQueries.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/files/PathHelpers.h"
#include "production/player/PageTemplate.h"

namespace questionmarkup {

namespace {

// Escaped, with its line breaks kept.
wxString TextMarkup(const wxString& text)
{
    // Escaping has to come first, or the break tags added below would be escaped too and appear as
    // text. Windows line ends are reduced to a single newline before that, so no carriage return
    // is left over and one line end gives one break.
    wxString escaped = PageTemplate::EscapeMarkup(text);
    escaped.Replace("\r\n", "\n");
    escaped.Replace("\n", "<br>");
    return escaped;
}

wxString Colour(uint32_t rgb)
{
    // The mask drops the top byte, which keeps the result at six digits: 0xFF1E1E1E becomes
    // #1E1E1E.
    return wxString::Format("#%06X", rgb & 0xFFFFFFu);
}

// Choices: one line each, to be picked when the rows carry marks; a right choice is
// flagged for the player, and each choice's text after it when the options show one.
wxString ChoiceLines(const AnnotationElement& element, const AnnotationSubRecord& question, int number)
{
    const bool marks = QueryMarks(question, &element);
    const bool rowTexts = GetEffectiveOptions(question, &element).rowTextFlag != 0;
    wxString lines = "<ul class=\"choices\">\n";
    for (size_t row = 0; row < question.rows.size(); ++row) {
        // Bit n of marks flags row n, so marks of 5 flags rows 0 and 2. Rows from 32 on are still
        // listed but not flagged; the test on row comes first because shifting a 32-bit value by
        // 32 or more is undefined.
        const bool marked = row < 32 && (question.marks >> row & 1u) != 0;
        lines += "<li>";
        // The inputs share one name per question, so the browser lets one row be picked at a time;
        // the value is the row's zero-based index.
        if (marks)
            lines += wxString::Format("<label><input type=\"radio\" name=\"question-%d\" value=\"%zu\"%s> ", number,
                                      row, marked ? " data-right=\"1\"" : "");
        lines += "<span class=\"choice\">" + TextMarkup(question.rows[row].first) + "</span>";
        // The label ends before the text that follows the choice, so a click on that text does not
        // pick the row.
        if (marks)
            lines += "</label>";
        if (rowTexts)
            lines += " <span class=\"after-choice\">" +
                     TextMarkup(GetRowText(question, static_cast<int>(row), &element)) + "</span>";
        lines += "</li>\n";
    }
    return lines + "</ul>\n";
}

// A typed answer: the field to type it into and the answers it is compared with.
wxString AnswerField(const AnnotationSubRecord& question, int number)
{
    wxString field = wxString::Format("<input type=\"text\" class=\"answer\" name=\"question-%d\">\n", number);
    field += "<ul class=\"accepted\" hidden>\n";
    for (const wxString& answer : question.lines)
        field += "<li>" + TextMarkup(answer) + "</li>\n";
    return field + "</ul>\n";
}

} // namespace

wxString QuestionBlock(const AnnotationElement& element, const AnnotationSubRecord& question, int number)
{
    const AnnotationOptions& options = GetEffectiveOptions(question, &element);
    // A kind outside 0 to 2 is treated as 2, an open text, which shows the question without
    // inputs. The class, the data attribute and the branches below all use this corrected value: a
    // stored 7 gives kind-2.
    const int kind = question.kind >= 0 && question.kind <= 2 ? question.kind : 2;
    wxString block = wxString::Format(
        "<form class=\"question kind-%d\" data-kind=\"%d\" style=\"color:%s;background:%s\">\n", kind, kind,
        Colour(options.colour1), Colour(options.colour2));
    block += "<p class=\"question-text\">" + TextMarkup(question.Text()) + "</p>\n";
    if (kind == 0)
        block += ChoiceLines(element, question, number);
    else if (kind == 1)
        block += AnswerField(question, number);
    return block + "</form>\n";
}

wxString QuestionPage(const AnnotationElement& element, const AnnotationSubRecord* question)
{
    // The title element shows plain text, so it gets the title without break tags, while the
    // heading further down keeps the line breaks.
    wxString page =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
        "<title>" +
        PageTemplate::EscapeMarkup(element.title) +
        "</title>\n<style>\n"
        "body{margin:0;padding:16px;background:#1e1e1e;font:15px sans-serif;color:#eee;overflow-wrap:anywhere}\n"
        "h1{font-size:18px;margin:0 0 8px}\n"
        ".question{padding:12px 16px;border-radius:4px}\n"
        ".question-text{margin:0 0 10px;font-weight:bold}\n"
        ".choices{list-style:none;margin:0;padding:0}\n.choices li{margin:4px 0}\n"
        ".after-choice{opacity:.7}\n.answer{box-sizing:border-box;width:100%}\n"
        "</style>\n</head>\n<body>\n<div class=\"annotation\">\n<h1>" +
        TextMarkup(element.title) + "</h1>\n";
    if (!element.text.empty())
        page += "<p class=\"annotation-text\">" + TextMarkup(element.text) + "</p>\n";
    // A page holds at most one question, hence the fixed number 1 in its input names.
    if (question)
        page += QuestionBlock(element, *question, 1);
    return page + "</div>\n</body>\n</html>\n";
}

wxString WriteQuestionPage(const wxString& folder, const AnnotationElement& element,
                           const AnnotationSubRecord* question, wxString* error)
{
    const wxString into = WithTrailingSeparator(folder);
    if (!FolderExists(into) && !CreateFolderPath(into, error))
        return wxString();
    // The questions may be private: nobody else reads them from the folder.
    std::error_code ignored;
    // This replaces the permissions of a folder that already existed as well, so pass one kept for
    // previews. It runs before the page is written, and an error here does not stop the writing.
    std::filesystem::permissions(ToFsPath(into), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ignored);
    const wxString path = into + kPageName;
    const std::string bytes = QuestionPage(element, question).utf8_string();
    return AtomicFileWriter::Write(path, bytes, {}, error) ? path : wxString();
}

} // namespace questionmarkup
