#pragma once
// One list of recently used files as a sub-menu of the File menu. The menu keeps a
// plain item with the list's title until the list holds a path; from then on that
// item is replaced, in place, by a sub-menu with one numbered entry per path.
#include <wx/string.h>

class PathList;
class wxMenu;

class RecentFilesMenu {
public:
    // The most entries a list holds, and so the number of command ids it uses.
    static constexpr int kCapacity = 8;
    // File names longer than this are shortened in the middle.
    static constexpr size_t kLongestName = 40;

    // itemId names the menu item that holds the list; entries get the commands
    // firstCommandId .. firstCommandId + kCapacity - 1, newest first.
    RecentFilesMenu(int itemId, int firstCommandId) : m_itemId(itemId), m_firstCommandId(firstCommandId) {}

    // The entry text for the 1-based number and path: the number as mnemonic, then
    // the file name (mnemonic marks in it shown as they are).
    static wxString Label(int number, const wxString& path);

    // Limits list to kCapacity.
    static void Limit(PathList& list);
    // When list holds a path, shows it in menu; an empty list leaves the plain item,
    // disabled.
    void Build(wxMenu& menu, const PathList& list) const;
    // Replaces the item by a sub-menu of list's entries (empty for an empty list).
    void Update(wxMenu& menu, const PathList& list) const;

    // The list index of a command id, or -1 when the id is not one of this list's.
    int IndexOfCommand(int commandId) const;
    int FirstCommandId() const { return m_firstCommandId; }
    int LastCommandId() const { return m_firstCommandId + kCapacity - 1; }

private:
    int m_itemId;
    int m_firstCommandId;
};
