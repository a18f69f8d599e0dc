// File-drop blocks come from another program during a drag: every byte string must be
// refused or read within its bounds.
#include <cstddef>
#include <cstdint>

#include "model/media/DropFileList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)DropFileList::Parse({data, size});
    return 0;
}
