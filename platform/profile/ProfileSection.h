#pragma once
// The entries of one profile section, read from the store at once, so that a group
// of many values is read with one look at the store instead of one per value. Names
// match without regard to the case of ASCII letters, as the store's do. Holds text
// only; integers and binary entries are parsed on reading, as the store parses them.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <wx/string.h>

class ProfileSection {
public:
    void Reserve(size_t entries) { m_entries.reserve(entries); }
    // Adds an entry; an entry already held by this name is kept.
    void Add(const wxString& entry, wxString text);
    bool empty() const { return m_entries.empty(); }

    // Null when the section has no entry of that name.
    const wxString* Find(std::string_view entry) const;
    wxString GetString(std::string_view entry, const wxString& fallback) const;
    int GetInt(std::string_view entry, int fallback) const;
    // False (and bytes untouched) when the entry is missing or not binary.
    bool GetBinary(std::string_view entry, std::vector<uint8_t>& bytes) const;

private:
    struct FoldedHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    // Keyed by the UTF-8 form of the entry name.
    std::unordered_map<std::string, wxString, FoldedHash, FoldedEqual> m_entries;
};

// How the store keeps integers and binary entries as text: false when text is not
// one (a number out of the int range is not).
bool ParseProfileInt(const wxString& text, int& value);
bool DecodeProfileBinary(const wxString& text, std::vector<uint8_t>& bytes);
