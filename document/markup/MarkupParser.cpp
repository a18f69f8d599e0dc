#include "document/markup/MarkupParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>

#include "document/markup/MarkupSyntax.h"

namespace {

enum CharClass : uint8_t {
    Space = 1,       // white space between markup
    NameStart = 2,   // may start a name
    NameChar = 4,    // may continue a name
    TextStop = 8,    // ends a run of plain text: '<', '&', '\r', the end
    QuotedStop = 16, // ends a run of a quoted value: '"', '\'', '&', '\r', '<', the end
};

constexpr std::array<uint8_t, 256> MakeClasses()
{
    std::array<uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
        const bool nameChar = letter || (c >= '0' && c <= '9') || c == '-' || c == '.';
        classes[c] = static_cast<uint8_t>((letter ? NameStart : 0) | (nameChar ? NameChar : 0));
    }
    for (const char c : {' ', '\t', '\r', '\n'})
        classes[static_cast<unsigned char>(c)] |= Space;
    for (const char c : {'<', '&', '\r', '\0'})
        classes[static_cast<unsigned char>(c)] |= TextStop;
    for (const char c : {'"', '\'', '&', '\r', '<', '\0'})
        classes[static_cast<unsigned char>(c)] |= QuotedStop;
    return classes;
}

constexpr std::array<uint8_t, 256> Classes = MakeClasses();

bool Is(char c, CharClass what)
{
    return (Classes[static_cast<unsigned char>(c)] & what) != 0;
}

bool IsValidCharacter(uint32_t code)
{
    return code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) && code != 0xFFFE && code != 0xFFFF;
}

