// A callout in a user's picture style with formatted text, saved in a project, opened
// and produced to MP4: the produced frames show the style's picture over the object's
// rectangle and the bold red words inside it, and nothing of either outside it.
#include <gtest/gtest.h>

#include <cstdio>

#include "document/project/ProjectDocument.h"
#include "document/settings/ProductionSettings.h"
#include "document/richtext/RichTextToRtf.h"
#include "document/assets/StyleFiles.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "production/session/CommandLineProduction.h"
#include "production/sample/GeneratedProject.h"
#include "production/session/ProductionRenderers.h"
#include "model/timeline/RendererSurface.h"
#include "tests/support/ScopedDataHome.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/support/media/TestClip.h"

namespace {

namespace fs = std::filesystem;
// Times here count 100-nanosecond units, so ten million of them make a second.
constexpr int64_t kOneSecond = 10'000'000;
// Serves as both the frame rate and the frame count, so the clip lasts exactly one second and
// matches kOneSecond.
constexpr int kCalloutFrames = 30;

wxString PathOf(const fs::path& path) { return wxString::FromUTF8(path.string()); }

struct Yuv {
    int y, u, v;
};

// Reads 8-bit planar 4:2:0: one U and one V sample serve each 2x2 block of pixels, so (46, 46)
// takes its chroma from (23, 23). Rows are stepped by linesize, which may exceed the width because
// of padding. Coordinates are not checked against the frame.
Yuv PixelAt(const AVFrame& frame, int x, int y)
{
    return {frame.data[0][y * frame.linesize[0] + x], frame.data[1][(y / 2) * frame.linesize[1] + x / 2],
            frame.data[2][(y / 2) * frame.linesize[2] + x / 2]};
}

// The style's 0xE0 blue comes to about Y 38, U 226, V 112 in limited-range BT.601, which leaves
// room for coding loss.
bool IsBlue(Yuv p) { return p.u > 200 && p.v < 140 && p.y < 70; }
bool IsRed(Yuv p) { return p.v > 200 && p.u < 120; }
// Neutral chroma alone would also accept white; the luma limit keeps to the clip's dark 0x30 grey,
// about Y 57.
bool IsGrey(Yuv p) { return std::abs(p.u - 128) < 10 && std::abs(p.v - 128) < 10 && p.y < 70; }

} // namespace

