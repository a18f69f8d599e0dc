#pragma once
// The main window of the project command tests, with a script for its questions and
// file dialogs, and the bytes of the files it writes.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/files/PathHelpers.h"
#include "tests/app/frame/MainFrameFixture.h"

inline std::string ReadBytes(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const wxString& path, const std::string& bytes)
{
    std::filesystem::create_directories(ToFsPath(path).parent_path());
    std::ofstream(path.utf8_string(), std::ios::binary) << bytes;
}

class ProjectCommandsTest : public MainFrameTestBase {
protected:
    wxString PathOf(const std::string& name) const { return wxString::FromUTF8((m_dir / name).string()); }

    // A frame with an unsaved change to the project at path (a new project when empty).
    MainFrame& FrameWithChanges(const wxString& path = wxString())
    {
        MainFrame& frame = MakeFrame();
        if (!path.empty()) {
            EXPECT_TRUE(frame.LoadProject(path));
        }
        frame.RecordUndoPoint("edit");
        EXPECT_TRUE(frame.GetDocument().IsModified());
        return frame;
    }
};
