/*
 * Translates between an overlay object's runtime type and its stored element name, using one
 * constant table for both directions. NameOf finds the row by type and Create finds it by name,
 * then calls that row's maker. Both stop at the first match, so a new kind needs one row with a
 * name and a type not used by another row.
 */
#include "playback/compose/OverlayKindNames.h"

#include <array>
#include <typeinfo>

#include "model/overlays/OverlayObjectA.h"
#include "model/overlays/OverlayObjectB.h"
#include "model/overlays/OverlayObjectC.h"
#include "model/overlays/OverlayObjectD.h"
#include "model/overlays/OverlayObjectE.h"
#include "model/overlays/OverlayObjectF.h"
#include "model/overlays/OverlayObjectG.h"
#include "model/overlays/OverlayObjectH.h"

namespace OverlayKindNames {

namespace {

struct KindRow {
    const char* elementName;
    // A reference, because type_info cannot be copied; what typeid yields lives until the program
    // ends.
    const std::type_info& kind;
    std::unique_ptr<OverlayObject> (*make)(TimelineItems* host, int ownerItemId);
};

// Gives each row a function pointer of the same signature, so a kind must be constructible from a
// host and an owner id.
template <class Kind>
std::unique_ptr<OverlayObject> Make(TimelineItems* host, int ownerItemId)
{
    return std::make_unique<Kind>(host, ownerItemId);
}

// Kinds are matched exactly (a slide object is not taken for a picture).
const std::array<KindRow, 8> kRows = {{
    {"PictureObject", typeid(OverlayObjectA), &Make<OverlayObjectA>},
    {"HighlightObject", typeid(OverlayObjectB), &Make<OverlayObjectB>},
    {"TextObject", typeid(OverlayObjectC), &Make<OverlayObjectC>},
    {"SlidesObject", typeid(OverlayObjectD), &Make<OverlayObjectD>},
    {"ShapeObject", typeid(OverlayObjectE), &Make<OverlayObjectE>},
    {"PointerObject", typeid(OverlayObjectF), &Make<OverlayObjectF>},
    {"NoteObject", typeid(OverlayObjectG), &Make<OverlayObjectG>},
    {"TitleObject", typeid(OverlayObjectH), &Make<OverlayObjectH>},
}};

} // namespace

bool NameOf(const OverlayObject& object, wxString* name)
{
    for (const KindRow& row : kRows)
        if (typeid(object) == row.kind) {
            *name = wxString::FromUTF8(row.elementName);
            return true;
        }
    // name is left untouched here, so callers must test the result before reading it.
    return false;
}

std::unique_ptr<OverlayObject> Create(const wxString& name, TimelineItems* host, int ownerItemId)
{
    for (const KindRow& row : kRows)
        if (name == wxString::FromUTF8(row.elementName))
            return row.make(host, ownerItemId);
    return nullptr;
}

} // namespace OverlayKindNames
