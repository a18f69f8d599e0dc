/*
 * Writes small asset descriptors and PNG pictures into a temporary assets folder, loads the folder
 * and checks the names, title ids and pictures that come back. The fixture prepares the folder and
 * one 16 x 12 red picture, and each test adds descriptors that refer to pictures by path. A last
 * test loads the descriptors of the source tree instead and needs none of that setup.
 */
#include "document/assets/AssetDescriptor.h"

#include <gtest/gtest.h>

#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "tests/document/OutputTestEnvironment.h"
#include "tests/support/SourceTree.h"

namespace {

class AssetDescriptorTest : public OutputTestEnvironment {
protected:
    void SetUp() override
    {
        OutputTestEnvironment::SetUp();
        // Ends with a slash because file and folder names are appended to it directly.
        m_folder = Text(ShippedData() / "assets") + "/";
        std::filesystem::create_directories(ShippedData() / "assets");
        WritePicture("thumb.png", PictureImage::Filled(16, 12, 0xFF0000));
    }

    void WritePicture(const char* name, const PictureImage& picture)
    {
        const std::vector<uint8_t> bytes = picture.ToPngBytes();
        // Built from the byte range, so zero bytes inside the PNG do not cut the content short.
        WriteFile(ShippedData() / "assets" / name, std::string(bytes.begin(), bytes.end()));
    }

    static void AddPicture(MarkupDocument& document, const char* element, const char* path, int width, int height)
    {
        document.BeginElement(element);
        document.WriteText("Path", path);
        document.WriteValue("Width", MarkupValueType::Int32, width);
        document.WriteValue("Height", MarkupValueType::Int32, height);
        document.EndElement(element);
    }

    // The first picture asks for 16 x 12, the size of thumb.png, and the second for 32 x 24, so
    // the same file is used once as it is and once enlarged. A failed write ends only this helper,
    // not the calling test.
    void WriteDescriptor(const char* file, const char* name, int titleNumber, const char* firstPath,
                         const char* secondPath)
    {
        MarkupDocument document;
        document.BeginElement("Asset");
        document.WriteText("Name", name);
        document.WriteValue("TitleNumber", MarkupValueType::Int32, titleNumber);
        AddPicture(document, "FirstPicture", firstPath, 16, 12);
        AddPicture(document, "SecondPicture", secondPath, 32, 24);
        document.WriteText("Text", wxString(name) + " text");
        document.EndElement("Asset");
        ASSERT_TRUE(WriteFileText(m_folder + file, document.Text()));
    }

    wxString m_folder;
};

TEST_F(AssetDescriptorTest, DescriptorsWithTheirPicturesAndTitles)
{
    // Written before a.fwasset but expected after it: the list follows the file names, not the
    // order of writing.
    WriteDescriptor("b.fwasset", "Second", 3, "thumb.png", "thumb.png");
    WriteDescriptor("a.fwasset", "First", 0, "thumb.png", "missing.png");
    WriteFile(ShippedData() / "assets" / "notes.txt", "not an asset");

    const AssetDescriptorList list = LoadAssetDescriptors(m_folder);
    ASSERT_EQ(list.size(), 2u);
    const AssetDescriptor& first = *list[0];
    EXPECT_EQ(first.GetName(), "First");
    EXPECT_EQ(first.GetText(), "First text");
    // The id is 2228 plus the stored number: 0 gives 2228 here, and 3 gives 2231 below.
    EXPECT_EQ(first.GetTitleStringId(), 2228);
    ASSERT_TRUE(first.GetFirstPicture()->Image().has_value());
    EXPECT_EQ(first.GetFirstPicture()->Image()->Width(), 16); // already the size asked for
    // A missing picture file leaves the descriptor in the list, with a picture object that holds
    // no image.
    EXPECT_FALSE(first.GetSecondPicture()->Image().has_value());

    const AssetDescriptor& second = *list[1];
    EXPECT_EQ(second.GetTitleStringId(), 2231);
    ASSERT_TRUE(second.GetSecondPicture()->Image().has_value());
    EXPECT_EQ(second.GetSecondPicture()->Image()->Width(), 32); // scaled
    EXPECT_EQ(second.GetSecondPicture()->Image()->Height(), 24);
    // The mask drops the top byte, so only the colour is compared. The source is a single colour,
    // which scaling keeps.
    EXPECT_EQ(second.GetSecondPicture()->Image()->PixelAt(5, 5) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(AssetDescriptorTest, PicturesOutsideTheFolderAndEmptyDocuments)
{
    const auto outside = PictureImage::Filled(16, 12, 0x00FF00).ToPngBytes();
    WriteFile(ShippedData() / "outside.png", std::string(outside.begin(), outside.end()));
    // One path climbs out of the folder and the other is absolute. Both lead to an existing PNG,
    // so a missing file cannot be why no image is loaded.
    WriteDescriptor("escape.fwasset", "Escape", 1, "../outside.png", (ShippedData() / "outside.png").c_str());
    WriteFile(ShippedData() / "assets" / "empty.fwasset", "");

    const AssetDescriptorList list = LoadAssetDescriptors(m_folder);
    ASSERT_EQ(list.size(), 2u);
    // "empty" sorts before "escape", so the empty document comes first. Without a stored number it
    // gets the same title id as number 0.
    EXPECT_EQ(list[0]->GetName(), ""); // empty.fwasset: nothing found, still an entry
    EXPECT_EQ(list[0]->GetTitleStringId(), 2228);
    EXPECT_FALSE(list[1]->GetFirstPicture()->Image().has_value());
    EXPECT_FALSE(list[1]->GetSecondPicture()->Image().has_value());
    EXPECT_TRUE(LoadAssetDescriptors(m_folder + "missing/").empty());
}

} // namespace

namespace {

TEST(ShippedAssets, EveryShippedDescriptorHasBothPictures)
{
    const std::filesystem::path data = SourceDataFolder() / "assets";
    const AssetDescriptorList list = LoadAssetDescriptors(wxString::FromUTF8(data.string()));
    // Stops here on an empty list, since the loop below would otherwise pass without checking
    // anything.
    ASSERT_FALSE(list.empty());
    for (const auto& descriptor : list) {
        EXPECT_FALSE(descriptor->GetName().empty());
        EXPECT_TRUE(descriptor->GetFirstPicture()->Image().has_value()) << descriptor->GetName();
        EXPECT_TRUE(descriptor->GetSecondPicture()->Image().has_value()) << descriptor->GetName();
    }
}

} // namespace
