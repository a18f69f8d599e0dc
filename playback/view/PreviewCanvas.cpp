#include "playback/view/PreviewCanvas.h"

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <utility>

#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include "model/media/RecordingNumber.h"
#include "playback/view/PositionSliderBitmaps.h"
#include "playback/view/PreviewCanvasStrip.h"
#include "playback/view/TransportIcons.h"
#include "resources/StringTable.h"
#include "ui/toolkit/panels/FlatButtonElement.h"

namespace {

constexpr int kStrFitPrefix = 727, kStrActualPrefix = 1182;
constexpr int kStrSizeText = 410601, kStrPlay = 410602, kStrPause = 410603, kStrStepBack = 410604,
              kStrStepForward = 410605, kStrJumpBack = 410606, kStrJumpForward = 410607, kStrScaleToFit = 410608,
              kStrActualSize = 410609;
constexpr int kStrFullScreen = 410707, kStrToggleDocking = 410708, kStrReadout = 410501;
constexpr int kButtonWidth = 40, kReadoutHeight = 24, kReadoutGap = 4, kIconSize = 16, kCaptionGap = 8;

// How far left of the centred play button each navigation button sits, in button widths.
struct NavigationPlace {
    int id;
    double factor;
};
constexpr std::array<NavigationPlace, 4> kNavigationPlaces{{
    {PreviewCanvas::kJumpBack, 2.2},
    {PreviewCanvas::kStepBack, 1.1},
    {PreviewCanvas::kStepForward, -1.1},
    {PreviewCanvas::kJumpForward, -2.2},
}};

int EdgeThickness(const wxWindow* window)
{
    return std::max(wxSystemSettings::GetMetric(wxSYS_EDGE_Y, window), 1);
}

// The canvas colour: the system highlight colour darkened.
wxColour CanvasColour()
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT).ChangeLightness(60);
}

// The top and bottom strips: the canvas colour lightened.
wxColour StripColour()
{
    return CanvasColour().ChangeLightness(80);
}

} // namespace

