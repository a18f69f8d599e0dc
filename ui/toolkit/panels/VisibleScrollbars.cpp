#include "ui/toolkit/panels/VisibleScrollbars.h"

#include <glib-object.h>

#include <wx/window.h>

namespace {

// The toolkit's own switch of a scrolled window's bars, set through its object
// property: wx has no call for it.
constexpr const char* kOverlayProperty = "overlay-scrolling";

void KeepInSight(wxWindow& window)
{
    auto* object = static_cast<GObject*>(static_cast<void*>(window.GetHandle()));
    if (object && G_IS_OBJECT(object) && g_object_class_find_property(G_OBJECT_GET_CLASS(object), kOverlayProperty))
        g_object_set(object, kOverlayProperty, FALSE, nullptr);
}

} // namespace

void KeepScrollbarsInSight(wxWindow& root)
{
    KeepInSight(root);
    for (wxWindow* child : root.GetChildren()) {
        if (!child->IsTopLevel())
            KeepScrollbarsInSight(*child);
    }
}
