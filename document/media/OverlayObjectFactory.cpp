#include "document/media/OverlayObjectFactory.h"

#include "model/OverlayObjectA.h"
#include "model/OverlayObjectB.h"
#include "model/OverlayObjectC.h"
#include "model/OverlayObjectD.h"
#include "model/OverlayObjectE.h"
#include "model/OverlayObjectF.h"

namespace {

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
    for (const auto& [name, make] : kinds)
        if (typeName == name)
            return make(host, ownerItemId);
    return nullptr;
}
