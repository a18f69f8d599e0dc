/*
 * Keeps a list of texts with the newest in front and converts it to and from a single text.
 * Additions go in at the front and SetMaximum cuts the far end, so the oldest entries are lost
 * first.
 */
#include "document/preferences/PathList.h"

#include <algorithm>

namespace {
constexpr wxChar kSeparator = '\n';
}

void PathList::Add(const wxString& path)
{
    if (path.empty())
        return;
    // Erasing first keeps a single copy: adding B to the list A, B gives B, A.
    std::erase(m_entries, path);
    m_entries.insert(m_entries.begin(), path);
    SetMaximum(m_maximum);
}

bool PathList::GetLatest(wxString& path) const
{
    if (m_entries.empty())
        return false;
    path = m_entries.front();
    return true;
}

void PathList::SetMaximum(int maximum)
{
    m_maximum = std::max(maximum, 0);
    if (m_entries.size() > static_cast<size_t>(m_maximum))
        m_entries.resize(static_cast<size_t>(m_maximum));
}

wxString PathList::Join() const
{
    wxString joined;
    for (const wxString& entry : m_entries) {
        // Add and Split keep empty entries out, so joined is empty only before the first entry.
        if (!joined.empty())
            joined += kSeparator;
        joined += entry;
    }
    return joined;
}

void PathList::Split(const wxString& joined)
{
    m_entries.clear();
    size_t start = 0;
    while (start <= joined.length() && m_entries.size() < static_cast<size_t>(m_maximum)) {
        size_t end = joined.find(kSeparator, start);
        if (end == wxString::npos)
            end = joined.length();
        if (end > start)
            m_entries.push_back(joined.Mid(start, end - start));
        // For the last entry end is the text's length, so start moves past it and the loop ends.
        start = end + 1;
    }
}
