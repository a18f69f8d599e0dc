/*
 * Decides whether a package may be unpacked by adding up the claimed entry sizes, comparing the
 * sum with the free disk space and then with the package's own size. The first two tests refuse
 * outright, the last one leaves the choice to the user.
 */
#include "document/PackageUnpackSize.h"

#include <filesystem>
#include <optional>

#include "document/PackageIds.h"
#include "platform/archive/ArchiveListing.h"
#include "resources/AskUser.h"
#include "ui/toolkit/core/FileSizeText.h"

namespace {

std::optional<uint64_t> FreeBytesIn(const wxString& folder)
{
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(folder.utf8_string(), error);
    if (error)
        return std::nullopt;
    return space.available;
}

uint64_t FileBytes(const wxString& path)
{
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path.utf8_string(), error);
    return error ? 0 : size;
}

} // namespace

bool ConfirmUnpackSize(const wxString& packagePath, const wxString& targetFolder,
                       const std::vector<int64_t>& claimedSizes)
{
    int64_t total = 0;
    for (int64_t size : claimedSizes) {
        if (!AddClaimedSize(total, size)) {
            AskUser(PromptOk | PromptIconError, kStrPackageSizeUncountable, packagePath);
            return false;
        }
    }
    const uint64_t needed = static_cast<uint64_t>(total);
    const std::optional<uint64_t> free = FreeBytesIn(targetFolder);
    // Unknown free space skips this test instead of refusing the package.
    if (free && needed > *free) {
        AskUser(PromptOk | PromptIconError, kStrPackageNoSpace, packagePath, FormatSizeText(needed),
                FormatSizeText(*free), targetFolder);
        return false;
    }
    const uint64_t packageBytes = FileBytes(packagePath);
    // Dividing avoids the overflow that multiplying could cause. A package of 1,000,000 bytes may
    // claim up to 100,000,099 bytes unasked, as the division rounds down; an unreadable package
    // size counts as 0.
    if (needed <= UnpackAskFloor || needed / UnpackRatioLimit <= packageBytes)
        return true;
    return AskUser(PromptYesNo | PromptIconWarning, kStrPackageGrowsALot, packagePath,
                   FormatSizeText(packageBytes), FormatSizeText(needed)) == AnswerYes;
}
