#pragma once
// The ProfileStore on a wxFileConfig: sections are groups, entries keys. Every value is
// kept as text (integers in decimal, binary entries in base64), so that both backends
// answer a read of any kind the same way. Writes stay in memory until Flush or
// destruction; the file is then replaced through a temporary file in its folder.
// All operations take one lock, so the store may be used from several threads.
#include <memory>
#include <mutex>

#include "platform/profile/ProfileStore.h"

class wxFileConfig;

class ConfigProfileStore : public ProfileStore {
public:
    // Keeps the entries of path (read now, written on Flush); with an empty path, memory only.
    explicit ConfigProfileStore(const wxString& path);
    ~ConfigProfileStore() override;

    wxString GetString(const wxString& section, const wxString& entry, const wxString& fallback) const override;
    bool WriteString(const wxString& section, const wxString& entry, const wxString& value) override;
    int GetInt(const wxString& section, const wxString& entry, int fallback) const override;
    bool WriteInt(const wxString& section, const wxString& entry, int value) override;
    bool GetBinary(const wxString& section, const wxString& entry, std::vector<uint8_t>& bytes) const override;
    bool WriteBinary(const wxString& section, const wxString& entry, const std::vector<uint8_t>& bytes) override;
    ProfileSection ReadSection(const wxString& section) const override;
    bool DeleteEntry(const wxString& section, const wxString& entry) override;
    bool Flush() override;

private:
    bool ReadText(const wxString& section, const wxString& entry, wxString& text) const;
    bool WriteText(const wxString& section, const wxString& entry, const wxString& text);
    bool FlushLocked();

    const wxString m_path;
    mutable std::mutex m_mutex;
    std::unique_ptr<wxFileConfig> m_config; // guarded by m_mutex
    bool m_saveFailureReported = false;     // guarded by m_mutex
};
