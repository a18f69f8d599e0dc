/*
 * Checks the byte block that carries a transition's name in a drag: each name of the type table is
 * encoded and decoded back to its index, and damaged blocks must be refused.
 */
#include "ui/timeline/core/editing/TransitionDragData.h"

#include "model/items/TransitionTypeTable.h"

#include <gtest/gtest.h>

TEST(TransitionDragData, EveryTableNameRoundTripsWithoutAnAddress)
{
    for (unsigned index = 0; index < TransitionTypeCount; ++index) {
        wxString name;
        GetTransitionTypeName(&name, index);
        const std::vector<uint8_t> bytes = TransitionDragData::Encode(name);
        // Four bytes lead, each character takes two, and four more follow the name.
        ASSERT_EQ(bytes.size(), 2 * name.length() + 8) << name;
        EXPECT_EQ(bytes[0] | bytes[1] | bytes[2] | bytes[3], 0);
        wxString decoded;
        EXPECT_EQ(TransitionDragData::Decode(bytes, &decoded), static_cast<int>(index));
        EXPECT_EQ(decoded, name);
    }
}

TEST(TransitionDragData, RefusesMalformedBlocks)
{
    // The number of zero bytes is a parameter so that a case can leave out the two-byte end unit
    // or supply half of it.
    const auto units = [](const std::string& text, size_t zeros) {
        std::vector<uint8_t> bytes(4, 0xAB); // whatever the first field holds is ignored
        for (char c : text) {
            bytes.push_back(static_cast<uint8_t>(c));
            bytes.push_back(0);
        }
        bytes.insert(bytes.end(), zeros, 0);
        return bytes;
    };
    wxString accepted;
    // A well-formed block from the same helper is accepted first, so the refusals below come from
    // the defects and not from the helper.
    EXPECT_EQ(TransitionDragData::Decode(units("CrossFade", 2), &accepted), 1);
    EXPECT_EQ(accepted, "CrossFade");

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"header only", std::vector<uint8_t>(4, 0)},
        {"odd byte after the header", std::vector<uint8_t>(5, 0)},
        {"empty name", units("", 4)},
        {"no end unit", units("CrossFade", 0)},
        {"half an end unit", units("CrossFade", 1)},
        {"unknown name", units("Explode", 2)},
        {"case differs", units("crossfade", 2)},
        {"overlong", units(std::string(200, 'A'), 2)},
    };
    for (const Case& c : cases) {
        // Filled beforehand, because a refusal must also clear the name.
        wxString name = "stale";
        EXPECT_EQ(TransitionDragData::Decode(c.bytes, &name), -1) << c.what;
        EXPECT_TRUE(name.empty()) << c.what;
    }
}
