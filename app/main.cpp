// Entry point of the editor. Options that need no window are answered before any
// window system is touched, so they work on a machine without a display.
#include <cstdio>
#include <cstring>

#include "production/CommandLineProduction.h"

namespace {

const char* const kUsage =
    "Usage: framewright [options] [file...]\n"
    "\n"
    "Framewright turns screen recordings and other media into finished videos.\n"
    "\n"
    "Options:\n"
    "  --help       show this text and exit\n"
    "  --version    show the version and exit\n";

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("framewright %s\n", FW_VERSION_TEXT);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            std::fputs(CommandLineProduction::UsageText(), stdout);
            return 0;
        }
    }
    if (const std::optional<int> produced = RunProduceCommand(argc, argv))
        return *produced;
    std::fputs(kUsage, stderr);
    return 2;
}
