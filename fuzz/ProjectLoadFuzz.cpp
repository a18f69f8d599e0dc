// Opens arbitrary bytes as a project tree: every load either succeeds or is refused,
// and the open project survives either way.
#include "document/MarkupDocument.h"
#include "document/ProjectDocument.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ProjectDocument document;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    document.LoadFromTree(MarkupDocument::ConstructFromText(bytes), nullptr, true, 1, false, wxString(), false);
    return 0;
}
