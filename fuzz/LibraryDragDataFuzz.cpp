// The media library's drag data may come from another process: every byte string must
// be refused or read within its bounds, and what is read encodes back to the same items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ui/timeline/core/editing/LibraryDragData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto items = LibraryDragData::Decode({data, size});
    if (items && LibraryDragData::Decode(LibraryDragData::Encode(*items)) != items)
        std::abort();
    return 0;
}