TEST(ProducedCalloutTest, TheCalloutsPictureAndBoldRedWordsAreWhereTheObjectIs)
{
    if (!testmedia::HasH264Encoder())
        GTEST_SKIP() << "no H.264 encoder";
    TempDir dir;
    // Must come before the first use of UserStyleFolder, so that the style is written under the
    // temporary folder. Declared after dir, it is destroyed before it.
    const ScopedDataHome dataHome(dir / "data");

    testmedia::ClipSpec spec;
    spec.width = 320;
    spec.height = 240;
    spec.rateNumerator = kCalloutFrames;
    spec.frameCount = kCalloutFrames;
    spec.codec = testmedia::Codec::H264;
    spec.pattern = testmedia::Pattern::Solid;
    spec.colour = 0xFF303030;
    ASSERT_EQ(testmedia::WriteClip(dir / "clip.mp4", spec), "");

    // The user's style: a plain blue picture, its definition beside it.
    ASSERT_TRUE(CreateFolderPath(UserStyleFolder()));
    const wxString picture = UserStyleFolder() + "panel.png";
    ASSERT_EQ(testmedia::WritePicture(picture.utf8_string(), 64, 64, 0xFF0000E0), "");
    OverlayObjectRecord style;
    // The picture's path is the style's key; the callout below carries the same path and loads its
    // record by it.
    style.key = picture;
    style.displayName = "Panel";
    ASSERT_TRUE(WriteStyle(StyleDefinitionPath(picture), wxString(), style));

    GeneratedProject generated;
    generated.frameRate = kCalloutFrames;
    generated.sizeConfirmed = true;
    generated.clips.push_back({StreamMainVideo, 0, kOneSecond, PathOf(dir / "clip.mp4"), 320, 240, false, {}});
    wxString error;
    ASSERT_TRUE(WriteGeneratedProject(generated, PathOf(dir / "plain.fwp"), &error)) << error;

    {
        RendererOutputSettings rendererSettings;
        InstallProductionRendererFactory(&rendererSettings);
        // Clears the factory even when an ASSERT returns early. Locals die in reverse order: the
        // document first, then the factory registration, and last the settings the factory was
        // given a pointer to.
        struct FactoryReset {
            ~FactoryReset() { SetRendererFactory(nullptr); }
        } factoryReset;
        ProjectDocument document;
        ProductionSettings settings;
        ProjectLoadOptions options;
        options.fullLoad = true;
        options.queueReflow = false;
        options.projectPath = PathOf(dir / "plain.fwp");
        ASSERT_TRUE(document.OpenFile(PathOf(dir / "plain.fwp"), &settings, options));
        TimelineModel& model = *document.GetModel();
        const int clip = model.FindItemAtTime(StreamMainVideo, kOneSecond / 2);
        ASSERT_GE(clip, 0);
        auto callout = std::make_unique<OverlayObjectA>(&model, clip);
        callout->key = picture;
        OverlayObjectRecord read;
        // Read back from disk instead of reusing the record above, so the written definition is
        // tested too.
        ASSERT_TRUE(LoadStyleRecord(read, picture));
        callout->ApplyStyleRecord(read);
        // Timing and placement are set after the style is applied, so nothing in the record can
        // replace them.
        callout->SetStart(0);
        callout->SetEnd(kOneSecond);
        callout->leadIn = 0;
        callout->tailLength = 0;
        // Left, top, width and height: the rectangle spans 40 to 280 across and 40 to 200 down.
        callout->placement = RectF{40, 40, 240, 160};
        RichTextFormat bold;
        bold.bold = true;
        bold.autoColour = false;
        bold.colour = 0xFF0000;
        // A point is 20 twips, so this is 48-point text.
        bold.sizeTwips = 48 * 20;
        RichText text = RichText::FromPlainText("XX", bold, ParagraphAlign::Centre);
        callout->richText = RichTextToRtf(text);
        // Ownership passes to the model here; callout is empty afterwards.
        ASSERT_NE(model.AddOverlayObjectWithItem(std::move(callout)), nullptr);
        ASSERT_TRUE(document.SaveToFile(PathOf(dir / "callout.fwp"), true, nullptr, true, false));
    }

    ProduceRequest request{PathOf(dir / "callout.fwp"), PathOf(dir / "callout.mp4"), "Full quality", std::nullopt};
    std::FILE* terminal = std::tmpfile();
    const int result = CommandLineProduction(request, terminal).Run();
    std::fclose(terminal);
    ASSERT_EQ(result, CommandLineProduction::kExitSuccess);

    const testmedia::DecodedPictures produced = testmedia::DecodePictures(dir / "callout.mp4");
    ASSERT_GE(produced.frames.size(), static_cast<size_t>(kCalloutFrames / 2));
    const AVFrame& frame = *produced.frames[kCalloutFrames / 2];
    ASSERT_EQ(frame.width, 320);
    // The picture fills the object's rectangle; the clip shows around it.
    for (auto [x, y] : {std::pair{46, 46}, {272, 46}, {46, 192}, {272, 192}})
        EXPECT_TRUE(IsBlue(PixelAt(frame, x, y))) << x << "," << y;
    for (auto [x, y] : {std::pair{20, 20}, {300, 20}, {20, 220}, {300, 220}, {160, 30}})
        EXPECT_TRUE(IsGrey(PixelAt(frame, x, y))) << x << "," << y;
    // The red words lie inside the rectangle, centred across it.
    int red = 0, redOutside = 0;
    long sumX = 0;
    // Steps of two visit each chroma sample once, so red counts 2x2 blocks, not pixels.
    for (int y = 0; y < frame.height; y += 2)
        for (int x = 0; x < frame.width; x += 2) {
            if (!IsRed(PixelAt(frame, x, y)))
                continue;
            const bool inside = x >= 40 && x < 280 && y >= 40 && y < 200;
            (inside ? red : redOutside)++;
            sumX += x;
        }
    // Has to stop the test on failure, since the mean below divides by red.
    ASSERT_GT(red, 40);
    EXPECT_EQ(redOutside, 0);
    // The rectangle's middle is 40 + 240 / 2 = 160.
    EXPECT_NEAR(static_cast<double>(sumX) / red, 160.0, 20.0);
}
