#pragma once
// Builds RIFF chunk trees byte by byte for tests of the readers and patchers.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <vector>

namespace riffbytes {

using Bytes = std::vector<uint8_t>;

inline void Append32(Bytes& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline void AppendText(Bytes& bytes, std::string_view text)
{
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// A chunk with its data (and the pad byte of an odd size).
inline Bytes Chunk(std::string_view id, const Bytes& data)
{
    Bytes bytes;
    AppendText(bytes, id);
    Append32(bytes, static_cast<uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    if (data.size() % 2)
        bytes.push_back(0);
    return bytes;
}

// A "RIFF" or "LIST" chunk of the list type holding the children.
inline Bytes List(std::string_view id, std::string_view listType, std::initializer_list<Bytes> children)
{
    Bytes data;
    AppendText(data, listType);
    for (const Bytes& child : children)
        data.insert(data.end(), child.begin(), child.end());
    return Chunk(id, data);
}

// count bytes counting up from first (so every byte of a fixture is recognisable).
inline Bytes Counting(size_t count, uint8_t first = 0)
{
    Bytes bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(first + i);
    return bytes;
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

} // namespace riffbytes
