/*
 * Lets track-pane tests run on plain objects: a TimeScale turns times into pixels, the pane calls
 * back into a listener, and drawing goes to a painter that stores coordinates instead of touching
 * a screen. PaneFixture joins the pane, scale and listener and adds elements by seconds, while a
 * test that checks drawing makes its own painter. Nothing gathered is cleared here, so a second
 * action on the same objects adds to the results of the first.
 */
#pragma once
// A track pane without a window on a 1000 x 40 client at 100 pixels per second, and
// a listener that records what the pane tells it.
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "tests/model/ModelFixtures.h"
#include "ui/timeline/core/tracks/ThumbnailPicture.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/tracks/TrackPaneBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// firstLocked and thumbnailWidth are answers a test sets before the pane asks; the other fields
// hold what was reported. Begun and ended edits are counted apart, so an edit left open shows as
// unequal counts.
class RecordingListener : public TrackListener {
public:
    void OnContentEndChanged(TrackPaneBase*, int64_t end) override { contentEnds.push_back(end); }
    void OnElementDropped(TrackPaneBase*, TrackElement*) override { ++drops; }
    bool IsFirstClipCategoryLocked(const TrackElement&) override { return firstLocked; }
    void BeginEdit(const wxString&) override { ++editsBegun; }
    void EndEdit() override { ++editsEnded; }
    // Integer division rounds the 4:3 height down: a width of 50 gives 37. The default width of 0
    // gives a 0 x 0 picture.
    void GetThumbnailSize(int* width, int* height) override
    {
        *width = thumbnailWidth;
        *height = thumbnailWidth * 3 / 4;
    }

    std::vector<int64_t> contentEnds;
    int drops = 0;
    int editsBegun = 0;
    int editsEnded = 0;
    bool firstLocked = false;
    int thumbnailWidth = 0;
};

// Keeps where fills, lines, texts, pictures and dotted frames were drawn; every character
// is 8 pixels wide.
class RecordingPainter : public ElementPainter {
public:
    void FillRect(const TrackRect& rect, TrackColour colour) override { fills.push_back({rect, colour}); }
    void FrameRect(const TrackRect&, int, TrackColour) override {}
    void Line(TrackPoint from, TrackPoint to, TrackColour) override { lines.push_back({from, to}); }
    // Drops to.x, so only vertical lines are kept faithfully; a slanted one would look like a
    // column at from.x.
    void DottedLine(TrackPoint from, TrackPoint to, TrackColour colour) override
    {
        dottedLines.push_back({from.x, from.y, to.y, colour});
    }
    void Polygon(const TrackPoint*, int, TrackColour) override {}
    void Ellipse(const TrackRect&, TrackColour) override {}
    void InvertRect(const TrackRect&) override {}
    void HatchRect(const TrackRect&, TrackColour, int) override {}
    void Text(TrackPoint at, const wxString& text, TrackColour) override
    {
        textXs.push_back(at.x);
        texts.push_back(text);
    }
    // The height is 10 even for an empty text; three characters measure 24 x 10.
    TrackPoint TextExtent(const wxString& text) override { return {8 * static_cast<int>(text.length()), 10}; }
    void DottedRect(const TrackRect& rect) override { dotted.push_back(rect); }
    void DrawPicture(const ThumbnailPicture&, const TrackRect& rect) override { pictures.push_back(rect); }
    void PushClip(const TrackRect&) override {}
    void PopClip() override {}

    std::vector<std::pair<TrackPoint, TrackPoint>> lines;
    std::vector<std::pair<TrackRect, TrackColour>> fills;
    std::vector<int> textXs;
    std::vector<wxString> texts;
    std::vector<TrackRect> pictures;
    std::vector<TrackRect> dotted;
    struct DottedColumn {
        int x;
        int top;
        int bottom;
        TrackColour colour;
        bool operator==(const DottedColumn&) const = default;
    };
    std::vector<DottedColumn> dottedLines; // drawn top to bottom
};

// A picture of a given size with nothing in it.
class SizedPicture : public ThumbnailPicture {
public:
    SizedPicture(int width, int height) : m_width(width), m_height(height) {}
    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }

private:
    int m_width;
    int m_height;
};

class PaneFixture : public ::testing::Test {
protected:
    PaneFixture()
    {
        // This is a global that other tests set too, so it is set again for each test instead of
        // relying on their order.
        g_currentFrameRate = 30.0;
        m_scale.SetWidth(1000);
        m_pane.SetPaneSize(1000, 40);
    }

    TrackElement* Add(double startSeconds, double endSeconds, int flags = kClipElementFlags)
    {
        auto element = std::make_unique<TrackElement>(&m_pane, &m_scale, flags);
        // Taken before the move empties the unique_ptr. The pane owns the element afterwards, so
        // the returned pointer lasts only as long as the pane keeps it.
        TrackElement* added = element.get();
        m_pane.AddElement(std::move(element), Seconds(startSeconds), Seconds(endSeconds));
        return added;
    }

    // The cast cuts towards zero, so a product just below a whole unit loses that unit; expected
    // values should come from this function too.
    static int64_t Seconds(double seconds) { return static_cast<int64_t>(seconds * Sec); }

    RecordingListener m_listener;
    TimeScale m_scale;
    // Declared last because it takes the addresses of the listener and the scale: members are
    // destroyed in reverse order, so both outlive the pane.
    TrackPaneBase m_pane{&m_listener, &m_scale, 0};
};
