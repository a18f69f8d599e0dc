// Productions into a folder that cannot take them, through the program itself: a
// read-only folder, and a disk with room for a small file but not for the output;
// each with or without an earlier file of the output's name. Every one fails with a
// message naming the cause, keeps the earlier file as it was and leaves nothing else
// in the folder. The folder is a small memory file system in a mount namespace of the
// program's own, so that no root mount is needed.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "tests/app/timeline/ToneClipProjects.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Inside the namespace: $1 the folder, $2 ro or full, $3 the output's name, $4 1 for an
// earlier file, then the program and its arguments. Prints the program's output, then
// its exit code and what the folder holds, as "@exit N", "@file NAME" and
// "@earlier same|changed|gone".
constexpr const char* kScript = R"script(
folder=$1 condition=$2 name=$3 earlier=$4
shift 4
mount -t tmpfs -o size=256k,mode=0755 fwtest "$folder" || exit 90
[ "$earlier" = 1 ] && printf '%s' 'an earlier production' > "$folder/$name"
if [ "$condition" = ro ]; then
    mount -o remount,ro "$folder" || exit 91
else
    dd if=/dev/zero of="$folder/.filler" bs=4096 2>/dev/null
    truncate -s -8192 "$folder/.filler" || exit 92
fi
"$@" 2>&1
echo "@exit $?"
for each in "$folder"/* "$folder"/.[!.]*; do
    [ -e "$each" ] && [ "$each" != "$folder/.filler" ] && echo "@file ${each##*/}"
done
if [ "$earlier" = 1 ]; then
    if [ ! -e "$folder/$name" ]; then echo "@earlier gone"
    elif [ "$(cat "$folder/$name")" = 'an earlier production' ]; then echo "@earlier same"
    else echo "@earlier changed"; fi
fi
)script";

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string RunCommand(const std::string& commandLine, int* exitCode = nullptr)
{
    std::string output;
    std::FILE* pipe = ::popen((commandLine + " 2>&1").c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 4096> buffer{};
    while (const size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    if (exitCode)
        *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

struct Outcome {
    std::string said;              // the program's output
    int exitCode = -1;
    std::vector<std::string> files; // in the folder, the earlier file included
    std::string earlier;           // same, changed or gone
};

Outcome ParseOutcome(const std::string& output)
{
    Outcome outcome;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("@exit ", 0) == 0)
            outcome.exitCode = std::stoi(line.substr(6));
        else if (line.rfind("@file ", 0) == 0)
            outcome.files.push_back(line.substr(6));
        else if (line.rfind("@earlier ", 0) == 0)
            outcome.earlier = line.substr(9);
        else
            outcome.said += line + "\n";
    }
    return outcome;
}

class FailedProduction : public testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite()
    {
        TempDir dir;
        const std::string probe = RunCommand("unshare -rm sh -c " + Quoted("mount -t tmpfs fwtest " + dir.Path().string()));
        s_namespaceError = probe;
        if (!probe.empty())
            return;
        s_dir = std::make_unique<TempDir>();
        s_project = WriteClipProject(*s_dir / "p.fwp", WriteToneClip(*s_dir / "clip.mkv", 0xFFC03020, 440));
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    // Produces into folder/o.<extension> under condition ("ro" or "full").
    Outcome Produce(const std::string& condition, bool earlier) const
    {
        const fs::path folder = *s_dir / "out";
        fs::create_directories(folder);
        const std::string name = std::string("o.") + GetParam();
        // The program's own folders lie outside the one that fails.
        std::string environment;
        for (const char* variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            environment += std::string(variable) + "=" + Quoted((*s_dir / variable).string()) + " ";
        const std::string command = environment + "unshare -rm sh -c " + Quoted(kScript) + " sh " +
                                    Quoted(folder.string()) + " " + condition + " " + name + " " +
                                    (earlier ? "1" : "0") + " " + Quoted(FW_FRAMEWRIGHT_PATH) + " --produce " +
                                    Quoted(s_project.string()) + " --output " + Quoted((folder / name).string());
        return ParseOutcome(RunCommand(command));
    }

    static inline std::string s_namespaceError;
    static inline std::unique_ptr<TempDir> s_dir;
    static inline fs::path s_project;
};

TEST_P(FailedProduction, FailsNamingTheCauseAndLeavesTheFolderAsItWas)
{
    if (!s_dir)
        GTEST_SKIP() << "no private mount namespace here: " << s_namespaceError;
    const std::map<std::string, std::string> causes = {{"ro", "Read-only file system"}, {"full", "The disk is full"}};
    for (const auto& [condition, cause] : causes) {
        for (const bool earlier : {true, false}) {
            SCOPED_TRACE(condition + (earlier ? ", over an earlier file" : ", no earlier file"));
            const Outcome outcome = Produce(condition, earlier);
            EXPECT_EQ(outcome.exitCode, 1) << outcome.said;
            EXPECT_NE(outcome.said.find("The production failed"), std::string::npos) << outcome.said;
            EXPECT_NE(outcome.said.find(cause), std::string::npos) << outcome.said;
            EXPECT_EQ(outcome.said.find("Produced"), std::string::npos) << outcome.said;
            const std::vector<std::string> expected =
                earlier ? std::vector<std::string>{std::string("o.") + GetParam()} : std::vector<std::string>{};
            EXPECT_EQ(outcome.files, expected) << outcome.said;
            EXPECT_EQ(outcome.earlier, earlier ? "same" : "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, FailedProduction,
                         testing::Values("mp4", "mov", "avi", "wmv", "asf", "gif", "swf", "flv", "mp3"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
