#include "model/media/MediaSourcePath.h"

#include <cwctype>

namespace {
wchar_t LowerLetter(wchar_t c)
{
    if (c < 0x80)
        return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

// Where the marker first begins in path, letters compared without case; npos if
// nowhere. Every item path is asked on each open: no lowered copy is made.
size_t FindMarker(const wxString& path)
{
    const std::wstring& text = path.ToStdWstring();
    const std::wstring& marker = MediaSourceMarker.ToStdWstring();
    for (size_t at = 0; at + marker.size() <= text.size(); ++at) {
        size_t matched = 0;
        while (matched < marker.size() && LowerLetter(text[at + matched]) == LowerLetter(marker[matched]))
            ++matched;
        if (matched == marker.size())
            return at;
    }
    return wxString::npos;
}
} // namespace

int GetMediaSourcePath(const wxString& itemPath, wxString* mediaPath, wxString* rest)
{
    const size_t marker = FindMarker(itemPath);
    if (marker == wxString::npos)
        return -1;
    const wxString after = itemPath.Mid(marker + MediaSourceMarker.length());
    // Media paths may hold the separator themselves: the rest follows the last one.
    const size_t separator = after.rfind(MediaSourceSeparator);
    const wxString media = separator == wxString::npos ? after : after.Left(separator);
    if (media.empty())
        return -1;
    *mediaPath = media;
    if (rest)
        *rest = separator == wxString::npos ? wxString() : after.Mid(separator + MediaSourceSeparator.length());
    return 0;
}

wxString MakeMediaSourcePath(const wxString& mediaPath, const wxString& rest)
{
    return MediaSourceMarker + mediaPath + MediaSourceSeparator + rest;
}

int DiscardStringArgument(const wxString& /*text*/)
{
    return 0;
}
