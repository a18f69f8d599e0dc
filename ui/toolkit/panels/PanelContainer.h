#pragma once
// A window that holds windowless elements (PanelElement) and routes to them what a
// window gets: painting, the pointer (the element under it is hot, a press and release
// on one element clicks it), the cursor and tool tip of the element under the pointer,
// and the keyboard focus (Tab moves it from element to element, Enter and Space click
// the focused one). The container owns its elements.
#include <memory>
#include <vector>

#include <wx/window.h>

#include "ui/toolkit/panels/PanelElement.h"

class PanelContainer : public wxWindow {
public:
    PanelContainer(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~PanelContainer() override;

    // Takes the element and answers it.
    template <typename Element>
    Element* AddElement(std::unique_ptr<Element> element)
    {
        Element* added = element.get();
        m_elements.push_back(std::move(element));
        Refresh();
        return added;
    }
    void RemoveElement(const PanelElement* element);
    // The element is no longer hot, pressed or focused (it is hidden or going).
    void ForgetElement(const PanelElement* element);
    const std::vector<std::unique_ptr<PanelElement>>& GetElements() const { return m_elements; }
    // The shown and enabled element under point, or null.
    PanelElement* HitTest(wxPoint point) const;
    PanelElement* GetHotElement() const { return m_hot; }
    PanelElement* GetPressedElement() const { return m_pressed; }
    PanelElement* GetFocusedElement() const { return m_focused; }
    void FocusElement(PanelElement* element);
    bool AcceptsFocus() const override;

protected:
    // Fills the background before the elements are drawn.
    virtual void PaintBackground(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void SetHot(PanelElement* element);
    // Whether window (or its ancestor) is a sibling after this container.
    bool ComesAfter(const wxWindow* window) const;
    // The next (or previous) enabled element after the focused one; null past the end.
    PanelElement* NextFocusable(bool forward) const;

    std::vector<std::unique_ptr<PanelElement>> m_elements;
    PanelElement* m_hot = nullptr;
    PanelElement* m_pressed = nullptr;
    PanelElement* m_focused = nullptr;
};
