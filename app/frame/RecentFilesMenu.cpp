/*
 * Shows a list of paths as a sub-menu whose command ids run in list order, so IndexOfCommand can
 * turn a chosen id back into a list index. The list itself stays with the caller, and Update must
 * run again after it changes.
 */
#include "app/frame/RecentFilesMenu.h"

#include <wx/menu.h>

#include "document/preferences/PathList.h"
#include "platform/files/PathHelpers.h"

namespace {

const wxString kEllipsis = wxString::FromUTF8("\xE2\x80\xA6");

// Keeps both ends of a long name, so that its start and its extension stay readable.
wxString ShortenInTheMiddle(const wxString& name, size_t longest)
{
    if (name.length() <= longest)
        return name;
    // One character is set aside for the ellipsis. With 50 characters and a limit of 40, 39 are
    // kept: 20 in front and 19 behind.
    const size_t kept = longest - 1;
    const size_t head = (kept + 1) / 2;
    return name.Left(head) + kEllipsis + name.Right(kept - head);
}

} // namespace

wxString RecentFilesMenu::Label(int number, const wxString& path)
{
    wxString name = ShortenInTheMiddle(GetFileNameOfPath(path), kLongestName);
    // Doubling comes after shortening, so a pair is not cut apart.
    name.Replace("&", "&&");
    return wxString::Format("&%d %s", number, name);
}

void RecentFilesMenu::Limit(PathList& list)
{
    list.SetMaximum(kCapacity);
}

void RecentFilesMenu::Build(wxMenu& menu, const PathList& list) const
{
    if (list.Entries().empty()) {
        if (wxMenuItem* item = menu.FindChildItem(m_itemId))
            item->Enable(false);
        return;
    }
    Update(menu, list);
}

void RecentFilesMenu::Update(wxMenu& menu, const PathList& list) const
{
    size_t position = 0;
    wxMenuItem* item = menu.FindChildItem(m_itemId, &position);
    if (!item)
        return;
    auto* entries = new wxMenu;
    int number = 1;
    for (const wxString& path : list.Entries()) {
        if (number > kCapacity)
            break;
        entries->Append(m_firstCommandId + number - 1, Label(number, path), path);
        ++number;
    }
    // The label is copied before Destroy deletes the item. The sub-menu takes the same id and
    // position, so the next Update finds it again.
    const wxString text = item->GetItemLabel();
    menu.Destroy(item);
    menu.Insert(position, m_itemId, text, entries);
}

int RecentFilesMenu::IndexOfCommand(int commandId) const
{
    return commandId >= m_firstCommandId && commandId <= LastCommandId() ? commandId - m_firstCommandId : -1;
}
