/*
 * Writes and reads the small pieces of markup text: element, value and block tags, header lines,
 * and numbers as text. The append functions add to the end of a caller's string, and names and
 * value texts pass through one table-driven escaping step so that they cannot be taken for markup.
 * The format functions each have a parse counterpart, which accepts a text only as a whole. No
 * state is kept between calls, so nesting depth and the pairing of opening and closing tags are up
 * to the caller.
 */
#include "document/markup/MarkupSyntax.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <strings.h>

namespace markup {
namespace {

void AppendDecimal(std::string& out, int value)
{
    // Eleven characters hold the longest int, "-2147483648"; to_chars writes no terminator, so the
    // length comes from result.ptr.
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendIndent(std::string& out, int depth)
{
    // The depth must not be negative: the cast would turn it into a huge count.
    out.append(static_cast<size_t>(depth) * 2, ' ');
}

void AppendNameAttribute(std::string& out, std::string_view name)
{
    out += " n=\"";
    AppendEscaped(out, name, true);
    out += '"';
}

// Narrower than the parser's rule, which also takes ':' and bytes from 0x80 up, so a header name
// accepted here is a name there too.
bool IsNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

} // namespace

namespace {

// What each byte needs: InText marks the bytes escaped everywhere (control characters,
// '&', '<', '>'), InAttribute the quote escaped in attribute values only.
enum EscapeNeed : uint8_t { InText = 1, InAttribute = 2 };

constexpr std::array<uint8_t, 256> MakeEscapeNeeds()
{
    std::array<uint8_t, 256> needs{};
    // Line ends are included: the parser turns a raw '\r' into '\n', while "&#13;" comes back as
    // '\r'. Bytes from 0x80 up stay 0, so UTF-8 sequences pass unchanged.
    for (int c = 0; c < 0x20; ++c)
        needs[static_cast<size_t>(c)] = InText;
    needs['&'] = needs['<'] = needs['>'] = InText;
    needs['"'] = InAttribute;
    return needs;
}

constexpr std::array<uint8_t, 256> EscapeNeeds = MakeEscapeNeeds();

void AppendReference(std::string& out, unsigned char byte)
{
    switch (byte) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    default:
        out += "&#";
        AppendDecimal(out, byte);
        out += ';';
    }
}

} // namespace

void AppendEscaped(std::string& out, std::string_view utf8, bool inAttribute)
{
    // Most texts need no reference at all: runs between references go in whole.
    const uint8_t escaped = inAttribute ? (InText | InAttribute) : InText;
    size_t runStart = 0;
    for (size_t at = 0; at < utf8.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (!(EscapeNeeds[byte] & escaped))
            continue;
        // For "a<b" this appends "a" at index 1, then "&lt;" follows and runStart becomes 2,
        // leaving "b" for the last append.
        out.append(utf8.data() + runStart, at - runStart);
        AppendReference(out, byte);
        runStart = at + 1;
    }
    out.append(utf8.data() + runStart, utf8.size() - runStart);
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
    AppendDecimal(out, type);
    out += "\">";
    // No white space may be added around the text, as the parser would read it as part of the
    // value.
    AppendEscaped(out, valueText, false);
    out += "</v>\n";
}

void AppendBlock(std::string& out, int depth, std::string_view name, std::string_view base64)
{
    AppendIndent(out, depth);
    out += "<b";
    AppendNameAttribute(out, name);
    out += '>';
    // Goes in unescaped, so the caller must pass real base64, whose alphabet has no markup
    // characters.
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
    // A "?>" in the value would end the instruction early, so the value is cut there: "a?>b" keeps
    // "a". Without one, end is npos and substr takes everything.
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
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatWord(uint32_t value)
{
    // Eight digits and the terminator snprintf adds; 0x1F gives "0000001F".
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
// On failure value is left untouched. Leading white space, a '+', trailing characters and numbers
// out of T's range are all refused.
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

// Takes hexadecimal digits of either case without a prefix: "1F" gives 31, but "0x1F" fails
// because reading stops at the 'x'.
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
