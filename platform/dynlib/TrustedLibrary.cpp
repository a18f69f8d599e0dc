#include "platform/dynlib/TrustedLibrary.h"

#include <dlfcn.h>
#include <link.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path FolderOf(const wxString& text)
{
    fs::path path = fs::path(text.utf8_string()).lexically_normal();
    if (!path.has_filename())
        path = path.parent_path();
    return path;
}

bool InAllowedFolder(const wxString& path, const std::vector<wxString>& allowedFolders, wxString* reason)
{
    const fs::path file = fs::path(path.utf8_string()).lexically_normal();
    if (!file.is_absolute() || !file.has_filename()) {
        *reason = "the path is not an absolute file path";
        return false;
    }
    for (const wxString& folder : allowedFolders)
        if (!folder.empty() && file.parent_path() == FolderOf(folder))
            return true;
    *reason = "the file is not in an add-in folder";
    return false;
}

// Opens path without following a link at its end; -1 with the reason.
int OpenChecked(const wxString& path, wxString* reason)
{
    const int descriptor = ::open(path.utf8_string().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        *reason = errno == ELOOP ? wxString("the file is a symbolic link") : wxString::FromUTF8(std::strerror(errno));
        return -1;
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0) {
        *reason = wxString::FromUTF8(std::strerror(errno));
    } else if (!S_ISREG(status.st_mode)) {
        *reason = "it is not a regular file";
    } else if (status.st_uid != ::geteuid() && status.st_uid != 0) {
        *reason = "the file belongs to another user";
    } else if (status.st_mode & (S_IWGRP | S_IWOTH)) {
        *reason = "other users may change the file";
    } else {
        return descriptor;
    }
    ::close(descriptor);
    return -1;
}

// The file opened for reading when it may be loaded; -1 with the reason.
int OpenTrusted(const wxString& path, const std::vector<wxString>& allowedFolders, wxString* reason)
{
    wxString why;
    reason = reason ? reason : &why;
    return InAllowedFolder(path, allowedFolders, reason) ? OpenChecked(path, reason) : -1;
}

// Whether the loader knows a library by this name (a library that stayed loaded after
// its descriptor was closed).
bool IsLoadedUnderName(const std::string& name)
{
    auto match = [](struct dl_phdr_info* info, size_t, void* wanted) -> int {
        return info->dlpi_name && *static_cast<const std::string*>(wanted) == info->dlpi_name ? 1 : 0;
    };
    return ::dl_iterate_phdr(match, const_cast<std::string*>(&name)) != 0;
}

} // namespace

TrustedLibrary::~TrustedLibrary()
{
    if (m_handle)
        ::dlclose(m_handle);
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

int TrustedLibrary::OpenFile(const wxString& path, const std::vector<wxString>& allowedFolders, wxString* reason)
{
    return OpenTrusted(path, allowedFolders, reason);
}

bool TrustedLibrary::CheckFile(const wxString& path, const std::vector<wxString>& allowedFolders, wxString* reason)
{
    const int descriptor = OpenTrusted(path, allowedFolders, reason);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

std::unique_ptr<TrustedLibrary> TrustedLibrary::Load(const wxString& path, const std::vector<wxString>& allowedFolders,
                                                     wxString* reason)
{
    wxString why;
    reason = reason ? reason : &why;
    const int descriptor = OpenTrusted(path, allowedFolders, reason);
    if (descriptor < 0)
        return nullptr;
    // The descriptor's own name: what is loaded is the file that was checked. The loader
    // knows libraries by name, and descriptor numbers are reused: the descriptor stays
    // open while the library is loaded, and a name the loader still knows is refused.
    const std::string byDescriptor = "/proc/self/fd/" + std::to_string(descriptor);
    if (IsLoadedUnderName(byDescriptor)) {
        ::close(descriptor);
        *reason = "a library loaded earlier is still in use under its name";
        return nullptr;
    }
    void* handle = ::dlopen(byDescriptor.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        ::close(descriptor);
        const char* error = ::dlerror();
        *reason = error ? wxString::FromUTF8(error) : wxString("it cannot be loaded");
        return nullptr;
    }
    return std::unique_ptr<TrustedLibrary>(new TrustedLibrary(handle, descriptor, path));
}

void* TrustedLibrary::Symbol(const char* name) const
{
    return m_handle ? ::dlsym(m_handle, name) : nullptr;
}
