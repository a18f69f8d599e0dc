#pragma once
// One row of the track header panel: the caption of a track, drawn as a toggle
// button of the track's group, and on the two linkable video rows a link icon that
// unlinks the pair's audio. The row flips its own latch on a press and leaves what
// that means for the group to its listener, the panel.
#include "ui/timeline/core/elements/ElementPainter.h"

class TrackHeaderRow;
class TrackPaneBase;

// The panel's side of a row's clicks.
class HeaderRowListener {
public:
    virtual ~HeaderRowListener() = default;
    // Whether the row's group may take the latch value; true lets it.
    virtual bool MayLatch(TrackHeaderRow& row, bool value) = 0;
    virtual void OnRowPressed(TrackHeaderRow& row) = 0;
    virtual void OnRowReleased(TrackHeaderRow& row) = 0;
    virtual void OnLinkClicked(TrackHeaderRow& row) = 0;
    virtual void RedrawRow(TrackHeaderRow& row) = 0;
};

// Colours a row draws with; the window fills them from the theme.
struct HeaderPalette {
    TrackColour normal = 0xDDE6F3;      // a shade of the highlight colour
    TrackColour latched = 0xB0B0B0;     // a shade of the shadow colour
    TrackColour text = 0x000000;
    TrackColour greyText = 0x808080;
    TrackColour highlight = 0x3399FF;
    TrackColour separator = 0x9DB7DD;
    TrackColour light = 0xFFFFFF;
    TrackColour shadow = 0x606060;
};

class TrackHeaderRow {
public:
    // Rows end at the panel's width; text starts here.
    static constexpr int kTextLeft = 35;
    // The button box and, beside it, the link icon's zone.
    static constexpr int kButtonHitWidth = 14;
    static constexpr int kButtonWidth = 16;
    static constexpr int kLinkZoneLeft = 16;
    static constexpr int kLinkZoneRight = 26;
    static constexpr int kConnectorX = 24;

    // captionId 0 leaves the row without caption; a caption "text\ntip" gives both.
    TrackHeaderRow(HeaderRowListener* listener, TrackPaneBase* track, int captionId);

    TrackPaneBase* GetTrack() const { return m_track; }
    void SetCaption(int captionId);
    void ClearCaption() { SetCaption(0); }
    int GetCaptionId() const { return m_captionId; }
    const wxString& GetCaption() const { return m_caption; }
    const wxString& GetTooltip() const { return m_tooltip; }
    // The main or the second video row, which carry the link icon.
    bool IsLinkableVideoRow() const;

    void SetLatched(bool value);
    bool IsLatched() const { return m_latched; }
    void SetPressed(bool value) { m_pressed = value; }
    bool IsPressed() const { return m_pressed; }
    bool IsLatchedOrPressed() const { return m_latched || m_pressed; }
    void SetStyle(bool bold, bool framed, bool linkShown);
    bool IsBold() const { return m_bold; }
    void SetDrawBitmap(bool draw) { m_drawBitmap = draw; }
    void SetLinkShown(bool shown) { m_linkShown = shown; }
    bool IsLinkShown() const { return m_linkShown; }
    bool IsLinkZoneHot() const { return m_linkZoneHot; }
    void SetNeighbours(bool above, bool below);

    // The place the panel gave the row for this paint or hit test.
    void SetRect(const TrackRect& rect) { m_rect = rect; }
    const TrackRect& GetRect() const { return m_rect; }
    const TrackRect& GetTextRect() const { return m_textRect; }

    // Whether the point lies on the button box or, where shown, the link icon; keeps
    // whether it lies on the icon.
    bool HitTest(TrackPoint point);
    void OnPointerDown();
    void OnPointerUp(bool stillOverRow);
    void Paint(ElementPainter& painter, const HeaderPalette& palette);

private:
    void PaintButtonBox(ElementPainter& painter, const HeaderPalette& palette);
    void PaintLinkIcon(ElementPainter& painter, const HeaderPalette& palette, int middle);

    HeaderRowListener* m_listener;
    TrackPaneBase* m_track;
    int m_captionId = 0;
    wxString m_caption;
    wxString m_tooltip;
    bool m_hasRowAbove = false;
    bool m_hasRowBelow = false;
    bool m_pressed = false;
    bool m_latched = false;
    bool m_bold = false;
    bool m_framed = true;
    bool m_drawBitmap = true;
    bool m_linkZoneHot = false;
    bool m_linkShown = false;
    TrackRect m_rect;
    TrackRect m_textRect;
};
