// An item's sound drawn as levels per pixel column: nothing is decoded on the drawing
// thread (the columns wait for the level worker), and once the worker has decoded the
// file the columns follow the sound, from the item's in-point on.
#include "MediaTestFiles.h"
#include "ModelFixtures.h"
#include "RendererFixture.h"

#include "model/timeline/ItemHandle.h"
#include "model/media/LevelDecodeWorker.h"
#include "model/media/MediaSourceCache.h"
#include "model/items/StreamType.h"
#include "platform/thread/QueueDispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

namespace {

constexpr int FullScale = 32767;

class RecordingCanvas : public FrameCanvas {
public:
    void LevelColumn(int x, int level) override { columns[x] = level; }
    std::map<int, int> columns;
};

// A second of silence, then a second of a loud tone.
std::filesystem::path SilenceThenTone(const TempDir& folder)
{
    testmedia::ClipSpec spec;
    spec.frameCount = 0;
    spec.audioRate = 22050;
    spec.audioSeconds = 2.0;
    spec.toneFrom = 1.0;
    spec.toneAmplitude = 0.8;
    const std::filesystem::path path = folder / "silence-then-tone.wav";
    const std::string error = testmedia::WriteClip(path, spec);
    if (!error.empty())
        throw std::runtime_error(error);
    return path;
}

class ItemSoundLevels : public ::testing::Test {
protected:
    ItemSoundLevels() { SetUiDispatcher(&m_ui); }
    ~ItemSoundLevels() override { SetUiDispatcher(nullptr); }

    // An item of the main sound that plays the file from 0 for two seconds.
    ItemHandle SoundItem()
    {
        const int id = AddItem(*m_world.model, StreamMainAudio, 0, 2 * Sec);
        TimelineItem& item = ItemOf(*m_world.model, id);
        item.path = PathText(m_file);
        item.hasAudio = true;
        item.mediaDuration = 2 * Sec;
        EXPECT_EQ(m_world.model->EnsureItemMedia(id, 0), S_OK);
        return ItemHandle(m_world.model.get(), id, -1);
    }

    QueueDispatcher m_ui;
    TempDir m_folder;
    std::filesystem::path m_file = SilenceThenTone(m_folder);
    ModelWithRenderer m_world;
};

} // namespace

TEST_F(ItemSoundLevels, ColumnsWaitForTheWorkerThenFollowTheSoundFromTheInPoint)
{
    const ItemHandle item = SoundItem();
    // 20 columns of a tenth of a second each.
    const FrameSpan span{0, 0, 40, 0, Sec / 10, 2 * Sec};
    RecordingCanvas before;
    EXPECT_EQ(item.DrawFrames(before, span), FramesDrawn::LevelsPending);
    EXPECT_TRUE(before.columns.empty());
    EXPECT_EQ(g_mediaSourceCache.FindLevels(PathText(m_file)), nullptr) << "drawing decoded nothing";

    std::vector<int> done;
    LevelDecodeWorker worker([&](int id) { done.push_back(id); });
    ASSERT_TRUE(worker.Request(item.GetId(), item.GetLevelSourcePaths()));
    for (int wait = 0; wait < 100 && done.empty(); ++wait)
        m_ui.DrainFor(std::chrono::milliseconds(100));
    ASSERT_EQ(done, std::vector<int>{item.GetId()});

    struct Case {
        int64_t outerStart;
        int firstLoudColumn; // columns before it are silent
    };
    for (const Case& c : {Case{0, 10}, Case{Sec / 2, 5}}) {
        RecordingCanvas canvas;
        FrameSpan shifted = span;
        shifted.outerStart = c.outerStart;
        ASSERT_EQ(item.DrawFrames(canvas, shifted), FramesDrawn::Drawn);
        ASSERT_EQ(canvas.columns.size(), 20u) << "no column past the item's duration";
        for (const auto& [x, level] : canvas.columns) {
            if (x < c.firstLoudColumn - 1) {
                EXPECT_LT(level, FullScale / 50) << "column " << x << " at in-point " << c.outerStart;
            } else if (x > c.firstLoudColumn && c.outerStart + (x + 1) * Sec / 10 <= 2 * Sec) {
                EXPECT_GT(level, FullScale * 7 / 10) << "column " << x << " at in-point " << c.outerStart;
            }
        }
    }
}

TEST_F(ItemSoundLevels, TheWorkerTakesAnItemOnceAndPostsNothingOnceItIsGone)
{
    const ItemHandle item = SoundItem();
    int delivered = 0;
    {
        LevelDecodeWorker worker([&](int) { ++delivered; });
        EXPECT_FALSE(worker.Request(item.GetId(), {})) << "nothing to decode";
        EXPECT_TRUE(worker.Request(item.GetId(), item.GetLevelSourcePaths()));
        EXPECT_FALSE(worker.Request(item.GetId(), item.GetLevelSourcePaths())) << "already waiting";
        worker.Stop();
        EXPECT_FALSE(worker.Request(item.GetId() + 1, item.GetLevelSourcePaths())) << "stopped";
    }
    m_ui.DrainFor(std::chrono::milliseconds(50));
    EXPECT_EQ(delivered, 0);
}