char* PutUtf8(char* out, uint32_t code)
{
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | code >> 6);
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = static_cast<char>(0xE0 | code >> 12);
        *out++ = static_cast<char>(0x80 | (code >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | code >> 18);
        *out++ = static_cast<char>(0x80 | (code >> 12 & 0x3F));
        *out++ = static_cast<char>(0x80 | (code >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// Decodes the reference at s ('&') to out and moves both past it; false for a
// reference that is not one of ours. What it writes is never longer than it reads.
bool DecodeReference(char*& s, char*& out)
{
    const char* semicolon = s + 1;
    while (*semicolon && *semicolon != ';' && semicolon - s <= 12)
        ++semicolon;
    if (*semicolon != ';')
        return false;
    const std::string_view name(s + 1, static_cast<size_t>(semicolon - s - 1));
    char replacement = 0;
    if (name == "amp")
        replacement = '&';
    else if (name == "lt")
        replacement = '<';
    else if (name == "gt")
        replacement = '>';
    else if (name == "quot")
        replacement = '"';
    else if (name == "apos")
        replacement = '\'';
    if (replacement) {
        *out++ = replacement;
    } else {
        if (name.size() < 2 || name[0] != '#')
            return false;
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        uint32_t code = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || !IsValidCharacter(code))
            return false;
        out = PutUtf8(out, code);
    }
    s += name.size() + 2;
    return true;
}

// Decodes the run of text or quoted value at s where it lies, up to a stop of the
// given class that is not a reference or a line end; s is left on that stop.
// References and line ends ("\r\n" and "\r" become "\n") shorten the run in place.
bool DecodeRun(char*& s, CharClass stops, char quote, std::string_view& run)
{
    char* const begin = s;
    char* out = s;
    for (;;) {
        // Until a reference or a line end is decoded the run stays where it is.
        if (out == s) {
            while (!Is(*s, stops))
                ++s;
            out = s;
        } else {
            while (!Is(*s, stops))
                *out++ = *s++;
        }
        if (*s == '&') {
            if (!DecodeReference(s, out))
                return false;
        } else if (*s == '\r') {
            *out++ = '\n';
            s += s[1] == '\n' ? 2 : 1;
        } else if (stops == QuotedStop && *s != quote && (*s == '"' || *s == '\'')) {
            *out++ = *s++; // the other quote
        } else {
            break;
        }
    }
    run = std::string_view(begin, static_cast<size_t>(out - begin));
    return true;
}

// A number as attribute readers take it: leading white space and a sign, decimal or
// "0x" hexadecimal digits up to the first other character, clamped to int; 0 for none.
int32_t AttributeInteger(std::string_view text)
{
    size_t at = 0;
    while (at < text.size() && Is(text[at], Space))
        ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    int base = 10;
    if (text.size() - at > 1 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    uint64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
            digit = (c | 0x20) - 'a' + 10;
        if (digit < 0)
            break;
        magnitude = std::min<uint64_t>(magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit), 1ull << 32);
    }
    const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

struct MarkupParser::State {
    State(MarkupNameNumbers& names, MarkupParse& parse) : m_names(names), m_parse(parse) {}

    bool Run(std::span<char> piece)
    {
        m_end = piece.data() + piece.size();
        char* s = piece.data();
        if (!m_started && s[0] == '\xEF' && s[1] == '\xBB' && s[2] == '\xBF')
            s += 3; // a byte-order mark
        m_started = true;
        while (*s) {
            if (*s == '<') {
                ++s;
                const bool ok = Is(*s, NameStart) ? StartTag(s)
                                : *s == '/'       ? EndTag(s)
                                : *s == '?'       ? Instruction(s)
                                : *s == '!'       ? Exclamation(s)
                                                  : false;
                if (!ok)
                    return false;
                continue;
            }
            char* const mark = s;
            while (Is(*s, Space))
                ++s;
            // White space alone is text only as the whole content of an element. A
            // piece never ends before an end tag, so its end stands for a start tag.
            if ((*s == '<' || !*s) && !(s[0] == '<' && s[1] == '/' && !m_open.empty() && !m_open.back().hasChild))
                continue;
            s = mark;
            std::string_view run;
            if (!DecodeRun(s, TextStop, 0, run))
                return false;
            if (!m_open.empty())
                AddText(m_open.back(), run);
        }
        // A zero byte ends the text only where the piece ends.
        return s == m_end;
    }

    bool Finished() const { return m_open.empty(); }
    bool TextsFitPlaces() const { return m_parse.texts.size() <= std::numeric_limits<uint32_t>::max(); }

private:
    struct Open {
        std::string name; // kept, as the piece holding it goes before the element ends
        int item;         // its index in the items, or -1
        bool itemParent;  // an "e" item, whose elements are items in turn
        bool hasChild;    // an element, instruction or second run of text inside
        bool hasText;
    };

    // Keeps text in the parse's texts; its place there.
    uint32_t Keep(std::string_view text)
    {
        const auto at = static_cast<uint32_t>(m_parse.texts.size());
        m_parse.texts.append(text);
        return at;
    }

    void AddText(Open& open, std::string_view run)
    {
        // The first run is the element's own text; any later one is a child of its own.
        if (open.hasText || open.hasChild)
            open.hasChild = true;
        if (open.hasText)
            return;
        open.hasText = true;
        // An element's text is never read: only values and blocks keep theirs.
        if (open.item >= 0 && !open.itemParent) {
            MarkupItem& item = m_parse.items[static_cast<size_t>(open.item)];
            item.valueAt = Keep(run);
            item.extent = static_cast<uint32_t>(run.size());
        }
    }

    void Close()
    {
        const Open& open = m_open.back();
        if (open.item >= 0 && open.itemParent)
            m_parse.items[static_cast<size_t>(open.item)].extent = static_cast<uint32_t>(m_parse.items.size());
        m_open.pop_back();
    }

    bool StartTag(char*& s)
    {
        char* const name = s;
        while (Is(*s, NameChar))
            ++s;
        const std::string_view tag(name, static_cast<size_t>(s - name));
        if (!m_open.empty())
            m_open.back().hasChild = true;
        int item = -1;
        bool itemParent = false;
        if (tag.size() == 1 && (tag[0] == 'e' || tag[0] == 'v' || tag[0] == 'b') &&
            (m_open.empty() || m_open.back().itemParent)) {
            const MarkupItemKind kind = tag[0] == 'e'   ? MarkupItemKind::Element
                                        : tag[0] == 'v' ? MarkupItemKind::Value
                                                        : MarkupItemKind::Block;
            item = static_cast<int>(m_parse.items.size());
            itemParent = kind == MarkupItemKind::Element;
            MarkupItem record{};
            record.kind = kind;
            m_parse.items.push_back(record);
        }
        m_open.push_back({std::string(tag), item, itemParent, false, false});
        bool named = false, typed = false;
        std::string_view itemName;
        for (;;) {
            const char c = *s;
            if (c == '>' || c == '/') {
                if (c == '/' && s[1] != '>')
                    return false;
                if (item >= 0 && !NumberName(m_parse.items[static_cast<size_t>(item)], itemName))
                    return false;
                if (c == '/') {
                    s += 2;
                    Close();
                    return true;
                }
                ++s;
                return m_open.size() <= static_cast<size_t>(markup::kMaxDepth);
            }
            if (!Is(c, Space))
                return false;
            while (Is(*s, Space))
                ++s;
            if (!Is(*s, NameStart))
                continue; // '>', '/' or a fault, seen above
            char* const attribute = s;
            while (Is(*s, NameChar))
                ++s;
            const std::string_view attributeName(attribute, static_cast<size_t>(s - attribute));
            while (Is(*s, Space))
                ++s;
            if (*s != '=')
                return false;
            ++s;
            while (Is(*s, Space))
                ++s;
            const char quote = *s;
            if (quote != '"' && quote != '\'')
                return false;
            ++s;
            std::string_view value;
            if (!DecodeRun(s, QuotedStop, quote, value) || *s != quote)
                return false;
            ++s;
            if (Is(*s, NameStart))
                return false; // attributes are set apart by white space
            if (item < 0)
                continue;
            MarkupItem& record = m_parse.items[static_cast<size_t>(item)];
            if (attributeName == "n" && !named) {
                itemName = value;
                named = true;
            } else if (attributeName == "t" && !typed) {
                record.type = record.kind == MarkupItemKind::Value ? AttributeInteger(value) : 0;
                typed = true;
            }
        }
    }

    bool NumberName(MarkupItem& item, std::string_view name)
    {
        const uint32_t id = m_names.NumberOf(name);
        if (id > MarkupNameNumbers::kMaxNameId)
            return false;
        item.nameId = id;
        return true;
    }

    bool EndTag(char*& s)
    {
        ++s;
        if (m_open.empty())
            return false;
        const std::string_view name = m_open.back().name;
        char* const begin = s;
        while (Is(*s, NameChar))
            ++s;
        if (std::string_view(begin, static_cast<size_t>(s - begin)) != name)
            return false;
        while (Is(*s, Space))
            ++s;
        if (*s != '>')
            return false;
        ++s;
        Close();
        return true;
    }

    bool Instruction(char*& s)
    {
        ++s;
        if (!Is(*s, NameStart))
            return false;
        char* const target = s;
        while (Is(*s, NameChar))
            ++s;
        const size_t targetLength = static_cast<size_t>(s - target);
        // The declaration is passed over wherever it stands.
        const bool declaration = targetLength == 3 && (target[0] | ' ') == 'x' && (target[1] | ' ') == 'm' &&
                                 (target[2] | ' ') == 'l';
        char* value = s;
        if (!declaration) {
            if (*s == '?') {
                if (s[1] != '>')
                    return false;
            } else if (Is(*s, Space)) {
                while (Is(*s, Space))
                    ++s;
                value = s;
            } else {
                return false;
            }
        }
        char* const end = std::strstr(s, "?>");
        if (!end)
            return false;
        s = end + 2;
        if (declaration)
            return true;
        if (m_open.empty()) {
            const uint32_t nameAt = Keep({target, targetLength});
            const uint32_t valueAt = Keep({value, static_cast<size_t>(end - value)});
            m_parse.headers.push_back({nameAt, static_cast<uint32_t>(targetLength), valueAt,
                                       static_cast<uint32_t>(end - value)});
        } else {
            m_open.back().hasChild = true;
        }
        return true;
    }

    bool Exclamation(char*& s)
    {
        ++s;
        const char* terminator = nullptr;
        if (s[0] == '-' && s[1] == '-') {
            s += 2;
            terminator = "-->";
        } else if (std::strncmp(s, "[CDATA[", 7) == 0) {
            s += 7;
            terminator = "]]>";
        } else {
            return false; // document type declarations and their entities are not ours
        }
        char* const end = std::strstr(s, terminator);
        if (!end)
            return false;
        s = end + 3;
        return true;
    }

    const char* m_end = nullptr; // of the piece read now
    bool m_started = false;
    MarkupNameNumbers& m_names;
    MarkupParse& m_parse;
    std::vector<Open> m_open;
};

MarkupParser::MarkupParser(MarkupNameNumbers& names, MarkupParse& parse)
    : m_state(std::make_unique<State>(names, parse))
{
}

MarkupParser::~MarkupParser() = default;

bool MarkupParser::Parse(std::span<char> piece)
{
    // Places in the texts are 32-bit (a Latin-1 file's texts may grow past its size).
    return m_state->Run(piece) && m_state->TextsFitPlaces();
}

bool MarkupParser::Finish() const
{
    return m_state->Finished();
}

size_t MarkupPieceEnd(std::string_view text)
{
    size_t end = 0;
    size_t at = 1;
    for (;;) {
        at = text.find('<', at);
        if (at == std::string_view::npos || at + 1 >= text.size())
            return end;
        const std::string_view rest = text.substr(at);
        // The parser looks for the same terminator from the same place.
        const char* terminator = nullptr;
        size_t opening = 0;
        if (rest.starts_with("<!--"))
            terminator = "-->", opening = 4;
        else if (rest.starts_with("<![CDATA["))
            terminator = "]]>", opening = 9;
        else if (rest[1] == '?')
            terminator = "?>", opening = 2;
        else if (rest.size() < 9 && rest[1] == '!')
            return end; // too short to tell which
        if (!terminator) {
            if (Is(rest[1], NameStart))
                end = at;
            ++at;
            continue;
        }
        const size_t closed = text.find(terminator, at + opening);
        if (closed == std::string_view::npos)
            return end;
        at = closed + std::char_traits<char>::length(terminator);
    }
}

bool ParseMarkupInPlace(std::span<char> text, MarkupNameNumbers& names, MarkupParse& parse)
{
    MarkupParser parser(names, parse);
    return parser.Parse(text) && parser.Finish();
}
