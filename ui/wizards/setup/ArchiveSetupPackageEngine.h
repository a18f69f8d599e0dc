/*
 * Wraps an archive handle as a SetupPackageEngine, passing most calls straight through. The object
 * owns the handle from construction and destroys it in its destructor. Only the numbered settings,
 * the texts, the command list and Run need more than a single forwarded call.
 */
#pragma once
// The set-up package engine on the archive library's flat calls.
#include <vector>

#include "platform/archive/ArchiveApi.h"
#include "ui/wizards/setup/SetupPackageEngine.h"

class ArchiveSetupPackageEngine : public SetupPackageEngine {
public:
    explicit ArchiveSetupPackageEngine(ArchiveHandle handle) : m_handle(handle) {}
    ~ArchiveSetupPackageEngine() override { ArchiveDestroy(m_handle); }
    // A copy would destroy the same handle a second time.
    ArchiveSetupPackageEngine(const ArchiveSetupPackageEngine&) = delete;
    ArchiveSetupPackageEngine& operator=(const ArchiveSetupPackageEngine&) = delete;

    void SetOutputFile(const wxString& path) override { ArchiveSetPath(m_handle, path); }
    // Setting 1 chooses bare entry names (0) or names relative to text 1; the others
    // are kept with the package's properties.
    void SetNumber(int slot, int value) override;
    void SetText(int slot, const wxString& text) override;
    // The describing file becomes an ordinary entry of the package, added like the others.
    void SetPathSetting(const wxString& path) override { AddFile(path); }
    void AddFile(const wxString& path) override { ArchiveAddFile(m_handle, path); }
    void AddCommandEntry(const wxString& target, const wxString& parameters) override;
    void SetIndexedText(int index, const wxString& text) override { ArchiveSetProperty(m_handle, index, text); }
    void SetCallback(ArchiveCallback callback) override { ArchiveSetCallback(m_handle, std::move(callback)); }
    int Run() override;
    wxString GetText(int kind, int code) override { return ArchiveGetErrorText(m_handle, kind, code); }
    void Cancel() override { ArchiveCancel(m_handle, 1); }

private:
    ArchiveHandle m_handle;
    // Escaped command lines in the order they were added. Run writes them out but does not clear
    // them.
    wxString m_commands;
};
