#pragma once
// The small window that shows the result of a packaged player production: its player
// page, played in a web view at the player's size (where the system has one), and the
// files the production made. Activating a file (double click or Enter) or the Open
// button opens it through the result launcher.
//
// At most one popup exists: ResultPopupOwner::Reset replaces the one shown before.
#include <vector>

#include <wx/frame.h>
#include <wx/icon.h>

class wxButton;
class wxListBox;
class wxWebView;

class ResultPopupWindow : public wxFrame {
public:
    ResultPopupWindow();
    ~ResultPopupWindow() override;

    // Creates and shows the popup: a page as content shown in its web view with room for
    // a player of width x height, and the list of content first and then the other
    // files (a size of its own for 0 x 0 or without a web view).
    bool Create(int width, int height, const wxString& content, const std::vector<wxString>& files);
    void SetPopupIcon(const wxIcon& icon);
    // The popup goes with the program: it never keeps it running on its own.
    bool ShouldPreventAppExit() const override { return false; }

    // The listed files with their folders, in list order.
    const std::vector<wxString>& Files() const { return m_files; }
    wxListBox* FileList() const { return m_list; }
    // The view of the page; null without one.
    wxWebView* PageView() const { return m_pageView; }
    wxButton* OpenButton() const { return m_open; }

private:
    void OpenSelected();

    std::vector<wxString> m_files;
    wxListBox* m_list = nullptr;
    wxButton* m_open = nullptr;
    wxWebView* m_pageView = nullptr;
};

class ResultPopupOwner {
public:
    // Stores popup as the one shown, closing the one before; null just closes it.
    static void Reset(ResultPopupWindow* popup);
    static ResultPopupWindow* Current();
};
