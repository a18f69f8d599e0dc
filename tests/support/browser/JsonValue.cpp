/*
 * Reads JSON text into a tree by recursive descent, and writes strings as JSON. Parse runs a
 * Reader, whose Read chooses by the first character and calls itself through ReadArray and
 * ReadObject for nested values. They all advance the one position m_at, and a false from any of
 * them ends the whole parse. Lookups that find nothing give a shared null value, so chains such as
 * answer["error"]["message"] need no checks between.
 */
#include "tests/support/browser/JsonValue.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Static, so that the reference operator[] returns stays valid after the call.
const JsonValue& NullValue()
{
    static const JsonValue value;
    return value;
}

// The first byte's high bits tell the length, and each further byte carries six bits. 0xE9 becomes
// C3 A9: 0xC0 | 3, then 0x80 | 0x29.
void AppendUtf8(std::string& out, unsigned code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

} // namespace

// Nested in JsonValue to fill its private fields. It keeps a reference to the text, which must
// outlive it.
class JsonValue::Reader {
public:
    explicit Reader(const std::string& text) : m_text(text) {}

    // Expects a fresh value: "null" leaves it as constructed, and strings and elements are added
    // to what is there.
    bool Read(JsonValue& value)
    {
        SkipSpace();
        if (m_at >= m_text.size())
            return false;
        const char c = m_text[m_at];
        if (c == '{')
            return ReadObject(value);
        if (c == '[')
            return ReadArray(value);
        if (c == '"') {
            value.m_kind = Kind::String;
            return ReadString(value.m_text);
        }
        if (Word("true") || Word("false")) {
            value.m_kind = Kind::Boolean;
            // Word has already moved m_at, but c still holds the first letter.
            value.m_boolean = c == 't';
            return true;
        }
        if (Word("null"))
            return true;
        char* end = nullptr;
        value.m_number = std::strtod(m_text.c_str() + m_at, &end);
        // strtod leaves end at the start when it finds no number, which makes any other unknown
        // text a failure.
        if (end == m_text.c_str() + m_at)
            return false;
        value.m_kind = Kind::Number;
        m_at = size_t(end - m_text.c_str());
        return true;
    }

    bool AtEnd()
    {
        SkipSpace();
        return m_at == m_text.size();
    }

private:
    void SkipSpace()
    {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\n' || m_text[m_at] == '\r' ||
                                        m_text[m_at] == '\t'))
            ++m_at;
    }

    // Moves on only after a match, so Read can try one word after another from the same place.
    bool Word(const char* word)
    {
        const std::string text(word);
        if (m_text.compare(m_at, text.size(), text) != 0)
            return false;
        m_at += text.size();
        return true;
    }

    // Skips space before looking, and leaves any other character in place for the next test.
    bool Expect(char c)
    {
        SkipSpace();
        if (m_at >= m_text.size() || m_text[m_at] != c)
            return false;
        ++m_at;
        return true;
    }

    bool ReadHex(unsigned& code)
    {
        if (m_at + 4 > m_text.size())
            return false;
        code = unsigned(std::strtoul(m_text.substr(m_at, 4).c_str(), nullptr, 16));
        m_at += 4;
        return true;
    }

    // Starts with m_at on the opening quote and appends the decoded text to out. Text that ends
    // before the closing quote is a failure.
    bool ReadString(std::string& out)
    {
        ++m_at; // the opening quote
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_at >= m_text.size())
                return false;
            const char escaped = m_text[m_at++];
            switch (escaped) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                unsigned code = 0;
                if (!ReadHex(code))
                    return false;
                // A character above U+FFFF is written as two escapes. For D83D and DE00 this gives
                // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                if (code >= 0xD800 && code < 0xDC00 && m_text.compare(m_at, 2, "\\u") == 0) {
                    m_at += 2;
                    unsigned low = 0;
                    if (!ReadHex(low))
                        return false;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(out, code);
                break;
            }
            // The quote, the backslash and the slash stand for themselves.
            default: out += escaped; break;
            }
        }
        return false;
    }

    bool ReadArray(JsonValue& value)
    {
        value.m_kind = Kind::Array;
        ++m_at;
        // Tested before the loop, which demands a value on each pass.
        if (Expect(']'))
            return true;
        do {
            JsonValue element;
            if (!Read(element))
                return false;
            value.m_elements.push_back(std::move(element));
        } while (Expect(','));
        return Expect(']');
    }

    bool ReadObject(JsonValue& value)
    {
        value.m_kind = Kind::Object;
        ++m_at;
        if (Expect('}'))
            return true;
        do {
            SkipSpace();
            std::string name;
            if (m_at >= m_text.size() || m_text[m_at] != '"' || !ReadString(name) || !Expect(':'))
                return false;
            JsonValue member;
            if (!Read(member))
                return false;
            // When a name occurs twice, the later value replaces the earlier one.
            value.m_members[name] = std::move(member);
        } while (Expect(','));
        return Expect('}');
    }

    const std::string& m_text;
    size_t m_at = 0;
};

JsonValue JsonValue::Parse(const std::string& text)
{
    JsonValue value;
    Reader reader(text);
    // AtEnd refuses text after the value, as in "1 2"; whatever was read until then is discarded.
    if (!reader.Read(value) || !reader.AtEnd())
        return JsonValue();
    return value;
}

const JsonValue& JsonValue::operator[](const std::string& name) const
{
    const auto found = m_members.find(name);
    return found == m_members.end() ? NullValue() : found->second;
}

const JsonValue& JsonValue::operator[](size_t index) const
{
    return index < m_elements.size() ? m_elements[index] : NullValue();
}

std::string JsonValue::Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}
