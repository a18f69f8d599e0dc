// The entry of the editor module. The module carries its own copies of the libraries
// the program shares with it, so it sets up for itself what main set up for the
// program's copies.
#include "app/startup/EditorModule.h"

#include <cstdio>

#include "app/startup/ApplicationObject.h"
#include "app/startup/StartupCommandLine.h"
#include "platform/base/LocalTimeZone.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"

namespace {

constexpr int kStrUnknownOption = 27002;

} // namespace

extern "C" __attribute__((visibility("default"))) int framewright_editor_main(int argc, char** argv,
                                                                             const char* usage)
{
    PinLocalTimeZone();
    UseBytePathTexts();
    StartupCommandLine commandLine;
    ParseCommandLine(argc, argv, commandLine);
    if (!commandLine.m_unknownSwitch.empty()) {
        std::fprintf(stderr, "%s\n\n%s",
                     FormatResourceString(kStrUnknownOption, commandLine.m_unknownSwitch).utf8_string().c_str(),
                     usage);
        return 2;
    }
    return RunEditor(argc, argv, commandLine);
}

// The entry's type is the one the loader looks it up as.
static_assert(sizeof(&framewright_editor_main) == sizeof(EditorMainFunction*));
