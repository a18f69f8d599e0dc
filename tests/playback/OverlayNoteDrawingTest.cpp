// Notes and titles in a composed frame: a note fills its own box (its colour scaled by
// its opacity) and leaves the rest of the frame alone; a title leaves its box unfilled.
#include "model/overlays/OverlayObjectG.h"
#include "model/overlays/OverlayObjectH.h"
#include "playback/compose/OverlayRenderer.h"

#include <gtest/gtest.h>

namespace {

TEST(OverlayNoteDrawing, NotesFillTheirOwnBoxAndTitlesDoNot)
{
    constexpr uint32_t kBlack = 0xFF000000;
    struct Case {
        const char* what;
        std::unique_ptr<OverlayObjectG> object;
        float opacity;
        uint32_t inside;
    };
    Case cases[] = {
        {"note", std::make_unique<OverlayObjectG>(), 1.0f, 0xFFFF0000},
        {"half-transparent note", std::make_unique<OverlayObjectG>(), 0.5f, 0xFF800000},
        {"title", std::make_unique<OverlayObjectH>(), 1.0f, kBlack},
    };
    for (Case& entry : cases) {
        OverlayObjectG& object = *entry.object;
        object.coreEnd = 10;
        object.placement = RectF{4, 4, 8, 8};
        if (dynamic_cast<OverlayObjectH*>(&object) == nullptr)
            object.fillColour = 0xFFFF0000;
        object.opacity = entry.opacity;
        std::vector<std::unique_ptr<OverlayObject>> objects;
        objects.push_back(std::move(entry.object));
        OverlayRenderer renderer;
        renderer.SetObjects(&objects);
        RgbFrame frame(16, 16);
        frame.Fill(kBlack);
        renderer.Draw(5, frame);
        const uint32_t inside = frame.Pixel(8, 8);
        for (const int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((inside >> shift) & 0xFF), static_cast<int>((entry.inside >> shift) & 0xFF), 2)
                << entry.what;
        EXPECT_EQ(frame.Pixel(1, 1), kBlack) << entry.what;
        EXPECT_EQ(frame.Pixel(14, 14), kBlack) << entry.what;
    }
}

} // namespace
