#pragma once
// The content of the item menus: commands and their texts in menu order (command 0
// is a separator).
#include <span>

struct ContextMenuRow {
    int command;
    int textId;
};

// Empty for a menu that has no content here.
std::span<const ContextMenuRow> ContextMenuRows(int menuId);
