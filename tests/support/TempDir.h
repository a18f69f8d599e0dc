#pragma once
// A temporary folder that lives for one test and is removed with everything in it.
#include <filesystem>
#include <string_view>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }
    // Makes the file name (its folders too) with content, unless it exists; its full path.
    std::filesystem::path MakeFile(const std::filesystem::path& name, std::string_view content = "file") const;

private:
    std::filesystem::path m_path;
};