PreviewCanvas::PreviewCanvas(wxWindow* parent, wxWindowID id, const PlaybackClock* clock)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE),
      m_clock(clock),
      m_project(new ProjectPreviewWnd(this, clock)),
      m_empty(new PicturePreview(this, wxID_ANY)),
      m_timer(this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_transport = std::make_unique<PreviewCanvasTransport>(
        PreviewCanvasSources{&m_project->Source(), PreviewSourceSlot([this] { return &ClipPlayer().Source(); }),
                             PreviewSourceSlot([this] { return &TransitionWindow().Source(); }),
                             PreviewSourceSlot([this] { return &SoundMonitor().Source(); })},
        static_cast<PreviewMediaOpeners&>(*this), static_cast<PreviewCanvasView&>(*this));
    m_project->SetEmptyRequest(m_transport.get());
    m_project->SetEvents(m_transport.get());

    // The transport buttons, then the top strip's buttons, in the order the focus takes.
    m_buttonRow = new PreviewCanvasStrip(this, StripColour());
    m_topStrip = new PreviewCanvasStrip(this, StripColour(), [this](wxDC& dc) { PaintCaption(dc); });
    const wxColour buttonInk = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    m_play = AddButton(kPlay, kStrPlay, DrawTransportIcon(TransportIcon::Play, kIconSize, buttonInk));
    m_pause = AddButton(kPause, kStrPause, DrawTransportIcon(TransportIcon::Pause, kIconSize, buttonInk));
    AddButton(kStepBack, kStrStepBack, DrawTransportIcon(TransportIcon::StepBack, kIconSize, buttonInk));
    AddButton(kStepForward, kStrStepForward, DrawTransportIcon(TransportIcon::StepForward, kIconSize, buttonInk));
    AddButton(kJumpBack, kStrJumpBack, DrawTransportIcon(TransportIcon::JumpBack, kIconSize, buttonInk));
    AddButton(kJumpForward, kStrJumpForward, DrawTransportIcon(TransportIcon::JumpForward, kIconSize, buttonInk));
    m_pause->Show(false);
    // The top strip's buttons are borderless, drawn in the strip's own text colour.
    const wxColour stripInk = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    for (const auto& [id, textId, icon] : {std::tuple{kToggleDocking, kStrToggleDocking, TransportIcon::Docking},
                                           std::tuple{kFullScreen, kStrFullScreen, TransportIcon::FullScreen}}) {
        auto button = std::make_unique<FlatButtonElement>(
            *m_topStrip, this, textId, id, DrawTransportIcon(icon, kTopStripHeight - 8, stripInk), false);
        button->SetSize(kTopStripHeight, kTopStripHeight, false);
        m_topStrip->AddElement(std::move(button));
    }
    m_sizeLabel =
        m_topStrip->AddElement(std::make_unique<FlatButtonElement>(*m_topStrip, this, 0, kSizeLabel, wxBitmap(), false));
    m_sizeLabel->SetInk(stripInk);
    m_readout = new wxStaticText(this, kTimeLabel, wxString(), wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    m_readout->SetForegroundColour(*wxWHITE);
    // Wide enough for the longest readout on one line. The readout has the canvas's
    // font; measured through the canvas, which knows it without asking the toolkit's
    // label for its style.
    m_readoutWidth = GetTextExtent(FormatResourceString(kStrReadout, "00:00:00.00", "00:00:00.00")).x + 2 * kReadoutGap;
    m_slider = new BitmapSlider(this, kSlider);
    m_slider->SetKeyColour(kPositionSliderKey);
    const PositionSliderBitmaps slider = DrawPositionSliderBitmaps(CanvasColour());
    m_slider->SetTrackBitmap(slider.track);
    m_slider->SetTrackDisabledBitmap(slider.trackDisabled);
    m_slider->SetThumbBitmap(slider.thumb);
    m_slider->SetThumbHoverBitmap(slider.thumbHover);
    m_slider->SetThumbDisabledBitmap(slider.thumbDisabled);

    Bind(wxEVT_PAINT, &PreviewCanvas::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { LayOut(); });
    for (const int id : {kPlay, kPause, kStepBack, kStepForward, kJumpBack, kJumpForward, kToggleDocking, kFullScreen,
                         kSizeLabel})
        Bind(wxEVT_MENU, &PreviewCanvas::OnButton, this, id);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        m_transport->OnTimer();
        UpdateControls();
    });
    m_slider->Bind(wxEVT_SCROLL_THUMBTRACK, [this](wxScrollEvent& event) {
        // The slider leaves its thumb to the canvas: the position moves it.
        m_transport->OnPositionSlider(event.GetPosition());
        UpdateControls();
    });
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SetFitToWindow(true); }, kScaleToFit);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SetFitToWindow(false); }, kActualSize);

    SetFitToWindow(true);
    m_transport->SetMode(PreviewCanvasTransport::ModeEmpty, false);
    m_transport->UpdatePositionDisplay();
    UpdateControls();
    m_timer.Start(100);
}

PreviewCanvas::~PreviewCanvas()
{
    m_timer.Stop();
    // The sources outlive the transport (they are child windows): they must not report to it.
    m_project->SetEvents(nullptr);
    if (m_player)
        m_player->Player().SetEvents(nullptr);
    if (m_transition)
        m_transition->Preview().SetEvents(nullptr);
    if (m_monitor)
        m_monitor->SetEvents(nullptr);
    m_project->SetEmptyRequest(nullptr);
    m_transport->ShutDownPreviews();
}

PreviewPlayerWnd& PreviewCanvas::ClipPlayer()
{
    if (!m_player) {
        m_player = new PreviewPlayerWnd(this, m_clock);
        m_player->Player().SetEvents(m_transport.get());
        m_player->Player().SetLoadedHook([this] { PlaceRecordingRegion(); });
        m_player->SetScaleToFit(IsFitToWindow());
        m_player->SetScrolling(m_project->IsScrolling());
        PlaceLateWindow(*m_player);
    }
    return *m_player;
}

TransitionPreviewWnd& PreviewCanvas::TransitionWindow()
{
    if (!m_transition) {
        m_transition = new TransitionPreviewWnd(this, m_clock);
        m_transition->Preview().SetEvents(m_transport.get());
        PlaceLateWindow(*m_transition);
    }
    return *m_transition;
}

AudioLevelMonitor& PreviewCanvas::SoundMonitor()
{
    if (!m_monitor) {
        m_monitor = new AudioLevelMonitor(this);
        m_monitor->SetEvents(m_transport.get());
        PlaceLateWindow(*m_monitor);
    }
    return *m_monitor;
}

