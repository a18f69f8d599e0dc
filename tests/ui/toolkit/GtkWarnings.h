#pragma once
// Collects what GTK logs as a warning or worse while it lives, for tests that hold a
// window to saying nothing.
#include <glib.h>

#include <string>
#include <vector>

class GtkWarnings {
public:
    GtkWarnings()
    {
        m_handler = g_log_set_handler(
            "Gtk", static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL | G_LOG_FLAG_FATAL),
            &GtkWarnings::Collect, this);
    }
    ~GtkWarnings() { g_log_remove_handler("Gtk", m_handler); }
    GtkWarnings(const GtkWarnings&) = delete;
    GtkWarnings& operator=(const GtkWarnings&) = delete;

    const std::vector<std::string>& Messages() const { return m_messages; }

private:
    static void Collect(const gchar*, GLogLevelFlags, const gchar* message, gpointer self)
    {
        static_cast<GtkWarnings*>(self)->m_messages.emplace_back(message ? message : "");
    }

    guint m_handler = 0;
    std::vector<std::string> m_messages;
};
