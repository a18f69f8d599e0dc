#pragma once
// The application profile: string, integer and binary entries by section, the way the
// settings groups and preferences keep their values between runs. One backend keeps a
// file in the user's configuration folder, the other only memory (tests).
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "platform/profile/ProfileSection.h"

class ProfileStore {
public:
    virtual ~ProfileStore() = default;

    virtual wxString GetString(const wxString& section, const wxString& entry, const wxString& fallback) const = 0;
    virtual bool WriteString(const wxString& section, const wxString& entry, const wxString& value) = 0;
    virtual int GetInt(const wxString& section, const wxString& entry, int fallback) const = 0;
    virtual bool WriteInt(const wxString& section, const wxString& entry, int value) = 0;
    // False (and bytes untouched) when the entry is missing or not binary.
    virtual bool GetBinary(const wxString& section, const wxString& entry, std::vector<uint8_t>& bytes) const = 0;
    virtual bool WriteBinary(const wxString& section, const wxString& entry, const std::vector<uint8_t>& bytes) = 0;
    // Every entry of the section (not of its sub-sections) as it is now, for groups
    // that read many values at once.
    virtual ProfileSection ReadSection(const wxString& section) const = 0;
    virtual bool DeleteEntry(const wxString& section, const wxString& entry) = 0;
    // Writes pending changes out; false with a message on standard error when it cannot.
    virtual bool Flush() = 0;
};

// The profile file profile.ini in $XDG_CONFIG_HOME/framewright/ (or the path given),
// read now and written on Flush or when the store is destroyed. A file that
// cannot be parsed gives the defaults and a warning; an unwritable folder a message.
std::unique_ptr<ProfileStore> OpenFileProfile(const wxString& path = wxString());
std::unique_ptr<ProfileStore> CreateMemoryProfile();

// The profile of the process; the program installs the file profile at start-up.
// Before that, a memory profile owned by the process.
ProfileStore& GetProfile();
void SetProfile(ProfileStore* profile);
