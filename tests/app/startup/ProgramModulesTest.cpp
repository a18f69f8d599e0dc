// The program loads the window system only for the editor: what runs without a window
// starts with the media libraries alone, and a missing editor module is said plainly.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "tests/support/TempDir.h"

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string output; // stdout and stderr
};

ProgramRun RunProgram(const std::string& commandLine)
{
    ProgramRun run;
    std::FILE* pipe = ::popen((commandLine + " 2>&1").c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    while (const size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ProgramModulesTest, TheProgramItselfLoadsNoWindowSystem)
{
    // The loader lists what it would load for the program and stops.
    const ProgramRun run = RunProgram(std::string("LD_TRACE_LOADED_OBJECTS=1 ") + FW_FRAMEWRIGHT_PATH);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("libavcodec"), std::string::npos) << run.output;
    for (const char* windowLibrary : {"libgtk-3", "libwx_gtk3", "libwebkit2gtk"})
        EXPECT_EQ(run.output.find(windowLibrary), std::string::npos) << windowLibrary << " is loaded at start";
}

TEST(ProgramModulesTest, WithoutTheEditorModuleOnlyTheEditorIsMissing)
{
    const TempDir folder;
    const std::filesystem::path program = folder / "framewright";
    std::filesystem::copy_file(FW_FRAMEWRIGHT_PATH, program);
    const std::string quoted = "'" + program.string() + "'";

    const ProgramRun help = RunProgram(quoted + " --help");
    EXPECT_EQ(help.exitCode, 0) << help.output;
    EXPECT_NE(help.output.find("--produce PROJECT"), std::string::npos) << help.output;

    const ProgramRun editor = RunProgram(quoted + " no-such-project.fwp");
    EXPECT_EQ(editor.exitCode, 1) << editor.output;
    EXPECT_NE(editor.output.find("framewright-editor.so"), std::string::npos) << editor.output;
}

} // namespace
