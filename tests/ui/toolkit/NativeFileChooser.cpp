/*
 * Finds the GTK file chooser on the screen and plays steps on it from a timer. The timers start
 * before action, which is expected to open the chooser and return when it closes; meanwhile the
 * ticks arrive through the running event loop. Each tick takes a fresh view, so a step works with
 * the chooser's present state.
 */
#include "tests/ui/toolkit/NativeFileChooser.h"

#include <gtk/gtk.h>

#include <wx/timer.h>

namespace {

wxRect ScreenRectOf(GtkWidget* widget)
{
    // A null or unmapped widget gives an empty rectangle, so the result of FindComboBox can be
    // passed on unchecked.
    if (!widget || !gtk_widget_get_mapped(widget))
        return {};
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    int x = 0, y = 0, originX = 0, originY = 0;
    if (!gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y))
        return {};
    // x and y are relative to the toplevel: with its origin at 100,50, a widget at 20,300 lies at
    // 120,350 on the screen.
    gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
    return {originX + x, originY + y, allocation.width, allocation.height};
}

// The first shown combo box under widget: the chooser has one, for the file types.
GtkWidget* FindComboBox(GtkWidget* widget)
{
    if (GTK_IS_COMBO_BOX(widget) && gtk_widget_get_mapped(widget))
        return widget;
    if (!GTK_IS_CONTAINER(widget))
        return nullptr;
    GtkWidget* found = nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* child = children; child && !found; child = child->next)
        found = FindComboBox(GTK_WIDGET(child->data));
    // The list belongs to the caller, the widgets in it do not.
    g_list_free(children);
    return found;
}

GtkWidget* ShownChooserDialog()
{
    GtkWidget* shown = nullptr;
    GList* windows = gtk_window_list_toplevels();
    // The loop does not stop at a match, so of several mapped choosers the last in the list is
    // taken.
    for (GList* window = windows; window; window = window->next)
        if (GTK_IS_FILE_CHOOSER_DIALOG(window->data) && gtk_widget_get_mapped(GTK_WIDGET(window->data)))
            shown = GTK_WIDGET(window->data);
    g_list_free(windows);
    return shown;
}

} // namespace

std::optional<FileChooserView> ShownFileChooser()
{
    GtkWidget* dialog = ShownChooserDialog();
    if (!dialog)
        return std::nullopt;
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    FileChooserView view;
    view.typeBox = ScreenRectOf(FindComboBox(dialog));
    view.acceptButton = ScreenRectOf(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT));
    if (gchar* name = gtk_file_chooser_get_current_name(chooser)) {
        view.name = wxString::FromUTF8(name);
        g_free(name);
    }
    GSList* filters = gtk_file_chooser_list_filters(chooser);
    // The index is -1 when no filter of the list is selected.
    view.filterIndex = g_slist_index(filters, gtk_file_chooser_get_filter(chooser));
    g_slist_free(filters);
    return view;
}

bool RunFileChooserSteps(const std::function<void()>& action, const std::vector<FileChooserStep>& steps)
{
    size_t next = 0;
    wxTimer stepping, guard;
    stepping.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const std::optional<FileChooserView> view = ShownFileChooser();
        if (!view || next >= steps.size())
            return;
        wxUIActionSimulator input;
        // A step that returns false runs again at the next tick, 400 ms later.
        if (steps[next](*view, input))
            ++next;
    });
    guard.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        // Cancelling lets action return after 20 seconds; if steps are left by then, the result is
        // false.
        if (GtkWidget* dialog = ShownChooserDialog())
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    });
    stepping.Start(400);
    guard.StartOnce(20000);
    action();
    return next == steps.size();
}
