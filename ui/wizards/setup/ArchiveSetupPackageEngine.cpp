/*
 * Maps the set-up engine's calls onto one archive handle and packs it at the end. Settings, texts
 * and files go to the archive library at once, while commands gather in m_commands and are added
 * as a single entry by Run. Commands therefore have to be given before Run.
 */
#include "ui/wizards/setup/ArchiveSetupPackageEngine.h"

#include <wx/filename.h>
#include <wx/ffile.h>

#include "document/package/FileTransfer.h"
#include "ui/wizards/setup/SetupPlayerOptionsText.h"

namespace {

// Property indexes past those the callers set, for the numbered settings.
constexpr int kSettingPropertyBase = 100;

} // namespace

std::unique_ptr<SetupPackageEngine> CreateArchiveSetupPackageEngine(const char* engineName)
{
    ArchiveHandle handle = ArchiveCreate(engineName);
    if (handle == nullptr)
        return nullptr;
    return std::make_unique<ArchiveSetupPackageEngine>(handle);
}

void ArchiveSetupPackageEngine::SetNumber(int slot, int value)
{
    // Slot 1 is an option of the library itself; the others become properties, so SetNumber(2, 1)
    // stores "1" at index 102 and SetText(2, ...) lands at 112, clear of the numbers.
    if (slot == 1)
        ArchiveSetOptionFlag(m_handle, value);
    else
        ArchiveSetProperty(m_handle, kSettingPropertyBase + slot, wxString::Format(wxT("%d"), value));
}

void ArchiveSetupPackageEngine::SetText(int slot, const wxString& text)
{
    if (slot == 1)
        ArchiveSetOptionText(m_handle, text);
    else
        ArchiveSetProperty(m_handle, kSettingPropertyBase + 10 + slot, text);
}

void ArchiveSetupPackageEngine::AddCommandEntry(const wxString& target, const wxString& parameters)
{
    // Escaping leaves the tab and the line break free to act as separators.
    m_commands << BackslashEscape(target) << '\t' << BackslashEscape(parameters) << '\n';
}

int ArchiveSetupPackageEngine::Run()
{
    const wxString commandsFile = wxFileName::CreateTempFileName(wxT("fw-setup"));
    if (commandsFile.empty())
        return ArchiveSourceUnreadable;
    int result = ArchiveSourceUnreadable;
    {
        wxFFile file(commandsFile, wxT("wb"));
        const wxScopedCharBuffer utf8 = m_commands.utf8_str();
        // Close is part of the test because it flushes the buffer, and the archive has to find the
        // whole list on disk. If a step before ArchivePack fails, result stays
        // ArchiveSourceUnreadable.
        if (file.IsOpened() && file.Write(utf8.data(), utf8.length()) == utf8.length() && file.Close() &&
            ArchiveAddFileAs(m_handle, commandsFile, SetupPackageCommandEntry))
            result = ArchivePack(m_handle);
    }
    RemoveFileIfPresent(commandsFile);
    return result;
}