void PreviewCanvas::PlaceLateWindow(wxWindow& window)
{
    window.Hide();
    // The tab order of a canvas built with them all: monitor, project preview, clip
    // player, transition preview. The project preview is away in full screen.
    if (m_project->GetParent() == this) {
        if (&window == m_monitor)
            window.MoveBeforeInTabOrder(m_project);
        else
            window.MoveAfterInTabOrder(&window == m_transition && m_player ? static_cast<wxWindow*>(m_player) : m_project);
    }
    window.SetSize(VideoArea());
}

FlatButtonElement* PreviewCanvas::AddButton(int id, int labelId, const wxBitmap& picture)
{
    auto button = std::make_unique<FlatButtonElement>(*m_buttonRow, this, labelId, id, picture, true);
    button->SetSize(kButtonWidth, kButtonHeight, false);
    return m_buttonRow->AddElement(std::move(button));
}

PreviewCanvas::PlacedButton PreviewCanvas::FindButton(int id) const
{
    for (PreviewCanvasStrip* strip : {m_buttonRow, m_topStrip})
        for (const auto& element : strip->GetElements())
            if (element->GetCommandId() == id)
                return {strip, static_cast<FlatButtonElement*>(element.get())};
    return {};
}

FlatButtonElement* PreviewCanvas::Button(int id) const
{
    return FindButton(id).button;
}

wxRect PreviewCanvas::ButtonRect(int id) const
{
    const PlacedButton found = FindButton(id);
    if (!found.button)
        return {};
    wxRect rect = found.button->GetRect();
    rect.Offset(found.strip->GetPosition());
    return rect;
}

void PreviewCanvas::PlaceRecordingRegion()
{
    const ClipPreviewPlayer& player = m_player->Player();
    const int number = ParseRecordingNumber(player.Path());
    PreviewProject* project = m_transport->Project();
    RecordingRegion region;
    if (number == -1 || !project || !project->GetRecordingRegion(number, &region))
        return;
    RegionSelectionView& view = m_player->Region();
    if (region.frameWidth > 0 && region.frameHeight > 0)
        view.SetAspectRatio(region.frameWidth, region.frameHeight);
    else
        view.SetAspectRatio(player.VideoWidth(), player.VideoHeight());
    // The edges are summed in floating point and their fractions dropped.
    const int left = static_cast<int>(region.x), top = static_cast<int>(region.y);
    const int right = static_cast<int>(region.x + region.width);
    const int bottom = static_cast<int>(region.y + region.height);
    view.SetFrameRect({left, top, right - left, bottom - top});
}

void PreviewCanvas::SetProjectSize(int width, int height)
{
    m_projectWidth = width;
    m_projectHeight = height;
    UpdateSizeLabel();
}

void PreviewCanvas::SetFitToWindow(bool fit)
{
    // Scroll bars only for a video at its own size inside the canvas.
    const bool scrolling = !fit && !m_fullScreen;
    for (VideoPreviewWindow* video : {static_cast<VideoPreviewWindow*>(m_project), static_cast<VideoPreviewWindow*>(m_player)}) {
        if (!video)
            continue; // takes the project preview's when built
        video->SetScaleToFit(fit);
        video->SetScrolling(scrolling);
    }
    UpdateSizeLabel();
}

bool PreviewCanvas::IsReadoutBelowButtons() const
{
    // The button row ends 2.2 button widths right of the centred play button.
    const int width = GetClientSize().x;
    const int rowRight = width / 2 - kButtonWidth / 2 + static_cast<int>(kButtonWidth * 2.2) + kButtonWidth;
    const int readoutLeft = width - 3 * EdgeThickness(this) - m_readoutWidth;
    return readoutLeft < rowRight + kReadoutGap;
}

int PreviewCanvas::BottomStripHeight() const
{
    // The slider above the buttons, as tall as the toolkit draws it.
    const int edge = EdgeThickness(this);
    const int rows = std::max(kBottomStripHeight, 3 * edge + m_slider->GetBestSize().y + kButtonHeight);
    return rows + (IsReadoutBelowButtons() ? kReadoutHeight : 0);
}

wxRect PreviewCanvas::VideoArea() const
{
    const wxSize client = GetClientSize();
    const int edge = EdgeThickness(this);
    return wxRect(wxPoint(edge + 1, kTopStripHeight), wxPoint(client.x - edge - 1, client.y - BottomStripHeight() - 1));
}

