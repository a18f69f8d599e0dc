#pragma once
// How the preview canvas hands a file or a transition to the window that shows it:
// the clip player, the audio monitor and the transition preview. Each open is queued
// by the window and loaded later; a non-zero result means it was refused at once.
#include <wx/string.h>

class PreviewMediaOpeners {
public:
    virtual ~PreviewMediaOpeners() = default;
    virtual int OpenMedia(const wxString& path) = 0;
    virtual int OpenPicture(const wxString& path) = 0;
    virtual int OpenAudio(const wxString& path) = 0;
    // The clip player shows its content as a still picture.
    virtual void MarkStillPicture() = 0;
    // The transition type (its index in the transition table) the transition preview plays.
    virtual void SetTransition(int typeIndex) = 0;
    // The selection end the project preview keeps.
    virtual void SetProjectSelectionEnd(int64_t end) = 0;
};
