#pragma once
// The preview canvas window: a top strip with the caption and the size label, the five
// preview windows stacked in the video area (one shown at a time; the clip player, the
// transition preview and the sound monitor are built the first time they are wanted),
// and a bottom strip with the transport buttons, the position slider and the time
// readout. The buttons are windowless, drawn by a window for the top strip and one for
// the row of transport buttons. The transport logic lives in PreviewCanvasTransport;
// this window lays out, paints and forwards clicks. UI thread only.
#include <functional>
#include <memory>

#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "playback/preview/PreviewCanvasTransport.h"
#include "playback/preview/PreviewLayout.h"
#include "playback/preview/PreviewMediaOpeners.h"
#include "playback/view/AudioLevelMonitor.h"
#include "playback/view/PreviewPlayerWnd.h"
#include "playback/view/ProjectPreviewWnd.h"
#include "playback/view/TransitionPreviewWnd.h"
#include "ui/toolkit/controls/BitmapSlider.h"
#include "ui/toolkit/controls/PicturePreview.h"

class FlatButtonElement;
class FullScreenPopup;
class PreviewCanvasStrip;
class wxAuiPaneInfo;

class PreviewCanvas : public wxPanel, public PreviewCanvasView, private PreviewMediaOpeners {
public:
    // Control ids.
    enum : int {
        kPlay = 1000,
        kStepBack = 1003,
        kStepForward = 1004,
        kJumpBack = 1005,
        kJumpForward = 1006,
        kPause = 1007,
        kTimeLabel = 1008,
        kFullScreen = 1009,
        kToggleDocking = 1010,
        kSizeLabel = 1012,
        kSlider = 1151,
        kScaleToFit = 1013,
        kActualSize = 1014,
    };
    static constexpr int kTopStripHeight = 22, kBottomStripHeight = 62, kButtonHeight = 31;

    // clock: null for the wall clock (tests give a manual one).
    explicit PreviewCanvas(wxWindow* parent, wxWindowID id = wxID_ANY, const PlaybackClock* clock = nullptr);
    ~PreviewCanvas() override;

    PreviewCanvasTransport& Transport() { return *m_transport; }
    ProjectPreviewWnd& ProjectPreview() { return *m_project; }
    // The clip player's window, built the first time it is asked for.
    PreviewPlayerWnd& ClipPlayer();
    // The size the project's frames are drawn at (0 × 0: unknown), for the size label.
    void SetProjectSize(int width, int height);
    void SetFitToWindow(bool fit);
    bool IsFitToWindow() const { return m_project->IsScaleToFit(); }
    const wxString& Caption() const { return m_caption; }
    // Where the preview windows sit in the canvas.
    wxRect VideoArea() const;
    // The canvas's window with this control id (null: none).
    wxWindow* Control(int id) const { return FindWindow(id); }
    // The canvas's button with this control id (null: none), and where it sits in the
    // canvas.
    FlatButtonElement* Button(int id) const;
    wxRect ButtonRect(int id) const;

    // ----- Keys -----
    // Pauses a playing preview, else plays it.
    void TogglePlayback();
    // A key for the preview: with the focus in the canvas (focused), Left and Right
    // step a frame back or forward; any other key goes to the current source. True
    // when taken.
    bool HandleKey(int keyCode, int modifiers, bool focused);

    // ----- Full screen and docking -----
    // Where the popup the video moves to in full screen comes from (the main window,
    // which makes it the first time it is asked; empty: none). The popup is asked for
    // on the first full screen.
    void SetFullScreenPopupSource(std::function<FullScreenPopup*()> source)
    {
        m_popupSource = std::move(source);
        m_popup = nullptr;
    }
    // Moves the project preview's or the clip player's video over a whole monitor and
    // hides the main window, or back; a playing video keeps playing.
    void ToggleFullScreen();
    // Places the current video window over the video area (the popup in full screen).
    void FitVideoArea();
    // Floats the canvas's bar, or docks it back where it was.
    void ToggleDocking();
    bool IsDocked() const;
    // The bar's floating place, docked state and docked width, kept by the main window;
    // a restored docked width is at most maxDockedWidth.
    void SaveLayout(PreviewBarLayout& layout) const;
    void RestoreLayout(const PreviewBarLayout& layout, int maxDockedWidth);

