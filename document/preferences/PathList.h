#pragma once
// A most-recent list of texts (paths, mostly) with a maximum number of entries. The
// newest entry is first. Stored as one text that joins the entries with line breaks.
#include <vector>

#include <wx/string.h>

class PathList {
public:
    static constexpr int kDefaultMaximum = 32;

    explicit PathList(int maximum = kDefaultMaximum) : m_maximum(maximum) {}

    // Puts path at the head; an equal entry further down moves up instead.
    void Add(const wxString& path);
    // Takes path out of the list.
    void Remove(const wxString& path) { std::erase(m_entries, path); }
    // False when the list is empty.
    bool GetLatest(wxString& path) const;
    const std::vector<wxString>& Entries() const { return m_entries; }

    int Maximum() const { return m_maximum; }
    // Changes the maximum and drops the oldest entries beyond it.
    void SetMaximum(int maximum);

    wxString Join() const;
    // Replaces the entries with those of joined (empty entries skipped), up to the maximum.
    void Split(const wxString& joined);

    bool operator==(const PathList& other) const = default;

private:
    std::vector<wxString> m_entries;
    int m_maximum;
};
