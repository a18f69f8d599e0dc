// Region items in the project file: every field survives a save and an open, a project
// without region items writes no section, and a damaged value refuses the file with a
// message that names the item and the value.
#include "document/DocumentIds.h"
#include "document/markup/MarkupDocument.h"
#include "document/project/ProjectDocument.h"
#include "model/overlays/RegionItemCollection.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"
#include "tests/document/RealRendererTest.h"

#include <optional>
#include <regex>

#include <gtest/gtest.h>

namespace {

class RegionItemSectionTest : public RealRendererTest {
protected:
    // Saves to text in memory, so the tests can compare or damage the saved form without a file on
    // disk.
    static wxString TreeOf(ProjectDocument& document)
    {
        MarkupDocument tree;
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one.
        EXPECT_TRUE(document.WriteTree(&tree));
        return tree.Text();
    }
    static HResult Load(const wxString& text, ProjectDocument& target, wxString* error)
    {
        return target.LoadFromTree(MarkupDocument::FromText(text), nullptr, {.queueReflow = false}, error);
    }
};

// The content depends on the id alone, so a test can build the expected item again instead of
// keeping the one it saved.
RegionItem FullItem(int id)
{
    RegionItem item;
    item.id = id;
    // The angle brackets, ampersand and accented letter make the name depend on escaping and
    // encoding.
    item.name = wxString::Format(wxT("Region <%d> & \u00e9"), id);
    item.picturePath = wxT("/pictures/logo one.png");
    item.backColour = 0x123456;
    item.textColour = 0xFFFFFF;
    item.extraValue = -4;
    item.textFlag = 3;
    item.textOption = 2;
    item.richText = "{\\rtf1\\ansi {\\b bold} plain\\par}";
    item.left = 12.5f;
    item.top = 20.25f;
    // 300/7 is 42.857142..., which has no exact decimal form, so it survives only if enough digits
    // are written.
    item.width = 300.0f / 7.0f;
    item.height = 64.0f;
    // The top bit is set, so reading this as a signed 32-bit number would not give the same value.
    item.spareA = 0xDEADBEEF;
    item.spareB = 7;
    item.frameWidth = 640;
    item.frameHeight = 480;
    // The second entry has an empty text, which must come back as an entry and not be dropped.
    item.entries = {{wxT("first"), {1, -2, 3, 1 << 30}}, {wxT(""), {0, 0, 0, -1}}};
    return item;
}

// The document receives its own copy, so the caller's item stays independent of it.
void AddItem(ProjectDocument& document, const RegionItem& item)
{
    document.GetModel()->GetRegionItems().AddItem(std::make_unique<RegionItem>(item));
}

// The tree with the first value of that name given another text, or left out without one.
wxString WithValue(const wxString& tree, const std::string& name, const std::optional<std::string>& text)
{
    // The name goes into the pattern as it stands, so it must hold no regex characters. The quotes
    // around it keep "width" from matching "frameWidth".
    const std::string utf8 = tree.ToStdString(wxConvUTF8);
    std::smatch found;
    // An unmatched name returns the tree undamaged, which then loads and fails the caller's E_FAIL
    // check, so a misspelt name does not pass unnoticed.
    if (!std::regex_search(utf8, found, std::regex("(<v n=\"" + name + "\" t=\"[0-9]+\">)[^<]*</v>")))
        return tree;
    // Group 1 is the opening tag, which is kept so that only the value changes; without a text the
    // whole element goes.
    return wxString::FromUTF8(found.prefix().str() + (text ? found[1].str() + *text + "</v>" : "") + found.suffix().str());
}

TEST_F(RegionItemSectionTest, EveryFieldSurvivesAndProjectsWithoutItemsWriteNoSection)
{
    ProjectDocument plain;
    EXPECT_EQ(TreeOf(plain).Find(wxT("regionItems")), wxNOT_FOUND);

    ProjectDocument document;
    AddItem(document, FullItem(3));
    AddItem(document, FullItem(8));
    ProjectDocument reopened;
    wxString error;
    ASSERT_EQ(Load(TreeOf(document), reopened, &error), S_OK) << error;
    const RegionItemCollection& read = reopened.GetModel()->GetRegionItems();
    ASSERT_EQ(read.GetItemCount(), 2);
    for (int id : {3, 8}) {
        RegionItem* item = nullptr;
        ASSERT_TRUE(read.FindItem(id, &item));
        EXPECT_TRUE(item->SameContent(FullItem(id))) << id;
    }
    // A new item is numbered above those read.
    EXPECT_EQ(read.NewItemId(), 9);
}

TEST_F(RegionItemSectionTest, DamagedValuesRefuseTheFileNamingItemAndValue)
{
    ProjectDocument document;
    AddItem(document, FullItem(1));
    AddItem(document, FullItem(2));
    const wxString tree = TreeOf(document);
    // Holds the tree up to the last regionId, that of the second item. Applying WithValue to the
    // rest changes that id to 1, the first item's, while a search of the whole tree would hit the
    // first item.
    const wxString secondId = wxString(tree).Left(tree.rfind(wxT("<v n=\"regionId\"")));
    struct Case {
        const char* name;
        wxString text;
        // Counted from one in the message: damage to the first match names item 1, and the
        // repeated id names item 2.
        int position;
        const char* value;
    } cases[] = {
        {"text option out of range", WithValue(tree, "textOption", "7"), 1, "textOption"},
        {"negative width", WithValue(tree, "width", "-5"), 1, "width"},
        {"not a number", WithValue(tree, "left", "nan"), 1, "left"},
        {"huge frame", WithValue(tree, "frameHeight", "99999"), 1, "frameHeight"},
        {"colour beyond 24 bits", WithValue(tree, "backColour", "0x01000000"), 1, "backColour"},
        {"negative id", WithValue(tree, "regionId", "-1"), 1, "regionId"},
        {"missing frame width", WithValue(tree, "frameWidth", std::nullopt), 1, "frameWidth"},
        {"id used twice", secondId + WithValue(tree.Mid(secondId.length()), "regionId", "1"), 2, "regionId"},
    };
    for (const Case& damage : cases) {
        ProjectDocument reopened;
        wxString error;
        EXPECT_EQ(Load(damage.text, reopened, &error), E_FAIL) << damage.name;
        EXPECT_EQ(error, FormatResourceString(IDS_PROJECT_BAD_REGION_ITEM, damage.position, wxString(damage.value)))
            << damage.name;
        // A refused file leaves no items behind, not even a good first item read before the
        // damaged second one.
        EXPECT_EQ(reopened.GetModel()->GetRegionItems().GetItemCount(), 0) << damage.name;
    }
}

} // namespace
