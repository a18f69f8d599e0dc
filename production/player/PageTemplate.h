#pragma once
// Page templates: texts with {{tag}} placeholders, filled in one pass so that nothing a
// value brings in is read as a tag. Text values are escaped for markup (names and
// titles come from the user and from shared projects); markup values are fragments our
// own code built from escaped texts and go in as they are.
#include <utility>
#include <vector>

#include <wx/string.h>

class PageTemplate {
public:
    using Values = std::vector<std::pair<wxString, wxString>>;

    // What unknown tags become: left for a later fill, or left out.
    enum class UnknownTags { Keep, Drop };
    static wxString Fill(const wxString& text, const Values& texts, const Values& markup = {},
                         UnknownTags unknown = UnknownTags::Drop);
    // text with the markup characters and the tag brace as character references.
    static wxString EscapeMarkup(const wxString& text);
    // A file name as a relative address: everything but unreserved characters
    // percent-encoded (UTF-8).
    static wxString EscapeAddress(const wxString& name);
    // A relative path of folders and a name ("a_files/a.mov") as an address: each part
    // escaped, the separators kept.
    static wxString EscapeRelativeAddress(const wxString& path);
    // The address by which a page beside path names it: its file name, or with full
    // set its whole path as a file address.
    static wxString FileAddress(const wxString& path, bool full);
    // The UTF-8 template name of the first of folders that has one, else fallback.
    static wxString Load(const std::vector<wxString>& folders, const wxString& name, const wxString& fallback);
};
