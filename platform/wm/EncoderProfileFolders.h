#pragma once
// Where profile files are kept: the profiles shipped with the program
// (share/framewright/profiles/) and the user's own ($XDG_DATA_HOME/framewright/
// profiles/). A profile file is a regular file named *.fwprofile holding one profile.
#include <optional>
#include <vector>

#include <wx/string.h>

#include "platform/wm/EncoderProfile.h"

inline constexpr const char* kEncoderProfileExtension = "fwprofile";

// Both end in a separator.
wxString ProgramProfileFolder();
wxString UserProfileFolder();

struct EncoderProfileFile {
    wxString path;
    EncoderProfile profile;
};

// Every readable profile file of folder, by file name; files that cannot be read or
// are no profiles are left out.
std::vector<EncoderProfileFile> ReadProfileFolder(const wxString& folder);
// The profile of one file (a regular file, not a link, of at most the profile
// format's largest size), or none with the reason in error.
std::optional<EncoderProfile> ReadProfileFile(const wxString& path, wxString* error = nullptr);
// The file of folder that holds the profile named name, or empty.
wxString FindProfileFile(const wxString& folder, const wxString& name);
