/*
 * Weighs what a package claims to unpack to against its own size and against free disk space, and
 * asks or tells the user when it is too much. The sizes must be counted by ConfirmUnpackSize
 * first, as the space check adds them without an overflow test. Where the system gives no answer,
 * a disk counts as separate, free space as enough and the package size as 0.
 */
#include "document/package/PackageUnpackSize.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <sys/stat.h>

#include "document/package/PackageIds.h"
#include "platform/archive/ArchiveListing.h"
#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"
#include "ui/toolkit/core/FileSizeText.h"

namespace {

std::optional<uint64_t> FreeBytesIn(const wxString& folder)
{
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(ToFsPath(folder), error);
    if (error)
        return std::nullopt;
    // Unlike the free member, available leaves out blocks reserved for privileged users.
    return space.available;
}

uint64_t FileBytes(const wxString& path)
{
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(ToFsPath(path), error);
    // With 0 for an unreadable size, a claim above the floor leads to the question.
    return error ? 0 : size;
}

// The disk a folder lies on; none when it cannot be told.
std::optional<dev_t> DiskOf(const wxString& folder)
{
    struct stat info {};
    if (::stat(PathBytes(folder).c_str(), &info) != 0)
        return std::nullopt;
    return info.st_dev;
}

} // namespace

bool ConfirmUnpackSize(const wxString& packagePath, const std::vector<int64_t>& claimedSizes)
{
    int64_t total = 0;
    for (int64_t size : claimedSizes) {
        if (!AddClaimedSize(total, size)) {
            AskUser(PromptOk | PromptIconError, kStrPackageSizeUncountable, packagePath);
            return false;
        }
    }
    const uint64_t needed = static_cast<uint64_t>(total);
    const uint64_t packageBytes = FileBytes(packagePath);
    // Dividing the claim avoids an overflow from multiplying the package size, and rounds in the
    // package's favour: for 1,000,000 bytes packed, a claim of 100,000,099 passes and 100,000,100
    // is asked about.
    if (needed <= UnpackAskFloor || needed / UnpackRatioLimit <= packageBytes)
        return true;
    return AskUser(PromptYesNo | PromptIconWarning, kStrPackageGrowsALot, packagePath,
                   FormatSizeText(packageBytes), FormatSizeText(needed)) == AnswerYes;
}

bool ConfirmUnpackSpace(const wxString& packagePath, const std::vector<UnpackPlacement>& placements)
{
    // What each disk takes; a folder whose disk cannot be told counts on its own.
    std::vector<std::pair<std::optional<dev_t>, UnpackPlacement>> disks;
    for (const UnpackPlacement& placement : placements) {
        const std::optional<dev_t> disk = DiskOf(placement.folder);
        const auto same = std::find_if(disks.begin(), disks.end(),
                                       [&](const auto& entry) { return disk && entry.first == disk; });
        if (same == disks.end())
            disks.emplace_back(disk, placement);
        else
            same->second.bytes += placement.bytes; // the sizes were counted: no overflow
    }
    // Bytes for one disk were added up under its first folder: 3 GB and 2 GB with 4 GB free fail
    // together though each would fit alone, and the message names that first folder.
    for (const auto& [disk, placement] : disks) {
        const std::optional<uint64_t> free = FreeBytesIn(placement.folder);
        if (free && placement.bytes > *free) {
            AskUser(PromptOk | PromptIconError, kStrPackageNoSpace, packagePath, FormatSizeText(placement.bytes),
                    FormatSizeText(*free), placement.folder);
            return false;
        }
    }
    return true;
}

bool AreOnOneDisk(const wxString& first, const wxString& second)
{
    // An unknown disk on either side gives false, so SpaceNeeded then plans for a copy.
    const std::optional<dev_t> disk = DiskOf(first);
    return disk && disk == DiskOf(second);
}
