#pragma once
// The captions row: a point element per caption of the model, named by its position
// in the caption list, and each caption's text written after its mark as far as the
// next caption. Removing a caption or a time range renumbers the captions, so the
// elements are made again from the model afterwards.
#include "ui/timeline/core/tracks/TrackRow.h"

#include <functional>

class CaptionTrack {
public:
    // Appended to a label that was cut short.
    static inline const wxString kEllipsis = wxT("...");

    explicit CaptionTrack(TrackRow& row) : m_row(row) {}

    // An item of the stream, drawn as a round mark over its range.
    TrackElement* AddElementForItem(const ItemHandle& item);
    // Null when the model has no caption of that number.
    TrackElement* AddElementForCaption(int index);
    // The caption's mark, a third of the row's height to either side of its time;
    // empty for a caption that does not exist.
    TrackRect GetCaptionRect(int index) const;
    // Repaints the caption's mark and label, as far as the next caption.
    void InvalidateCaption(int index);
    void RebuildCaptionElements();
    // Removes the element; a caption leaves the model too. The timeline is reflowed
    // when the last caption went.
    bool RemoveElement(TrackElement* element);
    // Moves the captions from time on later by length; false without a model.
    bool InsertTimeSpan(int64_t time, int64_t length);
    // Takes the captions inside [start, end) out and moves the later ones earlier.
    void RemoveTimeRange(int64_t start, int64_t end, bool reflow);
    // Writes each caption's label after its mark.
    void DrawLabels(ElementPainter& painter) const;

    // The first line of text, tabs as spaces, shortened to fit room pixels as width
    // measures them; a shortened label ends in kEllipsis. Empty when not even one
    // character fits.
    static wxString FitLabel(const wxString& text, int room, const std::function<int(const wxString&)>& width);

private:
    int GetCaptionCount() const;
    int CaptionX(int index) const;
    int LabelIndent() const;
    bool Reflow() const;

    TrackRow& m_row;
};
