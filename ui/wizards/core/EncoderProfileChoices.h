#pragma once
// The profiles the encoded-video output (type 4) can be produced with, gathered from
// the four places they come from: the profile files shipped with the program, the
// user's profile files, the built-in profiles, and the custom profile a production
// record carries. The profile page lists them in this order.
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "platform/wm/EncoderProfile.h"

class SmallOptionSettings;

enum EncoderProfileFlag : uint32_t {
    ProfileBuiltIn = 1,
    ProfileHasPicture = 2, // with ProfileCustom: the stream test below matched
    ProfileProgramFile = 4,
    ProfileCustom = 8,
};

struct EncoderProfileRow {
    wxString name;
    uint32_t flags = 0;
    wxString text;  // the description, after "Built in: " or "Shipped: " for those rows
    wxString path;  // the file of a profile read from a folder
    EncoderProfile profile;
};

struct EncoderProfileSources {
    wxString programFolder;
    wxString userFolder;
    bool userProfilesAvailable = true;
};
EncoderProfileSources DefaultEncoderProfileSources();

// The rows in list order. The record's custom profile (its block text) is listed only
// when it is marked custom and the production goal is not the custom road (5).
std::vector<EncoderProfileRow> GatherEncoderProfiles(const SmallOptionSettings& options, int productionGoal,
                                                     const EncoderProfileSources& sources);
// The flags a profile of origin gets: ProfileHasPicture | ProfileCustom when the stream
// after the sound (or the first stream, when the sound is not first) is a picture
// stream. Streams that do not exist are never looked at.
uint32_t StreamTestFlags(const EncoderProfile& profile);
// The row to select for a stored name: the first whose name starts with name (letter
// case ignored); when its program-file flag differs from fromProgramFile, the next
// such row after it; row 0 when name is empty or nothing matches (-1 for no rows).
int FindEncoderProfileRow(const std::vector<EncoderProfileRow>& rows, const wxString& name, bool fromProgramFile);
// The description of the profile a record names (built in, shipped or the user's);
// empty when there is none.
wxString DescribeEncoderProfile(const wxString& name, bool fromProgramFile,
                                const EncoderProfileSources& sources = DefaultEncoderProfileSources());
