#pragma once
// The media library's preview strip: the second video's surface along the bottom of the
// library with a title band above it, in shades of the selection colour. The library
// decides when it shows (only while the project has a second video to show) and keeps
// its list above it; showing and hiding through the surface go through the library.
// UI thread only.
#include "playback/view/VideoDisplaySurface.h"

class ClipBinPane;

class LibraryPreviewStrip : public VideoDisplaySurface {
public:
    static constexpr int kVideoControl = 1009;
    static constexpr int kDefaultStripHeight = 160;
    static constexpr int kTitleBandHeight = 22;

    explicit LibraryPreviewStrip(ClipBinPane& pane);

    int GetStripHeight() const { return m_stripHeight; }
    void SetStripHeight(int height);
    // The height the strip shows at: its own, but with its band never more than half
    // the library, so that the list keeps room in a small window.
    int GetShownHeight() const;
    // The strip with its band, as the list gives up room for it.
    int GetTotalHeight() const { return GetShownHeight() + kTitleBandHeight; }
    // The band's top in the library's client coordinates.
    int GetBandTop() const;
    wxWindow& Band() { return *m_band; }
    // Shows or hides the video and the band as they are; the library has checked.
    void ShowWindows(bool show);

    void Relayout() override;
    bool Show(bool show, bool remember) override;
    int VideoControlId() const override { return kVideoControl; }

protected:
    wxSize BoxSize() const override;

private:
    void PaintBand();

    ClipBinPane& m_pane;
    wxWindow* m_band; // child of the library
    int m_stripHeight = kDefaultStripHeight;
};
