/*
 * Shows an information prompt in place of the manager and leaves the preset list untouched.
 */
#include "ui/wizards/PresetManagerLauncher.h"

#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"

namespace {
constexpr int kManagerNotAvailable = 28555;
} // namespace

bool OpenPresetManager(wxWindow*, PresetList&)
{
    GetUserPrompt().Ask(LoadResourceString(kManagerNotAvailable), PromptOk | PromptIconInformation);
    return false;
}
