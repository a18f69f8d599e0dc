#pragma once
// The engine that builds a set-up package: where the package goes, its settings, the
// files it holds, the commands it runs when opened, and a run that reports through a
// callback (the archive engine's events and result codes). Run blocks until the
// package is finished or the run ended; Cancel may be called from the callback.
#include <functional>
#include <memory>

#include <wx/string.h>

#include "platform/archive/ArchiveEngine.h"

class SetupPackageEngine {
public:
    virtual ~SetupPackageEngine() = default;
    virtual void SetOutputFile(const wxString& path) = 0;
    // Numbered settings (1 to 3) and texts (1 and 2).
    virtual void SetNumber(int slot, int value) = 0;
    virtual void SetText(int slot, const wxString& text) = 0;
    // The file that describes the package.
    virtual void SetPathSetting(const wxString& path) = 0;
    virtual void AddFile(const wxString& path) = 0;
    virtual void AddCommandEntry(const wxString& target, const wxString& parameters) = 0;
    virtual void SetIndexedText(int index, const wxString& text) = 0;
    virtual void SetCallback(ArchiveCallback callback) = 0;
    virtual int Run() = 0;
    // kind is an ArchiveErrorKind.
    virtual wxString GetText(int kind, int code) = 0;
    virtual void Cancel() = 0;
};

// Null when no engine of that name exists.
using SetupPackageEngineFactory = std::function<std::unique_ptr<SetupPackageEngine>(const char* engineName)>;

// The engine on the archive library: a zip file whose entries are the files by their
// own names and one entry that lists the commands.
std::unique_ptr<SetupPackageEngine> CreateArchiveSetupPackageEngine(const char* engineName);

// The name of the entry that lists a package's commands, one per line: the target and
// the parameters, separated by a tab (tabs, line breaks and backslashes escaped).
inline const wxString SetupPackageCommandEntry = wxT("package.commands");
