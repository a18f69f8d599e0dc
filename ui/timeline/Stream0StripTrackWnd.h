#pragma once
// The list-entry strip (stream 0): a mark per entry of the model's list and the items
// of the stream. A left press on an entry reports its position in the list (extra); a
// context-menu request reports the entry's id, or -1.
#include "ui/timeline/TrackWnd.h"

class Stream0StripTrackWnd : public TrackWnd {
public:
    Stream0StripTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption);

    int GetTrackKind() const override { return 9; }
    TrackElement* AddElementForItem(const ItemHandle& item);
    // Null when the model has no entry of that id.
    TrackElement* AddElementForListEntry(int entryId);
    // A moved entry closes the edit the press opened.
    void EndDrag() override;

protected:
    bool IsEntryElement(const TrackElement& element) const override
    {
        return element.ElementIsKindOf(TypeIdListEntry);
    }
    std::optional<Report> ClickReport(const TrackElement* hit, bool isLeft, bool isDoubleClick,
                                      bool isDown) const override;
    std::optional<Report> MenuReport(const TrackElement* hit) const override;
};
