#pragma once
// What the timeline pane asks of the main window: undo steps around its edits, change
// and focus notices, and the values its edits take from the settings.
#include <cstdint>
#include <optional>

#include <wx/string.h>

#include "model/TimeValues.h"

class MainWindowSettings;

class TimelinePaneListener {
public:
    // An edit of the model starts: the project as it is now becomes a pending undo
    // step named description; OnEditFinished keeps it.
    virtual void TakeDescribedUndoSnapshot(const wxString& description) = 0;
    virtual void OnEditFinished() = 0;
    virtual void OnModelChanged() = 0;
    virtual void OnTimelineFocused() = 0;
    virtual void OnTimelineFocusLost() = 0;
    // The selection became a point the user chose (the end of an inserted item).
    virtual void OnSelectionPointChosen(int64_t time) = 0;
    // Media were dropped on the timeline; mainVideoFilled: the main video was empty before.
    virtual void OnMediaDropped(bool mainVideoFilled) = 0;
    // The length a newly laid transition gets.
    virtual int64_t GetDefaultTransitionLength() = 0;
    // The length a picture laid on the timeline gets; registered: a picture that
    // carries its own frame region.
    virtual int64_t GetPictureLength(bool /*registered*/) { return 5 * UnitsPerSecond; }
    // A right click or the menu key over the timeline: the menu of the item (an item
    // id, or -1 over an empty lane) or of the ruler's range, of track kind, at the
    // screen point; extra is what the kind reports besides (a junction flag, a marker).
    virtual void OnTrackContextMenu(int /*kind*/, int /*itemId*/, int /*extra*/, int /*screenX*/, int /*screenY*/) {}
    // A click on the timeline: on an item of track kind (an item id, -1 over empty
    // space) with what the kind reports besides (a marker's id, a caption's or an
    // entry's index); pressed: the left button, doubleClick: a double click, context:
    // the button went down (a release reports false). The item becomes the one the
    // window's item commands work on. True lets the track go on with the click.
    virtual bool OnItemAction(int /*kind*/, int /*itemId*/, int /*extra*/, bool /*pressed*/, bool /*doubleClick*/,
                              bool /*context*/)
    {
        return true;
    }
    // An object of a lane is picked up for a drag: the window keeps it as it is.
    virtual void OnObjectGrabbed(int /*objectId*/) {}
    // During that drag the object would start at time with the pointer over
    // pointerTime: the window moves it to the clip there when it fits; true when it did.
    virtual bool MoveObjectToClipAt(int /*objectId*/, int64_t /*time*/, int64_t /*pointerTime*/) { return false; }
    // The window's settings record; null when it keeps none (then nobody is asked how
    // to combine the videos, a recording's captions are left out and no snapping
    // switch is on).
    virtual MainWindowSettings* GetMainWindowSettings() { return nullptr; }
    // True while the window shows a single medium: the second video is not asked about.
    virtual bool IsSpecialMode() { return false; }
    // The second video goes into the main picture (flag) or not.
    virtual void SetSecondVideoFlag(bool) {}
    // The open project keeps how its second video is combined (0: inside the main
    // picture, 1: apart) once the user chose; none before.
    virtual void SetSecondVideoChoice(int) {}
    virtual std::optional<int> GetSecondVideoChoice() { return std::nullopt; }
    // A picture file dropped over the object lanes becomes an object shown over the video
    // at time; false when the file is no readable picture or no clip lies there.
    virtual bool AddPictureObject(const wxString& /*path*/, int64_t /*time*/) { return false; }
    // Whether the notice about a file whose picture was left out may come up; the
    // notice's check box switches it off.
    virtual bool IsMediaNoticeOn() { return false; }
    virtual void SetMediaNoticeOn(bool) {}

protected:
    ~TimelinePaneListener() = default;
};
