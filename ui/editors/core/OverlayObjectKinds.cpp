/*
 * Maps a style to the class of overlay object it makes, and tells which objects are drawn from a
 * style. MakeForStyle goes by the picture name in the style's key, while IsStyled goes by the
 * exact class of an existing object, so a new styled class needs an entry in both.
 */
#include "ui/editors/core/OverlayObjectKinds.h"

#include <typeinfo>

#include "model/overlays/OverlayObjectA.h"
#include "model/overlays/OverlayObjectB.h"
#include "model/overlays/OverlayObjectC.h"
#include "model/overlays/OverlayObjectE.h"
#include "model/overlays/OverlayObjectF.h"
#include "platform/files/PathHelpers.h"

namespace ObjectKind {

const wxString K1 = OverlayObjectB::TypeName;
const wxString K2 = OverlayObjectF::TypeName;
const wxString K3 = OverlayObjectA::TypeName;
const wxString K4 = OverlayObjectC::TypeName;

const wxString HighlightPicture = wxT("highlight.png");
const wxString PointerPicture = wxT("pointer.png");
const wxString ShapePicture = wxT("shape.png");
const wxString PlayerOnlyPicture = wxT("hotspot.png");

bool IsStyled(const OverlayObject& object)
{
    // Exact classes: a slide object is a picture object too, but shows its own pictures.
    const std::type_info& kind = typeid(object);
    return kind == typeid(OverlayObjectA) || kind == typeid(OverlayObjectB) || kind == typeid(OverlayObjectE) ||
           kind == typeid(OverlayObjectF);
}

// The comparison ignores case, so "Shape.PNG" makes the same class as "shape.png".
std::unique_ptr<OverlayObject> MakeForStyle(const wxString& key, TimelineItems* host, int ownerItemId)
{
    const wxString name = GetFileNameOfPath(key);
    if (name.CmpNoCase(HighlightPicture) == 0)
        return std::make_unique<OverlayObjectB>(host, ownerItemId);
    if (name.CmpNoCase(PointerPicture) == 0)
        return std::make_unique<OverlayObjectF>(host, ownerItemId);
    if (name.CmpNoCase(ShapePicture) == 0)
        return std::make_unique<OverlayObjectE>(host, ownerItemId);
    // PlayerOnlyPicture is not tested above, so its style makes this class too.
    return std::make_unique<OverlayObjectA>(host, ownerItemId);
}

} // namespace ObjectKind
