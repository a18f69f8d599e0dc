/*
 * Converts texts between wxString and the zero-terminated UTF-16 that add-ins exchange, and builds
 * small XML lists from values. Incoming text is gathered unit by unit and then decoded in one go,
 * so surrogate pairs stay together. Outgoing text gets its terminator first and is then copied as
 * far as the caller's buffer allows.
 */
#include "production/addins/AddInTexts.h"

#include <algorithm>
#include <limits>

#include "platform/handoff/Utf16Text.h"
#include "production/addins/AddInProtocol.h"

namespace {

wxString FromUnits(const std::vector<char16_t>& units)
{
    if (units.empty())
        return {};
    return wxString(reinterpret_cast<const char*>(units.data()), wxMBConvUTF16LE(), units.size() * sizeof(char16_t));
}

wxString Escaped(const wxString& text)
{
    // One pass over the source characters: the ampersand that a replacement brings in is not
    // escaped a second time.
    wxString escaped;
    for (wxUniChar c : text) {
        switch (c.GetValue()) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace

wxString TextFromAddIn(const char16_t* text, int32_t length)
{
    std::vector<char16_t> units;
    for (int32_t i = 0; text && i < length && text[i] != 0; ++i)
        units.push_back(text[i]);
    return FromUnits(units);
}

wxString TextFromAddIn(const char16_t* text)
{
    // Add-in texts are names and paths; a missing terminator ends at this length.
    constexpr int32_t kLongestText = 32 * 1024;
    return TextFromAddIn(text, kLongestText);
}

int32_t CopyTextToAddIn(const wxString& text, char16_t* buffer, int32_t* capacity)
{
    if (!capacity)
        return 0;
    std::vector<uint16_t> units = ToUtf16(text);
    units.push_back(0);
    // The count is reported as int32_t, so it must fit that type before the cast below.
    const size_t limit = static_cast<size_t>(std::numeric_limits<int32_t>::max());
    if (units.size() > limit)
        units.resize(limit); // cut, without a terminator
    const auto needed = static_cast<int32_t>(units.size());
    // With a capacity of 3, "abc" copies its three letters without the zero, and the 4 reported
    // tells the caller that the buffer was too short.
    if (buffer && *capacity > 0)
        std::copy_n(units.begin(), std::min(*capacity, needed), buffer);
    *capacity = needed;
    return needed;
}

wxString ValueListXml(const char* listName, const char* itemName, const std::vector<wxString>& values)
{
    // List and item names go in unescaped, so they must be valid element names.
    wxString xml = wxString::Format("<%s>", listName);
    for (const wxString& value : values)
        xml += wxString::Format("<%s>%s</%s>", itemName, Escaped(value), itemName);
    return xml + wxString::Format("</%s>", listName);
}
