#pragma once
// What the application's UI tests share: the wx services, a temporary folder that
// stands in for the user's runtime and state folders, the renderer of project models,
// and a saved empty project.
#include <cstdlib>

#include <gtest/gtest.h>

#include "document/project/ProjectDocument.h"
#include "platform/profile/ProfileStore.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "tests/document/view/ScriptedResultLauncher.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"

class AppUiTest : public WxServicesTest {
protected:
    AppUiTest()
    {
        setenv("XDG_RUNTIME_DIR", m_dir.Path().c_str(), 1);
        setenv("XDG_STATE_HOME", (m_dir / "state").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_dir / "config").c_str(), 1);
        // The settings a frame loads and saves stay with this test.
        SetProfile(m_profile.get());
        // As the program does at start-up: every project model gets its renderer.
        InstallTimelineRendererFactory();
        // Results of productions are recorded, never opened on the desktop.
        SetResultLauncher(&m_launcher);
    }
    ~AppUiTest() override
    {
        SetResultLauncher(nullptr);
        SetProfile(nullptr);
    }

    // An empty project saved as name in the temporary folder; its path.
    wxString MakeProject(const char* name)
    {
        const wxString path = wxString::FromUTF8((m_dir / name).string());
        ProjectDocument document;
        EXPECT_TRUE(document.SaveToFile(path, false, nullptr, false, false));
        return path;
    }

    TempDir m_dir;
    std::unique_ptr<ProfileStore> m_profile = CreateMemoryProfile();
    ScriptedResultLauncher m_launcher;
};
