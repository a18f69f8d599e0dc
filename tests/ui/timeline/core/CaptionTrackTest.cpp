// The captions row: label fitting, the marks' rectangles and labels, and the
// renumbering after a caption goes.
#include "PaneFixture.h"

#include "model/overlays/CaptionRecord.h"
#include "tests/model/RendererFixture.h"
#include "ui/timeline/core/tracks/CaptionTrack.h"
#include "ui/timeline/core/elements/EntryElements.h"

namespace {

TEST(CaptionLabelTest, TheFirstLineIsShortenedToItsRoom)
{
    // A fixed 8 pixels per character makes the cases countable by hand, without any real font.
    const auto width = [](const wxString& text) { return 8 * static_cast<int>(text.length()); };
    struct Case {
        const char* text;
        int room;
        const char* label;
    };
    // "Hello World Again" needs 136 pixels but has 80. The ellipsis takes 24, the remaining 56
    // hold 7 characters, and the label becomes "Hello W...". In 30 pixels the ellipsis leaves 6,
    // too few for one character, so nothing is shown. A dropped second line also earns an
    // ellipsis, even where the first line fits.
    const Case cases[] = {
        {"Hello", 100, "Hello"},
        {"a\tb", 100, "a b"},
        {"Hello\nWorld", 100, "Hello..."},
        {"Hello\r\nWorld", 100, "Hello..."},
        {"\nWorld", 100, ""}, // an empty first line shows nothing
        {"Hello World Again", 80, "Hello W..."},
        {"Hello", 30, ""}, // three characters would fit, none after room for the ellipsis
        {"Hello", 7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CaptionTrack::FitLabel(wxString::FromUTF8(c.text), c.room, width), wxString::FromUTF8(c.label));
    }
}

// The row holds pointers to the listener and the scale, and the caption track refers to the row,
// so they are declared in that order.
class CaptionTrackTest : public ::testing::Test {
protected:
    CaptionTrackTest()
    {
        m_scale.SetWidth(1000);
        m_scale.SetEndTime(60 * Sec);
        m_row.SetPaneSize(1000, 30);
        m_row.SetTrack(TrackHandle(&m_model, 11));
        for (const auto& [time, text] : {std::pair{2 * Sec, "First"}, std::pair{10 * Sec, "Second\nline"}}) {
            CaptionRecord caption;
            caption.time = time;
            caption.text = text;
            m_model.AddCaption(caption);
        }
        // Elements are built from the captions in the model, so this has to follow the loop that
        // adds them.
        m_captions.RebuildCaptionElements();
    }

    ModelWithRenderer m_world;
    TimelineModel& m_model = *m_world.model;
    RecordingListener m_listener;
    TimeScale m_scale;
    TrackRow m_row{&m_listener, &m_scale};
    CaptionTrack m_captions{m_row};
};

TEST_F(CaptionTrackTest, MarksAndLabelsStandAtTheirCaptions)
{
    ASSERT_EQ(m_row.GetElementCount(), 2);
    const int x = m_scale.TimeToX(10 * Sec);
    // A mark reaches 10 pixels to either side of its time and fills the pane's height of 30.
    EXPECT_EQ(m_captions.GetCaptionRect(1), (TrackRect{x - 10, 0, x + 10, 30}));
    // With two captions the valid indexes are 0 and 1, so 2 yields an empty rectangle.
    EXPECT_TRUE(m_captions.GetCaptionRect(2).IsEmpty());

    RecordingPainter painter;
    m_captions.DrawLabels(painter);
    // Measured from the mark's left edge, 10 pixels left of its time, this puts the text 6 pixels
    // right of that time.
    const int indent = 10 + 6;
    EXPECT_EQ(painter.textXs, (std::vector<int>{m_scale.TimeToX(2 * Sec) - 10 + indent, x - 10 + indent}));
}

TEST_F(CaptionTrackTest, RemovingACaptionRenumbersTheOthers)
{
    EXPECT_TRUE(m_captions.RemoveElement(m_row.GetElementAt(0)));
    ASSERT_EQ(m_row.GetElementCount(), 1);
    const auto* left = static_cast<const CaptionElement*>(m_row.GetElementAt(0));
    // The remaining caption had index 1 and must move down to 0, or its mark would point past the
    // end of the model's list.
    EXPECT_EQ(left->GetEntryId(), 0);
    EXPECT_EQ(left->GetStart(), 10 * Sec);
    EXPECT_EQ(m_model.GetCaptionCount(), 1);

    // The range from 5 to 20 s covers the caption at 10 s, and both the mark and the model's
    // record have to go.
    m_captions.RemoveTimeRange(5 * Sec, 20 * Sec, false);
    EXPECT_EQ(m_row.GetElementCount(), 0);
    EXPECT_EQ(m_model.GetCaptionCount(), 0);
}

TEST_F(CaptionTrackTest, AnInsertedStretchMovesTheLaterCaptionMarks)
{
    // Three seconds are inserted at 5 s: the caption at 2 s stays, and the one at 10 s moves to 13
    // s in the row and in the model alike.
    EXPECT_TRUE(m_captions.InsertTimeSpan(5 * Sec, 3 * Sec));
    ASSERT_EQ(m_row.GetElementCount(), 2);
    EXPECT_EQ(m_row.GetElementAt(0)->GetStart(), 2 * Sec);
    EXPECT_EQ(m_row.GetElementAt(1)->GetStart(), 13 * Sec);
    EXPECT_EQ(m_model.GetCaptionTime(1), 13 * Sec);
}

} // namespace
