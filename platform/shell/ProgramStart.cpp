/*
 * Converts the program name and arguments to UTF-8, builds a C argument vector from them and
 * spawns the child with this process's environment. A detached thread then collects the exit
 * status.
 */
#include "platform/shell/ProgramStart.h"

#include <cerrno>
#include <string>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

int StartDetachedProgram(const wxString& program, const std::vector<wxString>& arguments)
{
    if (program.empty())
        return ENOENT;
    std::vector<std::string> texts = {program.utf8_string()};
    for (const wxString& argument : arguments)
        texts.push_back(argument.utf8_string());
    // These pointers lead into texts, so they are taken after its last push_back, which could have
    // moved the strings.
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // A slash anywhere, even in a relative path, turns the PATH search off.
    const bool searchPath = !program.Contains("/");
    const int error = searchPath ? posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ)
                                 : posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ);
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