    // PreviewCanvasView
    void ShowPreviewWindow(int mode) override;
    void SetSlider(int64_t rangeMs, int64_t positionMs) override;
    void SetReadout(const wxString& text) override;
    void SetCaption(const wxString& text) override;
    void UpdateSizeLabel() override;
    bool IsFullScreen() override { return m_fullScreen; }
    void LeaveFullScreen() override;

private:
    // The docking bar that holds the canvas, itself or a window it fills; null outside
    // a bar.
    wxAuiPaneInfo* OwnBar() const;
    // PreviewMediaOpeners
    int OpenMedia(const wxString& path) override { return ClipPlayer().Player().OpenMedia(path); }
    int OpenPicture(const wxString& path) override { return ClipPlayer().Player().OpenPicture(path); }
    int OpenAudio(const wxString& path) override { return SoundMonitor().OpenFile(path); }
    void MarkStillPicture() override { ClipPlayer().Player().MarkStillPicture(); }
    void SetTransition(int typeIndex) override { TransitionWindow().Preview().SetTransition(typeIndex); }

    // The hidden preview windows, each built the first time it is wanted.
    TransitionPreviewWnd& TransitionWindow();
    AudioLevelMonitor& SoundMonitor();
    // A preview window built late goes hidden over the video area, after the project
    // preview in the tab order, as if it had been there from the start.
    void PlaceLateWindow(wxWindow& window);
    void SetProjectSelectionEnd(int64_t end) override { m_selectionEnd = end; }

    // A button of the transport row showing picture, with the text labelId as its tip.
    FlatButtonElement* AddButton(int id, int labelId, const wxBitmap& picture);
    // The button of this id and the strip that draws it (both null: none).
    struct PlacedButton {
        PreviewCanvasStrip* strip = nullptr;
        FlatButtonElement* button = nullptr;
    };
    PlacedButton FindButton(int id) const;
    // The caption, centred over the top strip clear of its buttons.
    void PaintCaption(wxDC& dc);
    // On a canvas too narrow for the time readout beside the buttons, it sits under
    // them, and the bottom strip grows by its height.
    bool IsReadoutBelowButtons() const;
    int BottomStripHeight() const;
    void LayOut();
    void UpdateControls();
    void OnPaint(wxPaintEvent& event);
    void OnButton(wxCommandEvent& event);
    void ShowSizeMenu();
    // A numbered recording opened in the clip player shows its region on the player's
    // region view.
    void PlaceRecordingRegion();
    // The window of the current source when it is the project preview or the clip
    // player (the ones that go full screen); null otherwise.
    VideoPreviewWindow* CurrentVideoWindow() const;

    const PlaybackClock* m_clock;
    AudioLevelMonitor* m_monitor = nullptr;
    ProjectPreviewWnd* m_project;
    PreviewPlayerWnd* m_player = nullptr;
    TransitionPreviewWnd* m_transition = nullptr;
    PicturePreview* m_empty;
    PreviewCanvasStrip* m_buttonRow;
    PreviewCanvasStrip* m_topStrip;
    FlatButtonElement* m_play;
    FlatButtonElement* m_pause;
    FlatButtonElement* m_sizeLabel;
    wxStaticText* m_readout;
    int m_readoutWidth = 0;
    BitmapSlider* m_slider;
    std::unique_ptr<PreviewCanvasTransport> m_transport;
    wxTimer m_timer;
    wxString m_caption;
    int m_projectWidth = 0, m_projectHeight = 0;
    int64_t m_selectionEnd = 0;
    std::function<FullScreenPopup*()> m_popupSource;
    FullScreenPopup* m_popup = nullptr; // not owned; from the source once asked
    bool m_fullScreen = false;
};
