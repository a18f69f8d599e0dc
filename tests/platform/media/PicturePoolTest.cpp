// A picture's buffer comes back to its pool once every reference to the picture is
// gone and serves the next picture of that shape; a picture still referenced keeps
// its own, and a picture of another shape gets a buffer of its size. Every plane is
// writable to its last row.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/media/probe/PicturePool.h"

namespace {

void FillEveryPlane(AVFrame& picture)
{
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 ? picture.height : (picture.height + 1) / 2;
        const int bytes = plane == 0 ? picture.width : (picture.width + 1) / 2;
        for (int y = 0; y < rows; ++y)
            std::memset(picture.data[plane] + static_cast<ptrdiff_t>(y) * picture.linesize[plane], 0x80, bytes);
    }
}

TEST(PicturePool, ABufferServesAgainOnceItsLastReferenceGoes)
{
    PicturePool pool;
    AvFramePtr first = MakeAvFrame(), second = MakeAvFrame();
    ASSERT_EQ(pool.Get(AV_PIX_FMT_YUV420P, 1918, 1080, *first), S_OK);
    EXPECT_EQ(first->width, 1918);
    EXPECT_TRUE(av_frame_is_writable(first.get()));
    FillEveryPlane(*first);
    const uint8_t* firstPixels = first->data[0];

    AvFramePtr shared = MakeAvFrame();
    ASSERT_GE(av_frame_ref(shared.get(), first.get()), 0);
    av_frame_unref(first.get());
    ASSERT_EQ(pool.Get(AV_PIX_FMT_YUV420P, 1918, 1080, *second), S_OK);
    EXPECT_NE(second->data[0], firstPixels) << "still referenced elsewhere";

    av_frame_unref(shared.get());
    AvFramePtr third = MakeAvFrame();
    ASSERT_EQ(pool.Get(AV_PIX_FMT_YUV420P, 1918, 1080, *third), S_OK);
    EXPECT_EQ(third->data[0], firstPixels) << "back from the pool";

    AvFramePtr small = MakeAvFrame();
    ASSERT_EQ(pool.Get(AV_PIX_FMT_YUV422P, 64, 48, *small), S_OK);
    EXPECT_EQ(small->format, AV_PIX_FMT_YUV422P);
    FillEveryPlane(*small);
    EXPECT_EQ(pool.Get(AV_PIX_FMT_YUV420P, 0, 48, *small), E_INVALIDARG);
}

} // namespace
