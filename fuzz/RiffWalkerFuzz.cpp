// Walks arbitrary bytes as a RIFF file: the whole chunk tree with every chunk's data
// (stream formats read as bitmap headers), the INFO list, and the in-place patches of produced AVI files (rate patch and mark),
// which must refuse or stay inside the file. The bytes live in a memory file so that
// the walker reads them through its ordinary file path.
#include <cstddef>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/avi/AviInfoList.h"
#include "platform/avi/RiffFile.h"
#include "production/format/AviBitmapFormat.h"
#include "production/format/AviFileMark.h"
#include "production/format/AviHeaderPatch.h"

namespace {

struct MemoryFile {
    int fd;
    wxString path;
};

const MemoryFile& Memory()
{
    static const MemoryFile file = [] {
        const int fd = memfd_create("riff", 0);
        return MemoryFile{fd, wxString::Format("/proc/self/fd/%d", fd)};
    }();
    return file;
}

void Walk(const RiffFile& file, const RiffChunk* parent, int depth)
{
    file.ForEachChild(parent, [&](const RiffChunk& chunk) {
        uint8_t bytes[1064];
        const size_t read = file.ReadData(chunk, 0, bytes, sizeof bytes);
        file.ReadData(chunk, chunk.size > 8 ? chunk.size - 8 : 0, bytes, 64);
        if (const auto header = ReadBitmapInfoHeader(std::span(bytes, read))) {
            if (FormatBlockSize(*header, read) > read)
                __builtin_trap();
            UncompressedImageSize(*header);
            PaletteEntries(*header);
        }
        if (chunk.IsList() && depth < RiffFile::kMaxDepth)
            Walk(file, &chunk, depth + 1);
        return true;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto& [fd, path] = Memory();
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        return 0;

    RiffFile file;
    if (Succeeded(file.Open(path, RiffFile::Access::Read))) {
        Walk(file, nullptr, 0);
        ReadAviInfoList(file);
        file.Close();
    }
    PatchAviHeader(path, 29.97);
    MarkAviHeader(path, 10000);
    // Patches never change the length of the file.
    if (lseek(fd, 0, SEEK_END) != static_cast<off_t>(size))
        __builtin_trap();
    return 0;
}
