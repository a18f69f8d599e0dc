// The main sound over a transition slot: red [0, 1 s), slot [1 s, 1.5 s), blue
// [1.5 s, 2.5 s), each clip with its part of a 2 s tone. Over the slot the outgoing
// sound plays on past its out point fading out and the incoming sound starts before its
// in point fading in, each only where its file has sound there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "model/items/StreamType.h"
#include "platform/media/edit/TransitionType.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

constexpr int kRate = 44100;

struct SlotProject : RenderedModel {
    // outgoingIn, incomingIn: where in the tone file each clip's sound starts.
    SlotProject(int64_t outgoingIn, int64_t incomingIn)
    {
        model.SetFrameRate(25.0);
        for (const auto& [colour, start, reference, mediaIn] :
             {std::tuple{kRed, 0 * Sec, 0, outgoingIn}, std::tuple{kBlue, 1500 * Ms, 1, incomingIn}}) {
            TimelineItem& clip = ItemOf(model, AddItem(model, StreamMainVideo, start, start + Sec, SolidClip(colour), reference));
            clip.width = 64;
            clip.height = 48;
            clip.frameRate = 25.0;
            TimelineItem& sound = ItemOf(model, AddItem(model, StreamMainAudio, start, start + Sec, ToneFile()));
            sound.hasAudio = 1;
            sound.audioFormat = WaveFormat::Pcm16(kRate, 2);
            sound.mediaIn = mediaIn;
            sound.mediaOut = mediaIn + Sec;
        }
        ItemOf(model, AddItem(model, StreamTransition, Sec, 1500 * Ms)).transitionType =
            static_cast<int>(TransitionType::CrossFade);
    }

    // The loudest sample of 20 ms of the mix from the sample frame first on.
    int PeakFrom(int64_t first)
    {
        std::vector<int16_t> samples;
        EXPECT_EQ(renderer->RenderAudio(renderer->audioGroup, first, kRate / 50, samples), S_OK);
        int peak = 0;
        for (const int16_t sample : samples)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        return peak;
    }
};

TEST(TransitionSound, TheTwoSidesCrossOverTheSlotWhereTheirFilesHaveSound)
{
    struct Case {
        const char* what;
        int64_t outgoingIn, incomingIn;
        bool loudAtStart, loudAtEnd;
    };
    // The tone lasts 2 s: a clip from 1 s has nothing after its out point, one from 0
    // nothing before its in point.
    const Case cases[] = {
        {"both sides have sound beyond their cuts", 0, Sec, true, true},
        {"only the outgoing side", 0, 0, true, false},
        {"only the incoming side", Sec, Sec, false, true},
        {"neither side: the slot stays silent", Sec, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlotProject project(c.outgoingIn, c.incomingIn);
        ASSERT_EQ(project.renderer->Update(0), S_OK);
        ASSERT_EQ(project.renderer->GetDuration(), 2500 * Ms);
        const int full = project.PeakFrom(kRate / 2); // inside the first clip
        ASSERT_GT(full, 10000);
        const int atStart = project.PeakFrom(kRate), atEnd = project.PeakFrom(kRate * 3 / 2 - kRate / 50);
        EXPECT_EQ(atStart > full * 8 / 10, c.loudAtStart) << atStart << " of " << full;
        EXPECT_EQ(atStart < full / 10, !c.loudAtStart) << atStart << " of " << full;
        EXPECT_EQ(atEnd > full * 8 / 10, c.loudAtEnd) << atEnd << " of " << full;
        EXPECT_EQ(atEnd < full / 10, !c.loudAtEnd) << atEnd << " of " << full;
        EXPECT_NEAR(project.PeakFrom(kRate * 2), full, full / 50) << "the incoming clip's own sound is unchanged";
    }
}

} // namespace
