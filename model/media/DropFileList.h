#pragma once
// Paths of media files dragged out of the program or copied, built into the file-drop
// block other programs read: a 20-byte header (offset of the names 20, wide
// characters 1) and the UTF-16LE names, each ending in a zero, then one more zero.
// Parse reads such a block back; it may come from another program, so every offset
// and length is checked against the block.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <wx/string.h>

class DropFileList {
public:
    DropFileList() = default;

    void Add(const wxString& path) { m_paths.push_back(path); }
    const std::vector<wxString>& Paths() const { return m_paths; }

    // Builds the block from the paths in order and returns it.
    const uint8_t* BuildDropFiles();
    // The block built last (null before), and its size in bytes.
    const uint8_t* GetBuffer() const { return m_block.empty() ? nullptr : m_block.data(); }
    int GetBlockSize() const { return static_cast<int>(m_block.size()); }

    // Longest name Parse accepts, in UTF-16 units, and most names in one block.
    static constexpr size_t kMaxPathUnits = 4096;
    static constexpr size_t kMaxPaths = 100000;
    // The names of a block of wide names; none for a short block, a list offset
    // outside it, narrow names, a list without its closing zero, an overlong name,
    // a name that is no valid UTF-16, or an empty list.
    static std::optional<std::vector<wxString>> Parse(std::span<const uint8_t> block);

private:
    std::vector<wxString> m_paths;
    std::vector<uint8_t> m_block;
};
