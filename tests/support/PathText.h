#pragma once
// A path as the wx text that the code under test takes for file names.
#include <filesystem>

#include <wx/string.h>

inline wxString PathText(const std::filesystem::path& path)
{
    return wxString::FromUTF8(path.string());
}
