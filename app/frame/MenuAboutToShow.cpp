#include "app/frame/MenuAboutToShow.h"

#include <glib-object.h>

#include <wx/menu.h>

namespace {

using Call = std::function<void()>;

void RunCall(gpointer, gpointer call)
{
    (*static_cast<Call*>(call))();
}

void DeleteCall(gpointer call, GClosure*)
{
    delete static_cast<Call*>(call);
}

} // namespace

void CallWhenMenuIsAboutToShow(wxMenu& menu, std::function<void()> call)
{
    // The menu widget is shown at the start of its pop-up, ahead of its sizing and
    // mapping, and hidden again when it closes.
    g_signal_connect_data(menu.m_menu, "show", G_CALLBACK(RunCall), new Call(std::move(call)), DeleteCall,
                          GConnectFlags{});
}
