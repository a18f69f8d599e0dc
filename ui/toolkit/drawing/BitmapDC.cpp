/*
 * Both constructors leave a bitmap selected for drawing; the destructor deselects it before the
 * owned bitmap is destroyed.
 */
#include "ui/toolkit/drawing/BitmapDC.h"

BitmapDC::BitmapDC(wxDC& dc, int width, int height) : wxMemoryDC(&dc)
{
    m_ownBitmap.CreateWithDIPSize(wxSize(width, height), 1.0, dc.GetDepth() > 0 ? dc.GetDepth() : -1);
    SelectObject(m_ownBitmap);
}

BitmapDC::BitmapDC(wxDC& dc, wxBitmap& bitmap) : wxMemoryDC(&dc)
{
    SelectObject(bitmap);
}

BitmapDC::~BitmapDC()
{
    SelectObject(wxNullBitmap);
}
