// The caption pane's own hints: two shown at most three times over all runs while
// hints are on (a caption longer than the preview shows, found while the user rests,
// and what a paste does with its text), whether a line of the chosen length is wider
// than the video, and how the video breaks a caption into lines.
#include <algorithm>

#include "document/settings/ProductionSettings.h"
#include "model/timeline/TimelineModel.h"
#include "playback/compose/CaptionLineMeasure.h"
#include "playback/renderer/RendererOutputSettings.h"
#include "playback/renderer/TimelineRenderer.h"
#include "resources/StringTable.h"
#include "ui/editors/captions/CaptionEditorWnd.h"
#include "ui/editors/captions/CaptionPane.h"
#include "ui/hosts/CaptionPaneHost.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

constexpr int kStrLongCaptionHint = 1141;
constexpr int kStrPasteHint = 1185;
// A sample of the caption font's letters and how many letters it holds.
constexpr int kStrFontSample = 10348;
constexpr int kStrFontSampleLength = 10349;
constexpr int kHintTimesShown = 3;
constexpr int kHintsShowMs = 5000;
const wxPoint kLongHintOffset{20, 20};
const wxPoint kPasteHintOffset{50, 12};

void ShowHintAt(wxWindow& owner, wxPoint screen, wxPoint offset, int stringId)
{
    HintWindow& hint = GetHintWindow();
    hint.HideHint();
    hint.SetPosition(screen.x, screen.y);
    hint.SetOffset(offset.x, offset.y);
    hint.Show(&owner, stringId, kHintsShowMs);
}

} // namespace

GeneralSettings* CaptionPane::HintCounters() const
{
    ProductionSettings* settings = m_host ? m_host->GetSettings(nullptr) : nullptr;
    return g_hintsEnabled && settings ? &settings->general : nullptr;
}

bool CaptionPane::ShowLongCaptionHint()
{
    GeneralSettings* counters = HintCounters();
    CaptionEditCtrl& edit = m_editor->Edit();
    const int count = edit.GetSegmentCount();
    const int current = edit.GetCurrentSegment();
    if (!counters || counters->longCaptionHintCount >= kHintTimesShown || current < 0 || current >= count)
        return false;
    const std::vector<int> lines = edit.SegmentLineStarts(current);
    if (lines.size() <= static_cast<size_t>(CaptionEditCtrl::kLinesShown))
        return false;
    // At the first line the preview leaves out, never above the editor's top.
    wxPoint at = edit.PositionToCoords(lines[CaptionEditCtrl::kLinesShown]);
    at.x = std::max(at.x, 0);
    at.y = std::max(at.y, 0);
    ShowHintAt(edit, edit.ClientToScreen(at), kLongHintOffset, kStrLongCaptionHint);
    ++counters->longCaptionHintCount;
    return true;
}

void CaptionPane::ShowPasteHint()
{
    GeneralSettings* counters = HintCounters();
    wxWindow* paste = FindWindow(IdPaste);
    if (!counters || !paste || counters->pasteHintCount >= kHintTimesShown)
        return;
    ShowHintAt(*paste, paste->GetScreenPosition(), kPasteHintOffset, kStrPasteHint);
    ++counters->pasteHintCount;
}

std::vector<int> CaptionPane::CaptionLineStarts(const wxString& text) const
{
    const auto* renderer = m_model ? dynamic_cast<const TimelineRenderer*>(m_model->GetRenderer()) : nullptr;
    return renderer ? renderer->CaptionLineStarts(text) : CaptionSegments::LineStarts(text);
}

bool CaptionPane::LineFitsVideo(int chars) const
{
    auto* renderer = m_model ? dynamic_cast<TimelineRenderer*>(m_model->GetRenderer()) : nullptr;
    int width = 0, height = 0;
    if (m_model)
        m_model->GetFrameSize(&width, &height);
    if (!renderer || width <= 0)
        return true;
    // The captions are drawn in the renderer's caption font; a line is as wide as that
    // many letters of the sample on average.
    const wxString font = renderer->outputSettings ? renderer->outputSettings->captionFontName : wxString();
    const long sampleLength = wxAtol(LoadResourceString(kStrFontSampleLength));
    const int sampleWidth =
        CaptionLineMeasure::TextWidth(font, renderer->captionFontSize, LoadResourceString(kStrFontSample));
    return sampleLength <= 0 || static_cast<int64_t>(chars) * sampleWidth / sampleLength <= width;
}

void CaptionPane::OnIdleTimeout()
{
    if (!ShowLongCaptionHint())
        PaneFormView::OnIdleTimeout();
}
