#pragma once
// What the overlay editor asks of the main window: the play position, the preview,
// the undo history and where the styles are kept.
#include <cstdint>

#include <wx/string.h>

#include "ui/hosts/SettingsHost.h"
#include "ui/hosts/UndoPointHost.h"

class OverlayEditorHost : public SettingsHost, public UndoPointHost {
public:
    // The editor closed; with commit, the pending undo step is kept.
    virtual void OnOverlayEditorClosed(bool commit) = 0;

    virtual void Seek(int64_t /*time*/) {}
    virtual int64_t GetCurrentTime() { return 0; }
    // Redraws the preview with the objects as they are now.
    virtual void RefreshPreview() {}
    // The user ended the editing of the current object with the keyboard.
    virtual void EndObjectEditing() {}
    virtual void OnObjectAdded(int /*id*/) {}
    // The preview forgets the object (it is about to be removed).
    virtual void RemoveObjectFromPlayer(int /*id*/) {}
    // The preview marks the object as the one being edited.
    virtual void SelectObjectInPlayer(int /*id*/) {}
    // The folder of the shipped styles (empty: the default one).
    virtual wxString GetStyleFolder() { return wxString(); }
    // The length of a new object, in 100-ns units.
    virtual int64_t GetDefaultObjectLength() { return 50'000'000; }
    virtual void OnStylesChanged() {}

protected:
    ~OverlayEditorHost() = default;
};
