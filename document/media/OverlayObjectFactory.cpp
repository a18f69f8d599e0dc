/*
 * Turns a type name, as stored in object documents, into a new object of the matching class. A
 * table pairs each class's TypeName with a function that constructs it, so a new kind needs a row
 * here. Without one its name gives null, and CreateObjectsFromDocument passes over its elements.
 */
#include "document/media/OverlayObjectFactory.h"

#include "model/overlays/OverlayObjectA.h"
#include "model/overlays/OverlayObjectB.h"
#include "model/overlays/OverlayObjectC.h"
#include "model/overlays/OverlayObjectD.h"
#include "model/overlays/OverlayObjectE.h"
#include "model/overlays/OverlayObjectF.h"

namespace {

// A constructor has no address to store, so each class gets an instance of this function, all with
// the one signature the table needs.
template <typename Kind>
std::unique_ptr<OverlayObject> Make(TimelineItems* host, int ownerItemId)
{
    return std::make_unique<Kind>(host, ownerItemId);
}

} // namespace

std::unique_ptr<OverlayObject> CreateOverlayObject(const wxString& typeName, TimelineItems* host, int ownerItemId)
{
    using Maker = std::unique_ptr<OverlayObject> (*)(TimelineItems*, int);
    static const std::pair<const char*, Maker> kinds[] = {
        {OverlayObjectA::TypeName, &Make<OverlayObjectA>}, {OverlayObjectB::TypeName, &Make<OverlayObjectB>},
        {OverlayObjectC::TypeName, &Make<OverlayObjectC>}, {OverlayObjectD::TypeName, &Make<OverlayObjectD>},
        {OverlayObjectE::TypeName, &Make<OverlayObjectE>}, {OverlayObjectF::TypeName, &Make<OverlayObjectF>},
    };
    // The comparison is exact and regards case.
    for (const auto& [name, make] : kinds)
        if (typeName == name)
            return make(host, ownerItemId);
    return nullptr;
}
