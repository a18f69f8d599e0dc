#pragma once
// A region item: a named rectangle inside the video frame with a background colour, a
// text colour, formatted text (kept as RTF) and optionally a picture. The rectangle is
// in pixels of the frame whose size the item keeps with it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

// Something derived from an item (a drawn picture, say); an item's copy never shares it.
class RegionItemCache {
public:
    virtual ~RegionItemCache() = default;
};

struct RegionItemEntry {
    wxString text;
    int32_t values[4] = {0, 0, 0, 0};
    bool operator==(const RegionItemEntry&) const = default;
};

struct RegionItem {
    // Colours are 0x00BBGGRR, the order the rest of the program keeps them in.
    static constexpr uint32_t DefaultBackColour = 0xFFFFFF;
    static constexpr uint32_t DefaultTextColour = 0x000000;

    RegionItem() = default;
    RegionItem(const RegionItem& other) { *this = other; }
    // Copies every field but the cache, which the target loses.
    RegionItem& operator=(const RegionItem& other);

    int id = -1;
    wxString name;
    wxString picturePath; // empty: no picture
    uint32_t backColour = DefaultBackColour;
    uint32_t textColour = DefaultTextColour;
    int extraValue = 0;
    int textFlag = 0;
    int textOption = 1; // 0, 1 or 2
    std::string richText; // RTF, 8-bit
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    uint32_t spareA = 0;
    uint32_t spareB = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    std::unique_ptr<RegionItemCache> cache;
    std::vector<RegionItemEntry> entries;
    int isNew = 0;

    // The rectangle cannot be used in its frame: empty, or larger than the frame.
    bool HasUnusableRect() const;
    // The rectangle becomes the whole frame.
    void CoverFrame();
    // Every field but the cache is equal.
    bool SameContent(const RegionItem& other) const;
};