void PreviewCanvas::LayOut()
{
    const wxSize client = GetClientSize();
    const int cx = client.x, cy = client.y;
    const int edge = EdgeThickness(this);
    // Bottom row: play and pause centred, the navigation buttons around them. A canvas
    // narrower than its buttons still centres play (its x may go negative).
    const int strip = BottomStripHeight();
    const bool readoutBelow = IsReadoutBelowButtons();
    const int buttonTop = cy - 2 * edge - kButtonHeight - (readoutBelow ? kReadoutHeight : 0);
    const int playX = cx / 2 - kButtonWidth / 2;
    // The row's window spans the buttons, from the first navigation button to the last.
    const int rowLeft = playX - static_cast<int>(kButtonWidth * kNavigationPlaces.front().factor);
    const int rowRight = playX - static_cast<int>(kButtonWidth * kNavigationPlaces.back().factor) + kButtonWidth;
    m_buttonRow->SetSize(rowLeft, buttonTop, rowRight - rowLeft, kButtonHeight);
    m_play->SetPosition(playX - rowLeft, 0, true);
    m_pause->SetPosition(playX - rowLeft, 0, true);
    for (const NavigationPlace& place : kNavigationPlaces)
        Button(place.id)->SetPosition(playX - static_cast<int>(kButtonWidth * place.factor) - rowLeft, 0, true);
    const int sliderHeight = m_slider->GetBestSize().y;
    m_slider->SetSize(edge, cy + edge - strip, cx - 2 * edge, sliderHeight);
    // Under the buttons the readout has the strip's width, so a long time never wraps.
    if (readoutBelow)
        m_readout->SetSize(edge, cy - edge - kReadoutHeight, cx - 4 * edge, kReadoutHeight);
    else
        m_readout->SetSize(cx - 3 * edge - m_readoutWidth, buttonTop + (kButtonHeight - kReadoutHeight) / 2,
                           m_readoutWidth, kReadoutHeight);
    m_topStrip->SetSize(0, 0, cx, kTopStripHeight);
    m_sizeLabel->SetPosition(edge + 2, 2, true);
    m_sizeLabel->SetSize(m_sizeLabel->GetBestSize().x, kTopStripHeight - 3, true);
    // The two top buttons at the right end of the top strip.
    Button(kFullScreen)->SetPosition(cx - kTopStripHeight, 0, true);
    Button(kToggleDocking)->SetPosition(cx - 2 * kTopStripHeight, 0, true);
    const wxRect video = VideoArea();
    for (wxWindow* window : {static_cast<wxWindow*>(m_monitor), static_cast<wxWindow*>(m_project),
                             static_cast<wxWindow*>(m_player), static_cast<wxWindow*>(m_transition),
                             static_cast<wxWindow*>(m_empty)})
        if (window && window->GetParent() == this) // built, and not the one in full screen
            window->SetSize(video);
    Refresh();
}

void PreviewCanvas::ShowPreviewWindow(int mode)
{
    using Mode = PreviewCanvasTransport::Mode;
    // The transport has built the window of the mode it shows.
    const std::pair<wxWindow*, bool> windows[] = {
        {m_monitor, mode == Mode::ModeAudio},
        {m_project, mode == Mode::ModeProject},
        {m_player, mode == Mode::ModeClip || mode == Mode::ModeStillClip},
        {m_transition, mode == Mode::ModeTransition},
        {m_empty, mode == Mode::ModeEmpty},
    };
    for (const auto& [window, shown] : windows)
        if (window)
            window->Show(shown);
}

void PreviewCanvas::SetSlider(int64_t rangeMs, int64_t positionMs)
{
    // While the user drags the thumb it stays under the pointer; the position is kept
    // for when the drag ends.
    m_slider->SetRange(0, static_cast<int>(std::max<int64_t>(rangeMs, 1)));
    m_slider->SetPos(static_cast<int>(positionMs));
}

void PreviewCanvas::SetReadout(const wxString& text)
{
    m_readout->SetLabel(text);
}

void PreviewCanvas::SetCaption(const wxString& text)
{
    m_caption = text;
    m_topStrip->Refresh();
}

