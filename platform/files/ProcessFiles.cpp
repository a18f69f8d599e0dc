/*
 * Reads a process id out of a file name and asks the system whether that process still exists.
 */
#include "platform/files/ProcessFiles.h"

#include <cerrno>

#include <signal.h>

bool HasProcessEnded(long pid)
{
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM;
}

long ProcessIdAfter(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return 0;
    long pid = 0;
    for (const char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9')
            break;
        // Checked before the multiplication: 99,999,999 may still take a digit, giving at most
        // 999,999,999.
        if (pid > 99'999'999)
            return 0; // longer than any process id
        pid = pid * 10 + (c - '0');
    }
    return pid;
}
