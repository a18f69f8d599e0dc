/*
 * Checks a path before passing it to the detached start, so a relative or non-executable one comes
 * back as an error number and nothing is started.
 */
#include "app/companions/ProgramLauncher.h"

#include <cerrno>
#include <string>

#include <unistd.h>

#include "platform/shell/ProgramStart.h"

namespace {

class ProcessLauncher : public ProgramLauncher {
public:
    int Start(const wxString& program, const std::vector<wxString>& arguments) override
    {
        if (!program.StartsWith("/"))
            return ENOENT;
        // errno still holds the reason from access here; a call in between could overwrite it.
        if (access(program.utf8_string().c_str(), X_OK) != 0)
            return errno;
        return StartDetachedProgram(program, arguments);
    }
};

} // namespace

std::unique_ptr<ProgramLauncher> CreateProcessLauncher()
{
    return std::make_unique<ProcessLauncher>();
}
