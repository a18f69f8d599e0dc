#pragma once
// The name a settings value is stored under. Most names are literals: they are kept
// as they are and looked up in the profile without being converted, and become a
// wx text only where a document or a profile write needs one. Lives as long as the
// call it is passed to.
#include <string>
#include <string_view>

#include <wx/string.h>

class ValueName {
public:
    // An ASCII literal.
    ValueName(const char* literal) : m_utf8(literal) {}
    ValueName(const std::string& name) : m_utf8(name) {}
    ValueName(const wxString& name) : m_owned(name.utf8_string()), m_utf8(m_owned) {}
    ValueName(const ValueName&) = delete;
    ValueName& operator=(const ValueName&) = delete;

    bool empty() const { return m_utf8.empty(); }
    std::string_view Utf8() const { return m_utf8; }
    wxString Text() const { return wxString::FromUTF8(m_utf8.data(), m_utf8.size()); }

private:
    std::string m_owned;
    std::string_view m_utf8;
};
