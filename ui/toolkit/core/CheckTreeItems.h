#pragma once
// The items of a check tree list: a flat list of rows, each with a check state, an
// indent level, an enabled flag and a flag that its check box may be changed (false
// for a parent, whose box stays checked and locked). Holds the tree rules (what may
// be indented or outdented, the next check state, where a click lands) so that the
// list window only draws and forwards input.
#include <cstdint>
#include <vector>

#include <wx/string.h>

// How the check boxes react; the values are the platform's button styles.
enum class CheckStyle {
    AutoTwoState = 0,   // toggled by the user, two states
    ManualTwoState = 2, // toggled by the caller only
    AutoCheckBox = 3,   // toggled by the user, two states
    ManualThreeState = 5,
    AutoThreeState = 6,
};

enum CheckState { Unchecked = 0, Checked = 1, Indeterminate = 2 };

struct CheckTreeItem {
    wxString label;
    int check = Unchecked;
    int level = 0;
    bool enabled = true;
    bool checkBoxEnabled = true; // false for a parent: its box is locked
    std::intptr_t userData = 0;
};

// Where a point in the list lies: the item under it (-1 for none) and whether it is
// on that item's check box.
struct CheckTreeHit {
    int index = -1;
    bool onCheckBox = false;
    bool operator==(const CheckTreeHit&) const = default;
};

class CheckTreeItems {
public:
    static constexpr int IndentPerLevel = 20;

    explicit CheckTreeItems(CheckStyle style = CheckStyle::AutoTwoState) : m_style(style) {}

    CheckStyle Style() const { return m_style; }
    void SetStyle(CheckStyle style) { m_style = style; }

    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsValid(int index) const { return index >= 0 && index < Count(); }
    // Adds an item at the end, or before index; returns its index (-1 for a bad index).
    int Insert(int index, const wxString& label, std::intptr_t userData = 0);
    int Add(const wxString& label, std::intptr_t userData = 0) { return Insert(Count(), label, userData); }
    bool Delete(int index);
    void Clear() { m_items.clear(); }

    // An index outside the list reads as a fresh item; setters ignore it.
    const CheckTreeItem& Item(int index) const;
    int GetCheck(int index) const { return Item(index).check; }
    int GetLevel(int index) const { return Item(index).level; }
    bool IsItemEnabled(int index) const { return Item(index).enabled; }
    bool HasNoChildren(int index) const { return Item(index).checkBoxEnabled; }
    wxString GetLabel(int index) const { return Item(index).label; }
    void SetCheck(int index, int state);
    void SetLevel(int index, int level);
    void SetItemEnabled(int index, bool enabled);
    void SetNoChildren(int index, bool noChildren);
    void SetLabel(int index, const wxString& label);

    static int GetIndentWidth(int level) { return level * IndentPerLevel; }
    int GetIndentWidthOf(int index) const { return GetIndentWidth(GetLevel(index)); }

    // Whether the user's click or Space changes check states in this style.
    bool TogglesOnUserInput() const;
    // The state after state in this style's cycle (0, 1 or 0, 1, 2).
    int NextState(int state) const;
    // Whether the user may toggle index's box: enabled item with an unlocked box.
    bool CanToggle(int index) const { return IsItemEnabled(index) && HasNoChildren(index); }

    bool CanIndent(int index) const;
    bool CanOutdent(int index) const;
    // Move index one level in or out, adopting or releasing its neighbours as parent
    // and child; false when the move is not allowed.
    bool Indent(int index);
    bool Outdent(int index);

    // Hit test of a list with fixed rows of rowHeight starting at topIndex; the check
    // box of a row runs from its indent + 1 to its indent + boxWidth + 2.
    CheckTreeHit HitTest(int x, int y, int topIndex, int rowHeight, int boxWidth) const;

private:
    CheckTreeItem* Mutable(int index) { return IsValid(index) ? &m_items[static_cast<size_t>(index)] : nullptr; }

    CheckStyle m_style;
    std::vector<CheckTreeItem> m_items;
};
