#pragma once
// What the rich-text editor asks of the window that embeds it: the placement of the
// text in the owner's object (-1, 0 or 1; any other value: none) and a switch of the
// owner's own (the toolbar's option button), and a word when the text changed.
class RichTextEditorOwner {
public:
    virtual int GetPlacement() = 0;
    virtual void SetPlacement(int value) = 0;
    virtual bool GetOption() = 0;
    virtual void SetOption(bool on) = 0;
    virtual void OnTextChanged() = 0;

protected:
    ~RichTextEditorOwner() = default;
};

// What the editor's text control tells the editor: its content changed (also said when
// the focus leaves it, so the format boxes show the selection's format again).
class RichTextEditorSink {
public:
    virtual void OnContentChanged() = 0;

protected:
    ~RichTextEditorSink() = default;
};
