/*
 * Redirects the home and XDG variables to one temporary folder and the source folder to another,
 * then installs the profile and prompt for the whole process. GoogleTest builds a new fixture
 * object for each test, so folders, entries and queued answers start fresh. A derived fixture that
 * overrides SetUp or TearDown must call these versions too.
 */
#pragma once
// Gives each output test its own home, data folders, shipped-data folder and
// profile, and a scripted prompt, all put back afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <wx/string.h>

#include "platform/profile/ProfileStore.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "tests/support/TempDir.h"

class OutputTestEnvironment : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* variable : {"HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
            setenv(variable, m_home.Path().c_str(), 1);
        setenv("FW_SOURCE_DIR", m_source.Path().c_str(), 1);
        std::filesystem::create_directories(m_source / "data");
        SetProfile(m_profile.get());
        SetUserPrompt(&m_prompt);
    }
    void TearDown() override
    {
        // Both globals point at members of this fixture, so they are cleared while those members
        // still exist.
        SetUserPrompt(nullptr);
        SetProfile(nullptr);
        unsetenv("FW_SOURCE_DIR");
    }

    // The shipped-data folder of this test.
    std::filesystem::path ShippedData() const { return m_source / "data"; }
    static wxString Text(const std::filesystem::path& path) { return wxString::FromUTF8(path.string()); }
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes)
    {
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps the bytes as given, without newline conversion.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    TempDir m_home;
    TempDir m_source;
    std::unique_ptr<ProfileStore> m_profile = CreateMemoryProfile();
    ScriptedPrompt m_prompt;
};
