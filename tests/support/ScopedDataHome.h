#pragma once
// Points the user's data folder (and so the user's style folder) at a folder of the
// test for as long as it lives, then restores what was there.
#include <cstdlib>
#include <filesystem>
#include <string>

class ScopedDataHome {
public:
    explicit ScopedDataHome(const std::filesystem::path& folder)
    {
        const char* old = std::getenv("XDG_DATA_HOME");
        m_had = old != nullptr;
        m_old = old ? old : "";
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~ScopedDataHome()
    {
        if (m_had)
            setenv("XDG_DATA_HOME", m_old.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

private:
    std::string m_old;
    bool m_had = false;
};
