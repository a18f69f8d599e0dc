/*
 * Turns typed reads and writes of profile values into text entries of a wxFileConfig. A write
 * formats its value and hands it to WriteText; a single read fetches the text through ReadText and
 * parses it where needed. ReadSection instead copies a whole group under one lock. Public calls
 * lock m_mutex directly or through those two helpers, while FlushLocked relies on its caller's
 * lock. Messages wx logs while opening or saving are caught and reported on standard error.
 */
#include "platform/profile/ConfigProfileStore.h"

#include <cstdio>
#include <utility>

#include <wx/base64.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "platform/profile/WxLogCapture.h"

namespace {

// The leading slash makes the key absolute, so a lookup does not depend on the config's current
// path: "View" and "Zoom" give "/View/Zoom".
wxString KeyOf(const wxString& section, const wxString& entry)
{
    return "/" + section + "/" + entry;
}

void Warn(const wxString& text)
{
    std::fprintf(stderr, "framewright: %s\n", text.utf8_str().data());
}

std::unique_ptr<wxFileConfig> OpenConfig(const wxString& path)
{
    std::unique_ptr<wxFileConfig> config;
    if (path.empty()) {
        // wxFileConfig parses the stream in its constructor, so a local one is enough, and with no
        // file name behind it a later Flush has nothing to write.
        wxStringInputStream nothing(wxEmptyString);
        config = std::make_unique<wxFileConfig>(nothing);
    } else {
        WxLogCapture capture;
        // The path is used as given: wx would otherwise resolve it against its own
        // standard folders, which needs an application object.
        config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, path, wxEmptyString,
                                                wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
        if (!capture.Messages().empty())
            Warn(wxString::Format("the settings file %s could not be read in full, so defaults are used "
                                  "for what it lacks:\n%s",
                                  path, capture.Messages()));
    }
    // Stored texts are kept as they are: a "$" in a path is not a variable.
    config->SetExpandEnvVars(false);
    return config;
}

} // namespace

ConfigProfileStore::ConfigProfileStore(const wxString& path)
    : m_path(path)
    , m_config(OpenConfig(path))
{
}

ConfigProfileStore::~ConfigProfileStore()
{
    std::lock_guard lock(m_mutex);
    FlushLocked();
    // A failed flush was reported above; wx would try once more on its own and log again.
    WxLogCapture quiet;
    // Destroyed here and not with the other members, because quiet is gone once the body ends.
    m_config.reset();
}

bool ConfigProfileStore::ReadText(const wxString& section, const wxString& entry, wxString& text) const
{
    // The mutex is not recursive, so code that already holds it must read m_config directly, as
    // ReadSection does.
    std::lock_guard lock(m_mutex);
    return m_config->Read(KeyOf(section, entry), &text);
}

bool ConfigProfileStore::WriteText(const wxString& section, const wxString& entry, const wxString& text)
{
    std::lock_guard lock(m_mutex);
    return m_config->Write(KeyOf(section, entry), text);
}

wxString ConfigProfileStore::GetString(const wxString& section, const wxString& entry, const wxString& fallback) const
{
    wxString text;
    // An entry stored as empty text counts as present and does not give the fallback.
    return ReadText(section, entry, text) ? text : fallback;
}

bool ConfigProfileStore::WriteString(const wxString& section, const wxString& entry, const wxString& value)
{
    return WriteText(section, entry, value);
}

int ConfigProfileStore::GetInt(const wxString& section, const wxString& entry, int fallback) const
{
    wxString text;
    int value = 0;
    return ReadText(section, entry, text) && ParseProfileInt(text, value) ? value : fallback;
}

bool ConfigProfileStore::WriteInt(const wxString& section, const wxString& entry, int value)
{
    return WriteText(section, entry, wxString::Format("%d", value));
}

bool ConfigProfileStore::GetBinary(const wxString& section, const wxString& entry, std::vector<uint8_t>& bytes) const
{
    wxString text;
    return ReadText(section, entry, text) && DecodeProfileBinary(text, bytes);
}

ProfileSection ConfigProfileStore::ReadSection(const wxString& section) const
{
    ProfileSection values;
    std::lock_guard lock(m_mutex);
    const wxString group = "/" + section;
    // An empty section would name the root group, and SetPath would create a missing group, so
    // both cases return before the path is touched.
    if (section.empty() || !m_config->HasGroup(group))
        return values;
    // Inside the group, entries are read by their bare names: no path change per entry.
    const wxString previousPath = m_config->GetPath();
    m_config->SetPath(group);
    values.Reserve(m_config->GetNumberOfEntries());
    wxString entry;
    wxString text;
    long cookie = 0;
    for (bool more = m_config->GetFirstEntry(entry, cookie); more; more = m_config->GetNextEntry(entry, cookie))
        if (m_config->Read(entry, &text))
            values.Add(entry, std::move(text));
    m_config->SetPath(previousPath);
    return values;
}

bool ConfigProfileStore::WriteBinary(const wxString& section, const wxString& entry, const std::vector<uint8_t>& bytes)
{
    return WriteText(section, entry, wxBase64Encode(bytes.data(), bytes.size()));
}

bool ConfigProfileStore::DeleteEntry(const wxString& section, const wxString& entry)
{
    std::lock_guard lock(m_mutex);
    // wx also removes the group when its last entry goes, after which ReadSection finds no group
    // and returns no values.
    return m_config->DeleteEntry(KeyOf(section, entry));
}

bool ConfigProfileStore::Flush()
{
    std::lock_guard lock(m_mutex);
    return FlushLocked();
}

bool ConfigProfileStore::FlushLocked()
{
    WxLogCapture capture;
    if (m_config->Flush()) {
        // A success arms the warning again, so a later failure is reported.
        m_saveFailureReported = false;
        return true;
    }
    // The same failure again (at closing, after a failed explicit flush) is not news.
    if (std::exchange(m_saveFailureReported, true))
        return false;
    Warn(wxString::Format("the settings could not be saved to %s; they are kept for this session only.%s%s",
                          m_path, capture.Messages().empty() ? "" : "\n", capture.Messages()));
    return false;
}
