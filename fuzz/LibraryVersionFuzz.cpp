// Files in the add-in update folder are read for their version before anything loads
// them: every byte string must be refused or read within its bounds.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "platform/dynlib/LibraryVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int file = ::memfd_create("library", MFD_CLOEXEC);
    if (file < 0)
        return 0;
    if (::write(file, data, size) == static_cast<ssize_t>(size))
        (void)ReadLibraryVersion(file, "fw_addin_version");
    ::close(file);
    return 0;
}
