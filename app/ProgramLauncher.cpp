#include "app/ProgramLauncher.h"

#include <cerrno>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace {

class ProcessLauncher : public ProgramLauncher {
public:
    int Start(const wxString& program, const std::vector<wxString>& arguments) override
    {
        if (!program.StartsWith("/"))
            return ENOENT;
        const std::string path = program.utf8_string();
        if (access(path.c_str(), X_OK) != 0)
            return errno;
        std::vector<std::string> texts = {path};
        for (const wxString& argument : arguments)
            texts.push_back(argument.utf8_string());
        std::vector<char*> argv;
        for (std::string& text : texts)
            argv.push_back(text.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        const int error = posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), environ);
        if (error != 0)
            return error;
        // Reaped when it ends, so that no zombie stays behind.
        std::thread([child] {
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
        return 0;
    }
};

} // namespace

std::unique_ptr<ProgramLauncher> CreateProcessLauncher()
{
    return std::make_unique<ProcessLauncher>();
}
