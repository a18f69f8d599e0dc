// Entry point of the editor. Options that need no window are answered before any
// window system is loaded, so they work on a machine without a display and start
// quickly; the rest of the command line goes to the editor module (or to an editor
// that already runs).
#include <cstdio>
#include <cstring>

#include "app/startup/EditorModule.h"
#include "platform/base/LocalTimeZone.h"
#include "platform/files/PathHelpers.h"
#include "production/session/CommandLineProduction.h"

namespace {

const char* const kUsage =
    "Usage: framewright [options] [file...]\n"
    "\n"
    "Framewright turns screen recordings and other media into finished videos.\n"
    "A file given while the editor runs is opened in that editor.\n"
    "\n"
    "Options:\n"
    "  --help                show this text and exit\n"
    "  --version             show the version and exit\n"
    "  -S                    show the timeline as a clip strip when opening\n"
    "  -P                    open a media file as a new project\n"
    "  -H                    start without showing the window and produce the file\n"
    "  -E                    open the file as a new project at once\n"
    "  -B FOLDER             watch FOLDER for new recordings\n"
    "  -Q                    start without the splash picture\n"
    "  --produce-after-open  produce the project once it is open\n"
    "  --helper-after-open   start the helper program on the first media file\n"
    "  --open-recording      open a recording as a new project at once\n";

} // namespace

int main(int argc, char** argv)
{
    PinLocalTimeZone();
    // Paths are bytes: a name that is not UTF-8 is taken as it is (the window's toolkit
    // sets up its file names the same way when it starts).
    UseBytePathTexts();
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
    // A headless production: the project goes straight to a file, no window opens.
    if (const std::optional<int> produced = RunProduceCommand(argc, argv))
        return *produced;
    return RunEditorModule(argc, argv, kUsage);
}
