/*
 * Finds two named numbers in a file and divides them in place. RescaleMetadataNumbers slides a
 * window over the file in steps of half its size, FindNumberAfterName looks for each name still
 * missing, and DivideNumberAt changes the value inside the window, which is then written back to
 * where it came from. The overlap of the halves lets a name and value that straddle two steps be
 * seen whole.
 */
#include "production/format/MetadataNumbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "platform/avi/RiffFile.h"

namespace {

constexpr size_t kValueBytes = 8;

void DivideNumberAt(uint8_t* value, double divisor)
{
    // Copying with memcpy lets the value start at any address. As an example, 40 59 followed by
    // six zero bytes is 100; divided by 4 it becomes 40 39 and six zero bytes, which is 25.
    SwapBytes8(value); // big-endian as stored, host order (little-endian) to compute
    double number = 0;
    std::memcpy(&number, value, kValueBytes);
    number /= divisor;
    std::memcpy(value, &number, kValueBytes);
    SwapBytes8(value);
}

} // namespace

void SwapBytes8(uint8_t* bytes)
{
    std::reverse(bytes, bytes + kValueBytes);
}

ptrdiff_t FindNumberAfterName(std::span<const uint8_t> window, std::string_view name, bool endsTheFile)
{
    if (name.empty())
        return -1;
    // A value ending at the window's end is otherwise taken in the next step, where the
    // window has moved on; at the file's end there is no next step.
    const size_t limit = endsTheFile ? window.size() + 1 : window.size();
    const auto* nameBytes = reinterpret_cast<const uint8_t*>(name.data());
    auto at = window.begin();
    while ((at = std::search(at, window.end(), nameBytes, nameBytes + name.size())) != window.end()) {
        const auto nameEnd = static_cast<size_t>(at - window.begin()) + name.size();
        // With an 8-byte name at offset 63983 of a full window, the value would end at 64000 and
        // is left for the next step, where the name stands at 31983.
        if (nameEnd + 1 + kValueBytes >= limit)
            return -1; // later occurrences end even closer to the window's end
        if (window[nameEnd] == 0)
            return static_cast<ptrdiff_t>(nameEnd + 1);
        ++at;
    }
    return -1;
}

bool RescaleMetadataNumbers(const wxString& path, std::string_view firstName, std::string_view secondName,
                            double divisor)
{
    static_assert(std::endian::native == std::endian::little);
    RiffFile file; // any file: only its raw byte access is used
    if (Failed(file.Open(path, RiffFile::Access::ReadWrite)))
        return false;
    std::vector<uint8_t> window(kMetadataWindowBytes, 0);
    const std::array<std::string_view, 2> names = {firstName, secondName};
    std::array<bool, 2> found = {false, false};
    uint64_t position = 0;
    // Also ends once both names are done. A name that never turns up does not make the result
    // false.
    while (position < file.Length() && !(found[0] && found[1])) {
        // The older half moves to the front before new data fills the back; in the first pass the
        // front holds only zeros.
        std::memmove(window.data(), window.data() + kMetadataStepBytes, kMetadataStepBytes);
        const size_t read = file.ReadAt(position, window.data() + kMetadataStepBytes, kMetadataStepBytes);
        if (read == 0)
            break;
        std::fill(window.begin() + static_cast<ptrdiff_t>(kMetadataStepBytes + read), window.end(), 0);
        position += read;
        const size_t dataEnd = kMetadataStepBytes + read;
        const bool last = position >= file.Length();
        bool changed = false;
        for (size_t i = 0; i < names.size(); ++i) {
            // The windows overlap, so without this a value could be divided twice.
            if (found[i])
                continue;
            const ptrdiff_t value = FindNumberAfterName(std::span(window.data(), dataEnd), names[i], last);
            if (value < 0)
                continue;
            DivideNumberAt(window.data() + value, divisor);
            found[i] = changed = true;
        }
        if (changed) {
            // The valid bytes end at position in the file and at dataEnd in the window. In the
            // first full step (32000 and 64000) only 32000 bytes go back, leaving out the zero
            // half; in the third (96000) all 64000 go to offset 32000.
            const size_t back = static_cast<size_t>(std::min<uint64_t>(position, dataEnd));
            file.WriteAt(position - back, window.data() + dataEnd - back, back);
        }
    }
    return true;
}
