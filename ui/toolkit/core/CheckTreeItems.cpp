/*
 * Stores the rows of a tree as a flat list in which parenthood follows from order and level: a
 * row's children come right after it, one level deeper. Indent and Outdent first ask CanIndent and
 * CanOutdent, then change the level and update the check and lock of the rows affected. The plain
 * setters change one field and leave the neighbours alone, so a caller using them must keep levels
 * and locks in step itself.
 */
#include "ui/toolkit/core/CheckTreeItems.h"

int CheckTreeItems::Insert(int index, const wxString& label, std::intptr_t userData)
{
    if (index < 0 || index > Count())
        return -1;
    CheckTreeItem item;
    item.label = label;
    item.userData = userData;
    m_items.insert(m_items.begin() + index, item);
    return index;
}

bool CheckTreeItems::Delete(int index)
{
    if (!IsValid(index))
        return false;
    m_items.erase(m_items.begin() + index);
    return true;
}

const CheckTreeItem& CheckTreeItems::Item(int index) const
{
    static const CheckTreeItem fresh;
    return IsValid(index) ? m_items[static_cast<size_t>(index)] : fresh;
}

void CheckTreeItems::SetCheck(int index, int state)
{
    const bool twoState = m_style == CheckStyle::ManualTwoState || m_style == CheckStyle::AutoCheckBox;
    if (state == Indeterminate && twoState)
        return;
    if (CheckTreeItem* item = Mutable(index))
        item->check = state;
}

void CheckTreeItems::SetLevel(int index, int level)
{
    if (CheckTreeItem* item = Mutable(index))
        item->level = level;
}

void CheckTreeItems::SetItemEnabled(int index, bool enabled)
{
    if (CheckTreeItem* item = Mutable(index))
        item->enabled = enabled;
}

void CheckTreeItems::SetNoChildren(int index, bool noChildren)
{
    // One flag serves both meanings: a row with children is a row whose box CanToggle refuses.
    if (CheckTreeItem* item = Mutable(index))
        item->checkBoxEnabled = noChildren;
}

void CheckTreeItems::SetLabel(int index, const wxString& label)
{
    if (CheckTreeItem* item = Mutable(index))
        item->label = label;
}

bool CheckTreeItems::TogglesOnUserInput() const
{
    return m_style != CheckStyle::ManualTwoState && m_style != CheckStyle::ManualThreeState;
}

int CheckTreeItems::NextState(int state) const
{
    const int modulo = m_style == CheckStyle::AutoThreeState ? 3 : 2;
    // In a two-state cycle a stored Indeterminate (2) counts as Checked, so the next state is
    // Unchecked; without this, (2 + 1) % 2 would give Checked.
    if (state == modulo)
        state = modulo - 1;
    return (state + 1) % modulo;
}

bool CheckTreeItems::CanIndent(int index) const
{
    if (index <= 0 || !IsValid(index))
        return false;
    const int above = GetLevel(index - 1), level = GetLevel(index);
    // The row above must either be deeper already, or be a checked row of the same level that can
    // become the parent.
    return above > level || (above == level && GetCheck(index - 1) == Checked);
}

bool CheckTreeItems::CanOutdent(int index) const
{
    if (index <= 0 || !IsValid(index) || GetLevel(index) <= 0)
        return false;
    // A row followed by a deeper one has children and may not move out without them.
    return index == Count() - 1 || GetLevel(index + 1) <= GetLevel(index);
}

// The neighbour rules never touch item 0: it is the list's fixed top row.
bool CheckTreeItems::Indent(int index)
{
    if (!CanIndent(index))
        return false;
    const int level = GetLevel(index);
    SetLevel(index, level + 1);
    // Rows that were its children, one level deeper, are now its siblings, so its box is unlocked.
    SetNoChildren(index, true);
    if (index - 1 > 0 && GetLevel(index - 1) == level) {
        SetCheck(index - 1, Checked);
        SetNoChildren(index - 1, false);
    }
    return true;
}

bool CheckTreeItems::Outdent(int index)
{
    if (!CanOutdent(index))
        return false;
    const int level = GetLevel(index);
    SetLevel(index, level - 1);
    if (index - 1 > 0)
        SetNoChildren(index - 1, true);
    // Following rows of the old level now lie below this one as children. With levels 0, 1, 2, 2,
    // moving row 2 out gives 0, 1, 1, 2: row 1 is unlocked, and row 2 is checked and locked as the
    // parent of row 3.
    if (IsValid(index + 1) && GetLevel(index + 1) == level) {
        SetCheck(index, Checked);
        SetNoChildren(index, false);
    }
    return true;
}

CheckTreeHit CheckTreeItems::HitTest(int x, int y, int topIndex, int rowHeight, int boxWidth) const
{
    // Negative y needs its own test, because division rounds towards zero and -5 / 18 would hit
    // the top row.
    if (rowHeight <= 0 || y < 0)
        return {};
    const int index = topIndex + y / rowHeight;
    if (!IsValid(index))
        return {};
    const int indent = GetIndentWidthOf(index);
    // Both ends count: at level 2 the indent is 40, so a box 13 wide is hit from x = 41 to 55.
    return {index, x >= indent + 1 && x <= indent + boxWidth + 2};
}
