#pragma once
// The window of a track that shows media clips (the video and audio tracks): it hands
// the clip editing of its ClipTrackEditor to the owner's calls and to the row's drags
// and removals, and reports clicks and context-menu requests on its clips.
#include "model/ItemHandle.h"
#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/core/ClipTrackEditor.h"

#include <optional>

class ClipTrackWnd : public TrackWnd, protected ClipTrackServices {
public:
    ClipTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption,
                 int height);

    TrackElement* AddElementForItem(const ItemHandle& item) { return Editor().AddElementForItem(item); }
    TrackElement* FindClipElement(int itemId) const { return Editor().FindClipElement(itemId); }
    int64_t RefreshTimes() { return Editor().RefreshTimes(); }
    // ClipTrackEditor::SplitAt's flags and answers.
    HResult SplitAt(int64_t t, int flags, int* newItemId) { return Editor().SplitAt(t, flags, newItemId); }
    bool RemoveTimeRange(int64_t start, int64_t end, bool reflow, bool shift, int editFlag)
    {
        return Editor().RemoveTimeRange(start, end, reflow, shift, editFlag);
    }

    // The row's removals and drag ends go through the editor, which keeps the model in step.
    bool RemoveElement(TrackElement* element) override { return Editor().RemoveElement(element, true); }
    void EndDrag() override { Editor().EndDrag(); }

protected:
    // What a click or a context-menu request on an element (null: on no element) reports.
    struct Report {
        int itemId = -1;
        int extra = 0;
    };
    virtual ClipTrackEditor& Editor() const = 0;
    virtual std::optional<Report> ClickReport(const TrackElement* hit) const = 0;
    virtual std::optional<Report> MenuReport(const TrackElement* hit) const { return ClickReport(hit); }
    // The track kind a report names.
    virtual int ReportKind(const TrackElement*) const { return GetTrackKind(); }

    int GetMediaKind(const wxString& path) override;
    bool OnMouseButton(TrackPoint point, bool isLeft, bool isDoubleClick, bool isDown) override;
    void RequestContextMenu(TrackPoint screenPoint) override;
};
