// A region item added to a project, saved and produced from the saved file shows in the
// produced file where it was placed: its background colour, its picture and its text.
#include <gtest/gtest.h>

#include <cstdio>

#include "document/project/ProjectDocument.h"
#include "model/overlays/RegionItemCollection.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/media/probe/MediaProbe.h"
#include "production/session/CommandLineProduction.h"
#include "production/sample/GeneratedProject.h"
#include "production/session/ProductionRenderers.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

namespace {

namespace fs = std::filesystem;
// Ten frames at 25 per second last 0.4 seconds, which is 4,000,000 of the 100 ns units used for
// the clip's end and for the frame read back at the end.
constexpr int kRate = 25;
constexpr int kFrames = 10;
constexpr uint32_t kGrey = 0xFF808080;

wxString Text(const fs::path& path) { return wxString::FromUTF8(path.string()); }

// A 320 x 240 grey clip in a project of its own.
void WriteGreyProject(const TempDir& dir, const fs::path& project)
{
    // The ASSERT macros leave a function by a plain return, so this helper has to return void; its
    // caller then goes on to its own checks.
    testmedia::ClipSpec spec;
    spec.width = 320;
    spec.height = 240;
    spec.rateNumerator = kRate;
    spec.frameCount = kFrames;
    spec.pattern = testmedia::Pattern::Solid;
    spec.colour = kGrey;
    const std::string clipError = testmedia::WriteClip(dir / "grey.mp4", spec);
    ASSERT_TRUE(clipError.empty()) << clipError;
    GeneratedProject generated;
    generated.frameRate = kRate;
    generated.sizeConfirmed = true;
    // The end is multiplied before it is divided: 10 * 10,000,000 / 25 = 4,000,000, so integer
    // division loses nothing.
    generated.clips.push_back(
        {StreamMainVideo, 0, kFrames * 10'000'000LL / kRate, Text(dir / "grey.mp4"), 320, 240, false, {}});
    wxString error;
    ASSERT_TRUE(WriteGeneratedProject(generated, Text(project), &error)) << error;
}

RegionItem Region(float left, float top)
{
    // The item's frame has the clip's size, 320 x 240, so its places can be compared with pixels
    // of the produced picture without scaling.
    RegionItem item;
    item.frameWidth = 320;
    item.frameHeight = 240;
    item.left = left;
    item.top = top;
    item.width = 96;
    item.height = 96;
    return item;
}

TEST(ProducedRegionItem, ShowsWhereItWasPlacedAfterSaveAndReopen)
{
    TempDir dir;
    const fs::path project = dir / "regions.fwp";
    WriteGreyProject(dir, project);
    {
        // The factory is given the address of these settings, which live only in this block, so it
        // is taken out again before the block ends.
        RendererOutputSettings output;
        InstallProductionRendererFactory(&output);
        ProjectDocument document;
        ASSERT_TRUE(document.OpenFile(Text(project), nullptr, {.fullLoad = true, .queueReflow = false}));
        RegionItemCollection& regions = document.GetModel()->GetRegionItems();
        auto text = std::make_unique<RegionItem>(Region(16, 32));
        text->id = regions.NewItemId();
        // Here the low byte is red, while the pixels read back hold red above green and blue; so
        // 0x0000FF is expected below as 0xFFFF0000.
        text->backColour = 0x0000FF; // red
        text->textColour = 0xFFFFFF;
        text->textOption = 0;        // at the top
        text->richText = "{\\rtf1\\ansi\\fs40 WWW}";
        ASSERT_TRUE(regions.AddItem(std::move(text)));
        auto picture = std::make_unique<RegionItem>(Region(176, 32));
        picture->id = regions.NewItemId();
        // The picture is 16 x 16 and the item 96 x 96, so blue near both edges of the item shows
        // that the picture was enlarged to fill it.
        ASSERT_EQ(testmedia::WritePicture(dir / "blue.png", 16, 16, 0xFF0000FF), "");
        picture->picturePath = Text(dir / "blue.png");
        ASSERT_TRUE(regions.AddItem(std::move(picture)));
        ASSERT_TRUE(document.SaveToFile(Text(project), true, nullptr, true, false));
        SetRendererFactory(nullptr);
    }

    ProduceRequest request{Text(project), Text(dir / "out.mp4"), {}, {}};
    // A temporary file takes the text of the run and is deleted when it is closed.
    std::FILE* terminal = std::tmpfile();
    ASSERT_EQ(CommandLineProduction(request, terminal).Run(), CommandLineProduction::kExitSuccess);
    std::fclose(terminal);

    MediaProbe probe;
    ASSERT_EQ(probe.Open(Text(dir / "out.mp4")), S_OK) << probe.ErrorText();
    RgbFrame produced;
    // The frame in the middle: 5 * 10,000,000 / 25 = 2,000,000 units, or 0.2 seconds.
    ASSERT_EQ(probe.FrameAt(kFrames / 2 * 10'000'000LL / kRate, produced), S_OK);
    ASSERT_EQ(produced.Width(), 320);
    const auto at = [&](int x, int y) { return produced.Pixel(x, y); };
    // The red item from (16, 32) to (112, 128), its white text along its top.
    EXPECT_TRUE(testmedia::ColourNear(at(64, 110), 0xFFFF0000, 40)) << std::hex << at(64, 110);
    // Counts near-white pixels in the upper half of the item, 96 x 48 = 4608 places. The limit of
    // 40 asks for text there without depending on the exact shapes of a font.
    int white = 0;
    for (int y = 32; y < 80; ++y)
        for (int x = 16; x < 112; ++x)
            white += testmedia::ColourNear(at(x, y), 0xFFFFFFFF, 60);
    EXPECT_GT(white, 40);
    // The blue picture item from (176, 32) to (272, 128).
    for (const int x : {184, 224, 264})
        EXPECT_TRUE(testmedia::ColourNear(at(x, 80), 0xFF0000FF, 40)) << std::hex << at(x, 80) << " at " << std::dec << x;
    // The clip around them.
    for (const auto& [x, y] : {std::pair{8, 80}, {144, 80}, {290, 80}, {64, 160}})
        EXPECT_TRUE(testmedia::ColourNear(at(x, y), kGrey, 24)) << std::hex << at(x, y) << " at " << std::dec << x;
}

} // namespace
