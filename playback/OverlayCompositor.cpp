/*
 * Builds one output frame in layers: background, main picture, second video, then caption, each
 * painted over the one before. Compose drives it, taking the frame size from OutputSize and
 * handing the placement found by SecondVideoPlacement to BlitScaled. A caption area outside the
 * picture adds a band below it, and CaptionBand is the one place that decides its height, so the
 * output size and the picture height agree. The setters only store state that the next Compose
 * reads.
 */
#include "playback/OverlayCompositor.h"

#include <algorithm>

#include "playback/FrameCanvas.h"

void OverlayCompositor::SetSizes(int sourceWidth, int sourceHeight, int frameWidth, int frameHeight, int mode)
{
    m_sourceWidth = sourceWidth;
    m_sourceHeight = sourceHeight;
    m_frameWidth = frameWidth;
    m_frameHeight = frameHeight;
    m_mode = mode;
}

void OverlayCompositor::SetKeyColour(int mode, uint32_t colour)
{
    // The colour loses its top byte here because BlitScaled compares just the low 24 bits of a
    // pixel with it.
    m_keyOn = mode != 0;
    m_keyColour = colour & 0x00FFFFFF;
}

void OverlayCompositor::SetCaptionLayout(int areaHeight, int lineCount, bool insidePicture)
{
    m_captionAreaHeight = std::max(areaHeight, 0);
    m_captionLineCount = lineCount;
    m_captionsInside = insidePicture;
}

void OverlayCompositor::SetCaptions(const std::vector<CaptionRecord>* captions, std::mutex* lock)
{
    // Only the pointers are kept, so the list and its mutex must outlive their use here. Without a
    // mutex the list is read unlocked.
    m_captions = captions;
    m_captionLock = lock;
}

int OverlayCompositor::CaptionBand() const
{
    return m_showCaptions && !m_captionsInside ? m_captionAreaHeight : 0;
}

void OverlayCompositor::OutputSize(const RgbFrame& main, int* width, int* height) const
{
    // Both dimensions must be set, or the main picture's own size counts for both. A 640x360 frame
    // with a band of 60 gives an output of 640x420.
    const bool sized = m_frameWidth > 0 && m_frameHeight > 0;
    *width = sized ? m_frameWidth : main.Width();
    *height = (sized ? m_frameHeight : main.Height()) + CaptionBand();
}

void OverlayCompositor::BlitScaled(const RgbFrame& src, RgbFrame& dst, const EdgeRect& target, bool keyOn,
                                   uint32_t key)
{
    if (src.Empty() || target.Width() <= 0 || target.Height() <= 0)
        return;
    // Only the loop bounds are clipped to dst; source positions are still reckoned from the
    // unclipped target, so a picture partly outside is cut off and not squeezed. With target.top
    // -10, a target height of 20 and a source height of 10, row 0 reads source row 10 * 10 / 20 =
    // 5.
    const int left = std::max(target.left, 0), right = std::min(target.right, dst.Width());
    const int top = std::max(target.top, 0), bottom = std::min(target.bottom, dst.Height());
    for (int y = top; y < bottom; ++y) {
        const uint32_t* srcRow = src.Row(static_cast<int>(static_cast<int64_t>(y - target.top) * src.Height() / target.Height()));
        uint32_t* dstRow = dst.Row(y);
        for (int x = left; x < right; ++x) {
            const uint32_t pixel = srcRow[static_cast<int64_t>(x - target.left) * src.Width() / target.Width()];
            // A pixel of the key colour is left out, so what was painted earlier shows through.
            if (keyOn && (pixel & 0x00FFFFFF) == key)
                continue;
            dstRow[x] = pixel | 0xFF000000;
        }
    }
}

bool OverlayCompositor::SecondVideoPlacement(int64_t time, const RgbFrame& second, int frameWidth, int frameHeight,
                                             EdgeRect* out) const
{
    if (second.Empty() || !m_secondVideo)
        return false;
    // The first span that contains time wins; a span includes its start but not its end, so of two
    // adjoining spans just the later one applies at their common edge.
    for (const ComposeLists::SecondVideoSpan& span : *m_secondVideo) {
        if (time < span.start || time >= span.end)
            continue;
        if (!span.rect.Empty()) {
            *out = EdgeRect::From(span.rect);
        } else {
            // Not placed yet: the picture at its own size in the lower-right corner.
            const int width = std::min(second.Width(), frameWidth), height = std::min(second.Height(), frameHeight);
            *out = {frameWidth - width, frameHeight - height, frameWidth, frameHeight};
        }
        return true;
    }
    return false;
}

