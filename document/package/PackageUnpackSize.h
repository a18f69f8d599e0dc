#pragma once
// The checks made on what a package claims to unpack to, before anything is written:
// sizes that cannot be added up refuse the package with a message; far more than the
// package itself (a package built to fill the disk) is unpacked only when the user
// agrees; and what goes into each folder must fit the free space of its disk.
#include <cstdint>
#include <vector>

#include <wx/string.h>

// A package may claim this many times its own size before the user is asked; below
// UnpackAskFloor it is never asked about.
inline constexpr uint64_t UnpackRatioLimit = 100;
inline constexpr uint64_t UnpackAskFloor = uint64_t{64} << 20;

// True when the entries of the package may be unpacked.
bool ConfirmUnpackSize(const wxString& packagePath, const std::vector<int64_t>& claimedSizes);

// Bytes a package writes into a folder.
struct UnpackPlacement {
    wxString folder;
    uint64_t bytes = 0;
};
// True when every folder's disk has room for what goes there (folders on one disk
// share its room); false after telling the user which folder lacks room.
bool ConfirmUnpackSpace(const wxString& packagePath, const std::vector<UnpackPlacement>& placements);
// Whether two folders lie on one disk (a move between them is then a rename).
bool AreOnOneDisk(const wxString& first, const wxString& second);
