#pragma once
// The check made on what a package claims to unpack to, before anything is written:
// sizes that cannot be added up, or more than the target folder's free space, refuse
// the package with a message; far more than the package itself (a package built to
// fill the disk) is unpacked only when the user agrees.
#include <cstdint>
#include <vector>

#include <wx/string.h>

// A package may claim this many times its own size before the user is asked; below
// UnpackAskFloor it is never asked about.
inline constexpr uint64_t UnpackRatioLimit = 100;
inline constexpr uint64_t UnpackAskFloor = uint64_t{64} << 20;

// True when the entries of the package may be unpacked into targetFolder.
bool ConfirmUnpackSize(const wxString& packagePath, const wxString& targetFolder,
                       const std::vector<int64_t>& claimedSizes);
