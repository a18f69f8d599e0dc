#pragma once
// The compositor stage of every render, preview and production alike: it takes the
// main video's picture and the second video's picture of one time and makes the output
// frame: the background colour, the main picture, the second video at the placement
// of the clip that is on (its key colour made transparent when keying is on) and the
// caption of that time, in a band below the picture or inside it.
//
// Threads: configured on the thread that builds the render; Compose runs on the render
// thread. The caption list is read under the lock handed with it (if any); the spans and
// captions must not change while a frame is composed (the renderer hands in a copy).
#include <memory>
#include <mutex>
#include <vector>

#include <wx/string.h>

#include "model/overlays/CaptionRecord.h"
#include "playback/compose/CaptionLayer.h"
#include "playback/compose/ComposeLists.h"
#include "playback/compose/ComposeTarget.h"
#include "playback/compose/FrameTransform.h"
#include "platform/base/HResult.h"
#include "platform/media/probe/RgbFrame.h"

class OverlayCompositor {
public:
    static constexpr uint32_t kOpaqueBlack = 0xFF000000;
    static constexpr uint32_t kCaptionColour = 0xFFFFFFFF;
    static constexpr uint32_t kCaptionShade = 0xA0000000;
    static constexpr int kCaptionPadding = 4;

    // The size of the pictures handed in and the frame made; mode is kept for the
    // preview (a zero size means the main picture's own).
    void SetSizes(int sourceWidth, int sourceHeight, int frameWidth, int frameHeight, int mode);
    // Where the second video's clips go while they are on; not owned.
    void SetSecondVideoSpans(const std::vector<ComposeLists::SecondVideoSpan>* spans) { m_secondVideo = spans; }
    void SetBackground(uint32_t argb) { m_background = argb; }
    // While the option is on the background colour fills the frame under the pictures.
    void SetBackgroundOption(bool on) { m_backgroundOn = on; }
    void SetBackgroundValue(int value) { m_backgroundValue = value; }
    void SetBaseValue(int value) { m_baseValue = value; }
    void SetSecondVideoMode(int mode) { m_secondVideoMode = mode; }
    void SetSecondVideoLabel(const wxString& label) { m_secondVideoLabel = label; }
    void SetKeyColour(int mode, uint32_t colour);
    void ShowCaptions(bool show) { m_showCaptions = show; }
    void SetCaptionFontSize(int pixels) { m_captionFontSize = pixels; }
    // areaHeight: the band below the picture (or the room kept inside it); lineCount:
    // the lines a caption may take.
    void SetCaptionLayout(int areaHeight, int lineCount, bool insidePicture);
    // Neither is owned; the captions are read under lock.
    void SetCaptions(const std::vector<CaptionRecord>* captions, std::mutex* lock);
    void SetCaptionFontName(const wxString& name) { m_captionFontName = name; }
    // The character at which each line of a caption's text starts as the captions are
    // drawn into frames frameWidth wide (0 or less: unknown, the text's own lines).
    static std::vector<int> CaptionLineStarts(const wxString& text, int frameWidth, const wxString& fontName,
                                              int fontSize);

    // The frame's size: the frame size set (else the main picture's), taller by the
    // caption band when captions are shown below the picture.
    void OutputSize(int mainWidth, int mainHeight, int* width, int* height) const;
    void OutputSize(const RgbFrame& main, int* width, int* height) const
    {
        OutputSize(main.Width(), main.Height(), width, height);
    }
    // Composes the frame of time into out, which has the output size. second may be
    // null or empty (no second video then). Only the areas with a caption or a keyed
    // picture are drawn in RGB.
    HResult Compose(int64_t time, const AVFrame& main, const AVFrame* second, ComposeTarget& out) const;
    // The same into RGB pixels, which take the output size.
    HResult Compose(int64_t time, const RgbFrame& main, const RgbFrame* second, RgbFrame& out) const;

    // The caption text shown at time: the last caption at or before it, its further
    // lines when it has any, else its text. Empty when none.
    static wxString CaptionTextAt(const std::vector<CaptionRecord>& captions, int64_t time);
    // A key that no pixel has.
    static constexpr uint32_t kNoKey = 0xFFFFFFFF;
    // Copies src scaled (nearest pixel, so that a key colour stays exact) into target,
    // clipped to dst, which shows the part of the frame from (left, top) on; pixels of
    // the key colour are left out, the others laid over dst at opacity (0 to 1).
    static void BlitKeyed(const RgbFrame& src, RgbFrame& dst, const EdgeRect& target, uint32_t key, int left, int top,
                          double opacity = 1.0);

private:
    // The span of the second video at time with its placement and opacity, or null
    // when no clip is on.
    const ComposeLists::SecondVideoSpan* SecondVideoPlacement(int64_t time, int secondWidth, int secondHeight,
                                                              int frameWidth, int frameHeight, EdgeRect* out,
                                                              double* opacity) const;
    // Places the second picture as its span says: fitted or stretched, then framed.
    void PlaceFramedSecond(const AVFrame& second, const ComposeLists::SecondVideoSpan& span, const EdgeRect& placement,
                           double opacity, ComposeTarget& out) const;
    HResult PlaceSecond(const AVFrame& second, const EdgeRect& placement, double opacity, ComposeTarget& out) const;
    int CaptionBand() const;
    void DrawCaption(int64_t time, ComposeTarget& out, int pictureHeight) const;

    int m_sourceWidth = 0, m_sourceHeight = 0, m_frameWidth = 0, m_frameHeight = 0, m_mode = 0;
    const std::vector<ComposeLists::SecondVideoSpan>* m_secondVideo = nullptr;
    uint32_t m_background = kOpaqueBlack;
    bool m_backgroundOn = false;
    int m_backgroundValue = 0;
    int m_baseValue = 0;
    int m_secondVideoMode = 0;
    wxString m_secondVideoLabel;
    bool m_keyOn = false;
    uint32_t m_keyColour = 0;
    bool m_showCaptions = false;
    int m_captionFontSize = 16;
    int m_captionAreaHeight = 0;
    int m_captionLineCount = 2;
    bool m_captionsInside = false;
    const std::vector<CaptionRecord>* m_captions = nullptr;
    std::mutex* m_captionLock = nullptr;
    wxString m_captionFontName = wxT("Sans");
    mutable CaptionLayer m_captionLayer; // the caption's text as last drawn
};
