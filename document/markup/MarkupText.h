#pragma once
// Conversions between the document's UTF-8 text and the wide strings of its callers,
// shared by the document's writing and reading halves.

#include <string>
#include <string_view>

#include <wx/string.h>

namespace markup {

// Names and most values are short ASCII texts: those are converted without the
// general converter (and, when short, without allocating).
inline std::string ToUtf8(const wxString& text)
{
    std::string utf8;
    utf8.reserve(text.length());
    for (const wxUniChar c : text) {
        if (!c.IsAscii()) {
            const wxScopedCharBuffer buffer = text.utf8_str();
            return std::string(buffer.data(), buffer.length());
        }
        utf8 += static_cast<char>(c.GetValue());
    }
    return utf8;
}

inline wxString WideFromUtf8(std::string_view text)
{
    return IsAscii(text) ? wxString::FromAscii(text.data(), text.size()) : wxString::FromUTF8(text.data(), text.size());
}

// A name or a short text in UTF-8 for the length of one call: ASCII up to the stack
// buffer's size is converted there, without allocating; any other goes through ToUtf8.
class Utf8View {
public:
    explicit Utf8View(const wxString& text)
    {
        const size_t length = text.length();
        if (length <= sizeof m_short) {
            const wchar_t* wide = text.wc_str();
            size_t at = 0;
            for (; at < length && static_cast<uint32_t>(wide[at]) < 0x80; ++at)
                m_short[at] = static_cast<char>(wide[at]);
            if (at == length) {
                m_view = std::string_view(m_short, length);
                return;
            }
        }
        m_long = ToUtf8(text);
        m_view = m_long;
    }
    Utf8View(const Utf8View&) = delete;
    Utf8View& operator=(const Utf8View&) = delete;

    operator std::string_view() const { return m_view; }

private:
    char m_short[256];
    std::string m_long;
    std::string_view m_view;
};

} // namespace markup
