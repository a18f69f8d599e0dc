#pragma once
// The markup a packaged player shows for the questions of an annotation: one block
// per question, by its kind (choices, a typed answer or an open text). The production
// lists each question's block in its description and the question preview shows the
// same block on a page of its own, so that both show a question alike. Every text of
// the annotation is escaped: nothing typed can change the markup.
#include <wx/string.h>

#include "model/overlays/AnnotationElement.h"

namespace questionmarkup {

// The block of question, the number-th of its element (it names the block's inputs).
wxString QuestionBlock(const AnnotationElement& element, const AnnotationSubRecord& question, int number);
// A whole page: the element's title and text, then question's block (none without
// one). It loads nothing and runs nothing: its rules allow inline styles alone.
wxString QuestionPage(const AnnotationElement& element, const AnnotationSubRecord* question);

// The page's file name in the preview folder.
inline constexpr const char* kPageName = "question.html";
// Writes the page into folder (made, for this user alone, when missing) and returns
// its path; empty with error when it cannot be written.
wxString WriteQuestionPage(const wxString& folder, const AnnotationElement& element,
                           const AnnotationSubRecord* question, wxString* error);

} // namespace questionmarkup
