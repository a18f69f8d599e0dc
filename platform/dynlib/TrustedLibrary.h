#pragma once
// A library loaded at run time from a trusted place. The path must be absolute and lie
// directly in one of the allowed folders; the file is opened without following links,
// must be a regular file owned by the user or root and not writable by group or
// others, and is loaded through that open descriptor, so the file checked is the file
// loaded. The library is unloaded when the object goes.
// Threads: load and unload on one thread; Symbol from any.
#include <memory>
#include <vector>

#include <wx/string.h>

class TrustedLibrary {
public:
    ~TrustedLibrary();
    TrustedLibrary(const TrustedLibrary&) = delete;
    TrustedLibrary& operator=(const TrustedLibrary&) = delete;

    // The loaded library, or null with the reason.
    static std::unique_ptr<TrustedLibrary> Load(const wxString& path, const std::vector<wxString>& allowedFolders,
                                                wxString* reason);
    // Whether path may be loaded (the same checks without loading); false with the reason.
    static bool CheckFile(const wxString& path, const std::vector<wxString>& allowedFolders, wxString* reason);
    // The file opened for reading after the same checks, so that what is read is what
    // was checked; -1 with the reason. The caller closes it.
    static int OpenFile(const wxString& path, const std::vector<wxString>& allowedFolders, wxString* reason);

    // The address of an exported symbol, or null.
    void* Symbol(const char* name) const;
    template <typename Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(Symbol(name));
    }
    const wxString& Path() const { return m_path; }

private:
    TrustedLibrary(void* handle, int descriptor, const wxString& path)
        : m_handle(handle), m_descriptor(descriptor), m_path(path)
    {
    }

    void* m_handle;
    int m_descriptor; // open while loaded: the name the library is known by
    wxString m_path;
};
