/*
 * Keeps one section's entries in a hash map and parses their text on request. Names become UTF-8
 * once in Add, and lookups compare bytes with ASCII case folded. ParseProfileInt and
 * DecodeProfileBinary also serve the store's single reads, so both routes accept the same texts.
 */
#include "platform/profile/ProfileSection.h"

#include <climits>
#include <utility>

#include <wx/base64.h>

namespace {

char FoldAscii(char c)
{
    // UTF-8 bytes outside ASCII lie above 0x7F and pass through unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Entry names are ASCII nearly always: those are copied without a conversion.
std::string Utf8Of(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    for (const wxUniChar c : text) {
        if (!c.IsAscii())
            return text.utf8_string();
        bytes += static_cast<char>(c.GetValue());
    }
    return bytes;
}

} // namespace

// Names that FoldedEqual treats as equal must hash alike, hence the same folding: "Zoom" and
// "ZOOM" share a hash.
size_t ProfileSection::FoldedHash::operator()(std::string_view name) const
{
    // FNV-1a over the folded bytes.
    size_t hash = 14695981039346656037ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(FoldAscii(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

bool ProfileSection::FoldedEqual::operator()(std::string_view a, std::string_view b) const
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    return true;
}

void ProfileSection::Add(const wxString& entry, wxString text)
{
    m_entries.try_emplace(Utf8Of(entry), std::move(text));
}

const wxString* ProfileSection::Find(std::string_view entry) const
{
    if (m_entries.empty())
        return nullptr;
    const auto found = m_entries.find(entry);
    return found == m_entries.end() ? nullptr : &found->second;
}

wxString ProfileSection::GetString(std::string_view entry, const wxString& fallback) const
{
    const wxString* text = Find(entry);
    return text ? *text : fallback;
}

int ProfileSection::GetInt(std::string_view entry, int fallback) const
{
    const wxString* text = Find(entry);
    int value = 0;
    return text && ParseProfileInt(*text, value) ? value : fallback;
}

bool ProfileSection::GetBinary(std::string_view entry, std::vector<uint8_t>& bytes) const
{
    const wxString* text = Find(entry);
    return text && DecodeProfileBinary(*text, bytes);
}

bool ParseProfileInt(const wxString& text, int& value)
{
    long parsed = 0;
    // long can be wider than int, so "3000000000" may parse and is refused by the range test.
    // ToLong itself refuses empty text and trailing characters, as in "12px".
    if (!text.ToLong(&parsed) || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool DecodeProfileBinary(const wxString& text, std::vector<uint8_t>& bytes)
{
    const wxScopedCharBuffer encoded = text.utf8_str();
    // This size is an upper bound: "AQI=" has 4 characters and gets 3 bytes, but decodes to 2, so
    // the vector is cut to length below.
    std::vector<uint8_t> decoded(wxBase64DecodedSize(encoded.length()));
    const size_t length =
        wxBase64Decode(decoded.data(), decoded.size(), encoded.data(), encoded.length(), wxBase64DecodeMode_Strict);
    if (length == wxCONV_FAILED)
        return false;
    decoded.resize(length);
    // The caller's bytes change only here, after the decode succeeded.
    bytes = std::move(decoded);
    return true;
}
