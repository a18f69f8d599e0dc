#pragma once
// The overlay object kinds as the object editor tells them apart: by the kind name an
// object reports (K1 highlight, K2 pointer, K3 picture — the styled callout with
// text —, K4 text), and which class a style's picture makes: the highlight, pointer
// and shape styles have pictures of fixed names, every other style makes a picture
// object.
#include <memory>

#include <wx/string.h>

class OverlayObject;
class TimelineItems;

namespace ObjectKind {
extern const wxString K1; // highlight
extern const wxString K2; // pointer
extern const wxString K3; // picture (callout)
extern const wxString K4; // text

// Picture names of the styles that make the other classes (the style's key's file name).
extern const wxString HighlightPicture; // F1
extern const wxString PointerPicture;   // F2
extern const wxString ShapePicture;     // F3
// The picture of the style whose objects are always player-only (N1).
extern const wxString PlayerOnlyPicture;

// Whether the object is of a kind drawn from a style (picture, highlight, pointer, shape).
bool IsStyled(const OverlayObject& object);
// A new object of the class the style with that key makes, for host's clip ownerItemId.
std::unique_ptr<OverlayObject> MakeForStyle(const wxString& key, TimelineItems* host, int ownerItemId);
} // namespace ObjectKind
