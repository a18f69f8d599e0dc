/*
 * Recognises the program's recordings by their file extension, ignoring letter case, and reads the
 * number that begins a recording's file name. Older extensions count as recordings but carry no
 * number for ParseRecordingNumber until WithCurrentRecordingExtension has replaced them.
 */
#include "model/media/RecordingNumber.h"

#include <wx/filename.h>

#include <climits>

namespace {

// Leading white space, an optional sign and the leading digits; 0 when there are none.
int ReadLeadingInteger(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && wxIsspace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i].GetValue() - '0');
        // Checked after each digit, so value cannot overflow however many digits follow. For
        // -2147483648 the limit is passed at the last digit and INT_MIN is the exact answer.
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

// The extensions earlier versions gave recordings.
const wxString OlderRecordingExtensions[3] = {wxT("fwr"), wxT("fwscreen"), wxT("fwcap")};

} // namespace

bool IsOlderRecordingExtension(const wxString& extension)
{
    for (const wxString& older : OlderRecordingExtensions) {
        if (extension.CmpNoCase(older) == 0)
            return true;
    }
    return false;
}

bool IsRecordingExtension(const wxString& extension)
{
    return extension.CmpNoCase(RecordingExtension) == 0 || IsOlderRecordingExtension(extension);
}

bool IsRecordingFilePath(const wxString& path)
{
    return IsRecordingExtension(wxFileName(path).GetExt());
}

wxString WithCurrentRecordingExtension(const wxString& path)
{
    wxFileName name(path);
    // Only older extensions are replaced; any other path comes back exactly as given.
    if (!IsOlderRecordingExtension(name.GetExt()))
        return path;
    name.SetExt(RecordingExtension);
    return name.GetFullPath();
}

int ParseRecordingNumber(const wxString& path)
{
    const wxFileName name(path);
    if (name.GetFullName().empty() || !name.HasExt())
        return -1;
    if (name.GetExt().CmpNoCase(RecordingExtension) != 0)
        return -1;
    // A name that starts with 12 gives 12; one without leading digits gives 0, not -1.
    return ReadLeadingInteger(name.GetName());
}
