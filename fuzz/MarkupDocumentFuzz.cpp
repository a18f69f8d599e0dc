// Parses outside bytes as a document and reads it every way a stored file is read:
// by name with one cursor, into child documents, by consuming, and through settings
// groups. The first byte gives the length of the name looked up; the rest is the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/markup/MarkupDocument.h"
#include "document/settings/PlayerPageSettings.h"
#include "document/settings/QuickTimeExportSettings.h"

namespace {

void ReadEveryWay(const MarkupDocument& document, const wxString& name, int depth)
{
    int cursor = 0;
    wxString text;
    int32_t value = 0;
    int64_t wide = 0;
    float real = 0;
    std::vector<uint8_t> block;
    uint8_t font[92];
    document.ReadText(name, text, cursor);
    document.ReadValue(name, value, cursor, MarkupValueType::Word);
    document.ReadValue64(name, wide, cursor);
    document.ReadValueEx(name, real, cursor);
    document.ReadBlock(name, block, cursor);
    document.ReadBlockInto(name, font, cursor);
    document.HasChild(name, cursor);
    cursor = 0;
    document.ReadHeaderValue(name, text, cursor);

    MarkupDocument child;
    cursor = 0;
    for (int found = 0; found < 8 && document.FindChild(name, child, cursor); ++found)
        if (depth < 4)
            ReadEveryWay(child, name, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t nameLength = std::min<size_t>(data[0] % 16, size - 1);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const wxString name = wxString::FromUTF8(bytes.data(), nameLength);
    MarkupDocument document = MarkupDocument::ConstructFromText(bytes.substr(nameLength));

    ReadEveryWay(document, name, 0);

    // Consuming and writing the text anew must give a document that still parses.
    MarkupDocument copy = document;
    int cursor = 0;
    if (copy.ConsumeValue(name, cursor, 2) && document.IsWellFormed() && !copy.IsWellFormed())
        __builtin_trap();
    copy.AppendText(document.Text());

    // Settings groups read from the same document, as presets are read.
    SettingsArchive archive(ArchiveMode::ReadDocument);
    archive.Document() = document;
    PlayerPageSettings player;
    QuickTimeExportSettings quickTime;
    player.Serialize(archive);
    quickTime.Serialize(archive);
    return 0;
}
