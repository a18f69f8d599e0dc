#include "tests/support/SourceTree.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// Read once at start-up: fixtures change the environment to isolate the program's folders.
std::string EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

const std::string g_sourceTree = EnvironmentValue("FW_SOURCE_DIR");

} // namespace

std::filesystem::path SourceTreeFolder()
{
    if (g_sourceTree.empty())
        throw std::runtime_error("FW_SOURCE_DIR is not set: run the tests through ctest");
    return g_sourceTree;
}

std::filesystem::path SourceDataFolder()
{
    return SourceTreeFolder() / "data";
}
