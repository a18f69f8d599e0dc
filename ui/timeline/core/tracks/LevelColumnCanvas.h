#pragma once
// Draws the sound levels the model hands over, one per pixel column, as a waveform on
// an element painter: each column a bar about the middle of the content rectangle as
// tall as its level, silence a flat line. Columns of equal height are drawn as one.
#include "model/FrameCanvas.h"
#include "ui/timeline/core/elements/ElementPainter.h"

class LevelColumnCanvas : public FrameCanvas {
public:
    LevelColumnCanvas(ElementPainter& painter, const TrackRect& content, TrackColour colour);
    ~LevelColumnCanvas() override { Flush(); }

    void LevelColumn(int x, int level) override;
    // Draws the columns still held back.
    void Flush();

private:
    ElementPainter& m_painter;
    int m_middle;
    int m_halfHeight;
    TrackColour m_colour;
    // The run of columns of one height not drawn yet: [m_runLeft, m_runRight).
    int m_runLeft = 0;
    int m_runRight = 0;
    int m_runExtent = 0;
};
