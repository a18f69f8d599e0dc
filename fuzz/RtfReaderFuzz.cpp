// Reads outside bytes as RTF, as an object's stored text and pasted text are read.
// Whatever the reader makes of them must survive being written and read again
// unchanged: the writer's output is the one form the reader must take back exactly.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/richtext/RichTextToRtf.h"
#include "document/richtext/RtfToRichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view rtf(reinterpret_cast<const char*>(data), size);
    const RichText text = RtfToRichText(rtf);
    (void)text.PlainText();
    if (RtfToRichText(RichTextToRtf(text)) != text)
        __builtin_trap();
    return 0;
}
