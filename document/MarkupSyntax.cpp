/*
 * Writes the one-letter tags of the document text and converts numbers to and from their text. The
 * Append functions for whole lines put two spaces per depth level first and pass names and value
 * texts through AppendEscaped. Each Format function has a Parse counterpart that takes the whole
 * text or fails, leaving the caller's value untouched.
 */
#include "document/MarkupSyntax.h"

#include <charconv>
#include <cstdio>
#include <strings.h>

namespace markup {
namespace {

void AppendIndent(std::string& out, int depth)
{
    out.append(static_cast<size_t>(depth) * 2, ' ');
}

void AppendNameAttribute(std::string& out, std::string_view name)
{
    out += " n=\"";
    AppendEscaped(out, name, true);
    out += '"';
}

bool IsNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

} // namespace

void AppendEscaped(std::string& out, std::string_view utf8, bool inAttribute)
{
    for (char c : utf8) {
        // Unsigned, since a signed char would put UTF-8 bytes from 0x80 up below 0x20 and wrongly
        // escape them.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"':
            if (inAttribute)
                out += "&quot;";
            else
                out += c;
            break;
        default:
            // Control bytes become numeric references, a line feed number 10 for one, so a value
            // stays on one line and the parser's line-end conversion cannot alter it.
            if (byte < 0x20) {
                out += "&#";
                out += std::to_string(byte);
                out += ';';
            } else {
                out += c;
            }
        }
    }
}

void AppendElementOpen(std::string& out, int depth, std::string_view name)
{
    AppendIndent(out, depth);
    out += "<e";
    AppendNameAttribute(out, name);
    out += ">\n";
}

void AppendElementClose(std::string& out, int depth)
{
    AppendIndent(out, depth);
    out += "</e>\n";
}

void AppendValue(std::string& out, int depth, std::string_view name, int type, std::string_view valueText)
{
    AppendIndent(out, depth);
    out += "<v";
    AppendNameAttribute(out, name);
    out += " t=\"";
    out += std::to_string(type);
    out += "\">";
    AppendEscaped(out, valueText, false);
    out += "</v>\n";
}

void AppendBlock(std::string& out, int depth, std::string_view name, std::string_view base64)
{
    AppendIndent(out, depth);
    out += "<b";
    AppendNameAttribute(out, name);
    out += '>';
    // Base64 has no character that needs escaping.
    out += base64;
    out += "</b>\n";
}

std::string HeaderLine(std::string_view name, std::string_view value)
{
    if (name.empty() || !IsNameStart(name[0]))
        return {};
    for (char c : name)
        if (!IsNameChar(c))
            return {};
    // Names starting with "xml" are reserved for the declaration.
    if (name.size() >= 3 && strncasecmp(name.data(), "xml", 3) == 0)
        return {};
    // A value holding the terminator would end the line early, so it is cut there; without one,
    // npos keeps it whole.
    const size_t end = value.find("?>");
    std::string line = "<?";
    line += name;
    line += ' ';
    line += value.substr(0, end);
    line += "?>\n";
    return line;
}

std::string FormatInteger(int64_t value)
{
    // The longest int64_t text is 20 characters, and to_chars adds no terminator.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatWord(uint32_t value)
{
    // Eight digits and the terminator; 255 gives 000000FF.
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08X", value);
    return buffer;
}

std::string FormatReal(float value)
{
    // The shortest text that reads back as the same float.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

namespace {
// from_chars takes no leading blanks or plus sign, and stopping short of the end counts as
// failure, so 12x is refused.
template <typename T>
bool ParseWhole(std::string_view text, T& value, int base = 10)
{
    T parsed{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed, base);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return false;
    value = parsed;
    return true;
}
} // namespace

bool ParseInteger(std::string_view text, int64_t& value)
{
    return ParseWhole(text, value);
}

// Hexadecimal without a prefix: 0x1F stops at the x and fails; more than 32 bits fails too.
bool ParseWord(std::string_view text, uint32_t& value)
{
    return ParseWhole(text, value, 16);
}

bool ParseReal(std::string_view text, float& value)
{
    float parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return false;
    value = parsed;
    return true;
}

} // namespace markup
