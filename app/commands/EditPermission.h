#pragma once
// Whether a timeline edit may start while the shown panes stay open: each open pane
// that works on what the edit would change refuses it with a hint saying why.
struct OpenEditingPanes {
    bool annotation = false;
    bool overlayEditor = false;
    bool taskPanelShown = false; // one of the task panels is the shown pane
    bool itemParams = false;
    bool objectProperties = false;
    bool itemList = false;
    bool audioRecord = false;
    bool caption = false;
};

// 0 when an edit of kind (with flag) may start; else the string id of the hint. When
// several panes refuse, the last rule that matches names the hint.
int EditRefusalHint(int kind, int flag, const OpenEditingPanes& panes);
