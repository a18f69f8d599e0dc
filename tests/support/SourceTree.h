#pragma once
// The source tree's folders as ctest names them (FW_SOURCE_DIR), so a test finds the
// shipped data however the compiler or a cache wrote its own file name.
#include <filesystem>

std::filesystem::path SourceTreeFolder();
// The shipped data folder of the source tree (data/).
std::filesystem::path SourceDataFolder();
