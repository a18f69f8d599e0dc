#pragma once
// Reads RTF into formatted text: the font and colour tables, bold, italic, underline,
// font size, text colour, paragraph alignment, Unicode and code-page escapes and
// paragraphs. Everything else (unknown control words, pictures, style sheets, fields'
// instructions and the other non-text groups) is passed over, never fatal. Text that
// does not start as RTF is taken as plain text. The input is outside input: nesting,
// numbers and binary blocks are bounded by what is there.
#include <string_view>

#include <wx/string.h>

#include "document/richtext/RichText.h"

RichText RtfToRichText(std::string_view rtf);
// The text of an RTF string without its formatting; empty for an empty string.
wxString RtfToPlainText(std::string_view rtf);
