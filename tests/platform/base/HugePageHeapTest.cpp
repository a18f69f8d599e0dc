#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Bytes of [from, to) in mappings that the kernel was told to back with huge pages.
size_t AdvisedBytes(uintptr_t from, uintptr_t to)
{
    std::ifstream smaps("/proc/self/smaps");
    size_t advised = 0;
    uintptr_t begin = 0, end = 0;
    for (std::string line; std::getline(smaps, line);) {
        if (line.rfind("VmFlags:", 0) == 0) {
            std::istringstream flags(line.substr(8));
            for (std::string flag; flags >> flag;) {
                if (flag == "hg" && end > from && begin < to)
                    advised += std::min(end, to) - std::max(begin, from);
            }
        } else if (const size_t dash = line.find('-'); dash != std::string::npos && line.find(':') > line.find(' ')) {
            // A mapping's first line ("begin-end perms ..."): its first colon comes after a space.
            begin = std::stoull(line.substr(0, dash), nullptr, 16);
            end = std::stoull(line.substr(dash + 1), nullptr, 16);
        }
    }
    return advised;
}

TEST(HugePageHeap, TheHeapGrowsInStepsAdvisedForHugePagesAsSmallRecordsFillIt)
{
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage"))
        GTEST_SKIP() << "the kernel has no transparent huge pages";
    const auto start = reinterpret_cast<uintptr_t>(::sbrk(0));
    std::vector<std::unique_ptr<std::array<char, 400>>> records(200'000);
    for (auto& record : records)
        record = std::make_unique<std::array<char, 400>>();
    const auto end = reinterpret_cast<uintptr_t>(::sbrk(0));
    ASSERT_GE(end - start, size_t{64} << 20) << "the records are on the heap";
    // All but the start of each step, written before the step was advised.
    EXPECT_GE(AdvisedBytes(start, end), (end - start) * 3 / 4);
}

} // namespace
