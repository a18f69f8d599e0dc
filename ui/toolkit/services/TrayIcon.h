#pragma once
// One icon in the desktop's notification area, with a tip, that reports a double
// click to its receiver. Many desktops have no notification area: then Show fails
// and everything else still works without the icon.
#include <functional>

#include <wx/icon.h>
#include <wx/string.h>

class wxTaskBarIcon;

class TrayIcon {
public:
    // The longest tip the notification area shows.
    static constexpr size_t MaxTipLength = 128;

    TrayIcon() = default;
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Called on a double click on the icon (the owner restores its window).
    void SetReceiver(std::function<void()> onDoubleClick) { m_onDoubleClick = std::move(onDoubleClick); }
    void SetTip(const wxString& tip, bool refresh);
    void SetIcon(const wxIcon& icon, bool refresh);
    const wxString& GetTip() const { return m_tip; }
    const wxIcon& GetIcon() const { return m_icon; }
    // False when the desktop has no notification area (or no icon was set).
    bool Show();
    void Hide();
    void Refresh();
    bool IsShown() const { return m_shown; }

    // What a double click on the icon does; the icon's event handler calls it.
    void OnDoubleClick();

private:
    std::function<void()> m_onDoubleClick;
    wxTaskBarIcon* m_taskBarIcon = nullptr; // destroyed through wxTaskBarIcon::Destroy
    wxString m_tip;
    wxIcon m_icon;
    bool m_shown = false;
};