void PreviewCanvas::UpdateSizeLabel()
{
    const wxString prefix = LoadResourceString(IsFitToWindow() ? kStrFitPrefix : kStrActualPrefix);
    wxString label;
    if (m_transport && m_transport->IsProjectPreviewActive())
        label = prefix + (m_projectWidth && m_projectHeight
                              ? FormatResourceString(kStrSizeText, m_projectWidth, m_projectHeight)
                              : wxString());
    else if (m_transport && m_player && m_transport->Current() == &m_player->Source())
        label = prefix + FormatResourceString(kStrSizeText, m_player->Player().VideoWidth(),
                                              m_player->Player().VideoHeight());
    // Setting a button's text lays the button out again: only when the text changes.
    if (m_sizeLabel->GetText() == label)
        return;
    m_sizeLabel->SetLabel(label);
    m_sizeLabel->SetSize(m_sizeLabel->GetBestSize().x, kTopStripHeight - 3, true);
    // The caption keeps clear of the label.
    m_topStrip->Refresh();
}

// What the timer and every click bring up to date: which buttons may be used, and
// exactly one of play and pause shown.
void PreviewCanvas::UpdateControls()
{
    PreviewSource* current = m_transport->Current();
    const bool playing = current->IsPlaying();
    m_play->Show(!playing);
    m_pause->Show(playing);
    m_play->Enable(current->CanPlay());
    m_pause->Enable(true);
    for (const NavigationPlace& place : kNavigationPlaces)
        Button(place.id)->Enable(m_transport->IsNavigationAvailable(static_cast<unsigned>(place.id)));
    m_slider->Enable(current->CanSeek());
    const bool sized = CurrentVideoWindow() != nullptr;
    m_sizeLabel->Enable(sized);
    Button(kFullScreen)->Enable(sized && m_popupSource);
}

void PreviewCanvas::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case kPlay: m_transport->Play(false, false); break;
    case kPause: m_transport->Pause(); break;
    case kSizeLabel: ShowSizeMenu(); break;
    case kFullScreen: ToggleFullScreen(); break;
    case kToggleDocking: ToggleDocking(); break;
    default: m_transport->NavigateCommand(static_cast<unsigned>(event.GetId()), true, false); break;
    }
    UpdateControls();
}

void PreviewCanvas::TogglePlayback()
{
    if (m_transport->Current()->IsPlaying())
        m_transport->Pause();
    else
        m_transport->Play(false, false);
    UpdateControls();
}

bool PreviewCanvas::HandleKey(int keyCode, int modifiers, bool focused)
{
    if (focused && modifiers == wxMOD_NONE && (keyCode == WXK_LEFT || keyCode == WXK_RIGHT)) {
        const int step = keyCode == WXK_LEFT ? kStepBack : kStepForward;
        if (m_transport->IsNavigationAvailable(static_cast<unsigned>(step)))
            m_transport->NavigateCommand(static_cast<unsigned>(step), true, false);
        UpdateControls();
        return true;
    }
    return m_transport->RouteKeyToSource(keyCode);
}

void PreviewCanvas::ShowSizeMenu()
{
    wxMenu menu;
    menu.AppendRadioItem(kScaleToFit, LoadResourceString(kStrScaleToFit));
    menu.AppendRadioItem(kActualSize, LoadResourceString(kStrActualSize));
    menu.Check(IsFitToWindow() ? kScaleToFit : kActualSize, true);
    PopupMenu(&menu, ButtonRect(kSizeLabel).GetBottomLeft());
}

void PreviewCanvas::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    const wxColour canvas = CanvasColour();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(canvas));
    dc.DrawRectangle(wxRect(client));
    // The top strip is a window of its own.
    dc.SetBrush(wxBrush(StripColour()));
    const int strip = BottomStripHeight();
    dc.DrawRectangle(0, client.y - strip, client.x, strip);
}

void PreviewCanvas::PaintCaption(wxDC& dc)
{
    const wxSize client = GetClientSize();
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(9);
    font.SetWeight(wxFONTWEIGHT_LIGHT);
    dc.SetFont(font);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    // Centred over the canvas, but never over the size label or the strip's buttons.
    const int left = m_sizeLabel->GetText().empty() ? 0 : m_sizeLabel->GetRect().GetRight() + kCaptionGap;
    const int right = client.x - 2 * kTopStripHeight - kCaptionGap;
    const wxString caption = wxControl::Ellipsize(m_caption, dc, wxELLIPSIZE_END, std::max(right - left, 0));
    const int width = dc.GetTextExtent(caption).x;
    const int x = std::clamp((client.x - width) / 2, left, std::max(left, right - width));
    dc.DrawLabel(caption, wxRect(x, 0, width, kTopStripHeight), wxALIGN_CENTRE_VERTICAL);
}
