/*
 * Turns template text with {{tag}} placeholders into page markup and escapes what goes into it.
 * Fill walks a template once, copying the literal stretches and looking each tag up in two value
 * lists: plain texts pass through EscapeMarkup, ready fragments go in untouched. The address
 * functions share EscapeAddress, which encodes byte by byte. No state is kept between calls.
 */
#include "production/player/PageTemplate.h"

#include <wx/arrstr.h>

#include <cctype>

#include "document/markup/MarkupFiles.h"
#include "platform/files/PathHelpers.h"

namespace {

const wxString kOpen = "{{";
const wxString kClose = "}}";

const wxString* Find(const PageTemplate::Values& values, const wxString& tag)
{
    for (const auto& [name, value] : values)
        if (name == tag)
            return &value;
    return nullptr;
}

} // namespace

wxString PageTemplate::EscapeMarkup(const wxString& text)
{
    wxString escaped;
    for (const wxUniChar c : text) {
        switch (c.GetValue()) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        // A page filled with UnknownTags::Keep is filled again later; without this a value holding
        // "{{" would be read as a tag then.
        case '{': escaped += "&#123;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

wxString PageTemplate::EscapeAddress(const wxString& name)
{
    wxString address;
    // Works on UTF-8 bytes, not characters; unsigned char keeps bytes above 0x7F valid for
    // isalnum. "a b.mov" becomes "a%20b.mov".
    for (const unsigned char c : name.utf8_string()) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            address += static_cast<char>(c);
        else
            address += wxString::Format("%%%02X", c);
    }
    return address;
}

wxString PageTemplate::EscapeRelativeAddress(const wxString& path)
{
    // The '\0' turns off wxSplit's escape character, so a backslash in a name stays an ordinary
    // character.
    const wxArrayString parts = wxSplit(path, '/', '\0');
    wxString address;
    for (size_t n = 0; n < parts.size(); ++n)
        address += (n ? "/" : "") + EscapeAddress(parts[n]);
    return address;
}

wxString PageTemplate::FileAddress(const wxString& path, bool full)
{
    return full ? "file://" + EscapeRelativeAddress(path) : EscapeAddress(GetFileNameOfPath(path));
}

wxString PageTemplate::Fill(const wxString& text, const Values& texts, const Values& markup, UnknownTags unknown)
{
    wxString filled;
    size_t at = 0;
    for (;;) {
        const size_t open = text.find(kOpen, at);
        const size_t close = open == wxString::npos ? wxString::npos : text.find(kClose, open + kOpen.length());
        // Without a further complete tag the rest is copied as it is, an unclosed "{{" included.
        if (close == wxString::npos) {
            filled += text.substr(at);
            return filled;
        }
        filled += text.substr(at, open - at);
        const wxString tag = text.substr(open + kOpen.length(), close - open - kOpen.length());
        // A tag present in both lists takes its escaped text value.
        if (const wxString* value = Find(texts, tag))
            filled += EscapeMarkup(*value);
        else if (const wxString* fragment = Find(markup, tag))
            filled += *fragment;
        else if (unknown == UnknownTags::Keep)
            filled += kOpen + tag + kClose;
        // Resumes in the template behind the tag, so inserted values are not scanned.
        at = close + kClose.length();
    }
}

wxString PageTemplate::Load(const std::vector<wxString>& folders, const wxString& name, const wxString& fallback)
{
    for (const wxString& folder : folders) {
        const wxString path = WithTrailingSeparator(folder) + name;
        wxString text;
        // A file that exists but cannot be read passes the search on to the next folder.
        if (!folder.empty() && FileExists(path) && ReadFileText(path, text))
            return text;
    }
    return fallback;
}
