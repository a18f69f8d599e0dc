#pragma once
// The files of a zip archive as the program's own engine unpacks them: each file's
// name inside the archive and its bytes. Empty when the archive cannot be unpacked.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/archive/ArchiveApi.h"

inline std::map<std::string, std::string> UnpackedFiles(const std::filesystem::path& archive,
                                                        const std::filesystem::path& into)
{
    std::map<std::string, std::string> files;
    std::filesystem::create_directories(into);
    ArchiveHandle engine = ArchiveCreate(ArchiveEngine::ZipEngineName);
    ArchiveSetPath(engine, wxString::FromUTF8(archive.string()));
    ArchiveSetExtractFolder(engine, wxString::FromUTF8(into.string()));
    const int result = ArchiveExtract(engine);
    ArchiveDestroy(engine);
    if (!IsArchiveSuccess(result))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(into)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().lexically_relative(into).generic_string()] = bytes.str();
    }
    return files;
}
