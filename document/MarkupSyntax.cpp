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

bool IsValidCharacter(uint32_t code)
{
    return code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) && code != 0xFFFE && code != 0xFFFF;
}

// Checks the entity reference that starts at text[at] ('&') and moves at past it.
bool SkipEntity(std::string_view text, size_t& at)
{
    const size_t semicolon = text.find(';', at);
    if (semicolon == std::string_view::npos || semicolon - at > 12)
        return false;
    const std::string_view name = text.substr(at + 1, semicolon - at - 1);
    at = semicolon + 1;
    if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos")
        return true;
    if (name.size() < 2 || name[0] != '#')
        return false;
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    uint32_t code = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() && IsValidCharacter(code);
}

} // namespace

void AppendEscaped(std::string& out, std::string_view utf8, bool inAttribute)
{
    for (char c : utf8) {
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
    const size_t end = value.find("?>");
    std::string line = "<?";
    line += name;
    line += ' ';
    line += value.substr(0, end);
    line += "?>\n";
    return line;
}

bool CheckStructure(std::string_view text, size_t* elementCount)
{
    size_t elements = 0;
    auto startsWith = [&](size_t at, std::string_view prefix) { return text.substr(at, prefix.size()) == prefix; };
    auto skipPast = [&](size_t& at, std::string_view terminator) {
        const size_t found = text.find(terminator, at);
        if (found == std::string_view::npos)
            return false;
        at = found + terminator.size();
        return true;
    };

    int depth = 0;
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '&') {
            if (!SkipEntity(text, at))
                return false;
            continue;
        }
        if (c != '<') {
            ++at;
            continue;
        }
        if (startsWith(at, "<!--")) {
            at += 4;
            if (!skipPast(at, "-->"))
                return false;
        } else if (startsWith(at, "<![CDATA[")) {
            at += 9;
            if (!skipPast(at, "]]>"))
                return false;
        } else if (startsWith(at, "<!")) {
            return false; // document type declarations and their entities are not ours
        } else if (startsWith(at, "<?")) {
            at += 2;
            if (!skipPast(at, "?>"))
                return false;
        } else if (startsWith(at, "</")) {
            if (--depth < 0)
                return false;
            if (!skipPast(at, ">"))
                return false;
        } else {
            // A start tag: find its end outside quoted attribute values.
            char quote = 0;
            size_t end = at + 1;
            while (end < text.size()) {
                const char d = text[end];
                if (quote) {
                    if (d == quote) {
                        quote = 0;
                    } else if (d == '&') {
                        if (!SkipEntity(text, end))
                            return false;
                        continue;
                    }
                } else if (d == '"' || d == '\'') {
                    quote = d;
                } else if (d == '>') {
                    break;
                } else if (d == '<') {
                    return false;
                }
                ++end;
            }
            if (end >= text.size())
                return false;
            if (text[end - 1] != '/' && ++depth > kMaxDepth)
                return false;
            ++elements;
            at = end + 1;
        }
    }
    if (elementCount)
        *elementCount = elements;
    return true;
}

std::string FormatInteger(int64_t value)
{
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatWord(uint32_t value)
{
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
