#pragma once
// The concrete text of a MarkupDocument, in one place: an XML dialect of three tags.
//   <e n="name"> ... </e>          an element holding further items
//   <v n="name" t="2">42</v>        a named value of a MarkupValueType
//   <b n="name">base64</b>          a named byte block
//   <?name value?>                  a header line ahead of the elements
// Every name and value is escaped here, control characters included, so that one
// item is one line and every text reads back character for character.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace markup {

// Documents nested deeper than this are refused.
inline constexpr int kMaxDepth = 256;

void AppendEscaped(std::string& out, std::string_view utf8, bool inAttribute);

void AppendElementOpen(std::string& out, int depth, std::string_view name);
void AppendElementClose(std::string& out, int depth);
// valueText is the value's plain text (decimal, hexadecimal, a real or the text).
void AppendValue(std::string& out, int depth, std::string_view name, int type, std::string_view valueText);
void AppendBlock(std::string& out, int depth, std::string_view name, std::string_view base64);
// A header line; a value holding "?>" is cut there, a name that is no XML name gives "".
std::string HeaderLine(std::string_view name, std::string_view value);

// Number texts, locale-independent; the readers accept exactly what the writers give.
std::string FormatInteger(int64_t value);
std::string FormatWord(uint32_t value);
std::string FormatReal(float value);
bool ParseInteger(std::string_view text, int64_t& value);
bool ParseWord(std::string_view text, uint32_t& value);
bool ParseReal(std::string_view text, float& value);

} // namespace markup