wxString OverlayCompositor::CaptionTextAt(const std::vector<CaptionRecord>& captions, int64_t time)
{
    // A caption stays up until the next record's time; before the first record there is none. A
    // record without lines gives its text, and if that is empty DrawCaption draws nothing, which
    // ends the caption before it.
    const CaptionRecord* shown = nullptr;
    for (const CaptionRecord& caption : captions) {
        if (caption.time > time)
            break; // the list is in time order
        shown = &caption;
    }
    if (!shown)
        return {};
    if (shown->lines.empty())
        return shown->text;
    wxString text;
    for (size_t i = 0; i < shown->lines.size(); ++i)
        text += (i ? CaptionLineSeparator : wxString()) + shown->lines[i];
    return text;
}

void OverlayCompositor::DrawCaption(int64_t time, RgbFrame& out, int pictureHeight) const
{
    if (!m_showCaptions || !m_captions)
        return;
    wxString text;
    {
        // The lock covers just the copying of the text, so whoever edits the captions does not
        // wait for the drawing.
        std::unique_lock<std::mutex> lock;
        if (m_captionLock)
            lock = std::unique_lock(*m_captionLock);
        text = CaptionTextAt(*m_captions, time);
    }
    if (text.IsEmpty())
        return;
    FrameCanvas canvas(out);
    const float width = static_cast<float>(out.Width() - 2 * kCaptionPadding);
    if (!m_captionsInside && m_captionAreaHeight > 0) {
        canvas.DrawTextIn(text, RectF{kCaptionPadding, static_cast<float>(pictureHeight + kCaptionPadding), width,
                                      static_cast<float>(m_captionAreaHeight - kCaptionPadding)},
                          m_captionFontName, m_captionFontSize, kCaptionColour, FrameCanvas::Align::Centre);
        return;
    }
    // Inside the picture: on a shaded strip along its bottom.
    const int textHeight = canvas.MeasureText(text, static_cast<int>(width), m_captionFontName, m_captionFontSize);
    // The strip grows with the wrapped text but never beyond the picture, which keeps stripTop at
    // 0 or more.
    const float stripHeight = static_cast<float>(std::min(textHeight + 2 * kCaptionPadding, pictureHeight));
    const float stripTop = static_cast<float>(pictureHeight) - stripHeight;
    canvas.FillRect(RectF{0, stripTop, static_cast<float>(out.Width()), stripHeight}, kCaptionShade);
    canvas.DrawTextIn(text, RectF{kCaptionPadding, stripTop + kCaptionPadding, width, stripHeight},
                      m_captionFontName, m_captionFontSize, kCaptionColour, FrameCanvas::Align::Centre);
}

HResult OverlayCompositor::Compose(int64_t time, const RgbFrame& main, const RgbFrame* second, RgbFrame& out) const
{
    int width = 0, height = 0;
    OutputSize(main, &width, &height);
    if (width <= 0 || height <= 0)
        return E_INVALIDARG;
    // The band is taken off again, since the main picture and the second video are laid out in the
    // picture area alone.
    const int pictureHeight = height - CaptionBand();
    out.Allocate(width, height);
    // The main picture is stretched over the whole picture area, so the background remains visible
    // in the caption band, or everywhere when main is empty.
    out.Fill(m_backgroundOn ? (m_background | 0xFF000000) : kOpaqueBlack);
    if (main.Width() == width && main.Height() == pictureHeight) {
        for (int y = 0; y < pictureHeight; ++y)
            std::copy_n(main.Row(y), width, out.Row(y));
    } else {
        BlitScaled(main, out, EdgeRect::OfSize(width, pictureHeight), false, 0);
    }
    EdgeRect placement;
    if (second && SecondVideoPlacement(time, *second, width, pictureHeight, &placement))
        BlitScaled(*second, out, placement, m_keyOn, m_keyColour);
    DrawCaption(time, out, pictureHeight);
    return S_OK;
}
