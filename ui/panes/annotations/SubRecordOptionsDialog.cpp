/*
 * Adds the choice between the element's options and the sub-record's own to the shared options
 * dialog. While the element's apply, they replace the working options and the controls are
 * disabled, so GetOptions() returns the options that apply in either case. A click on a radio
 * button reads the choice and then redraws the controls to match.
 */
#include "ui/panes/annotations/SubRecordOptionsDialog.h"

#include <wx/radiobut.h>

#include "resources/StringTable.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"

using namespace annotationids;

SubRecordOptionsDialog::SubRecordOptionsDialog(wxWindow* parent, const AnnotationOptions& own,
                                               const AnnotationOptions& element, bool useElementOptions,
                                               AnnotationOptionsSource& source)
    : AnnotationOptionsDialog(parent, LoadResourceString(kStrOptionsTitle), own, source), m_element(element),
      m_useElement(useElementOptions), m_initialUseElement(useElementOptions)
{
    const int elementCaption = own.variant != 0 ? kStrUseElementOptions1 : kStrUseElementOptions0;
    m_elementChoice = new wxRadioButton(this, kIdUseElementOptions, LoadResourceString(elementCaption),
                                        wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_ownChoice = new wxRadioButton(this, kIdUseOwnOptions, LoadResourceString(kStrUseOwnOptions));
    ContentSizer()->Add(m_elementChoice, 0, wxBOTTOM, 4);
    ContentSizer()->Add(m_ownChoice, 0);
    for (wxRadioButton* radio : {m_elementChoice, m_ownChoice}) {
        radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
            ReadChoice();
            UpdateControls();
        });
    }
    FinishWithOptions();
    UpdateControls();
}

void SubRecordOptionsDialog::ReadChoice()
{
    m_useElement = m_elementChoice->GetValue();
    // The element's options replace the working ones whole, without reading the controls. Changing
    // back to own options then starts from the element's values, as those are what the controls
    // still show.
    if (m_useElement)
        Options().SetWorking(m_element);
    else
        Options().Read(nullptr);
}

void SubRecordOptionsDialog::UpdateControls()
{
    m_elementChoice->SetValue(m_useElement);
    m_ownChoice->SetValue(!m_useElement);
    Options().Enable(!m_useElement);
    // The read has to come before SetWorking: the other way round, it would put the values in the
    // controls over the element's options.
    Options().Read(nullptr);
    // The element's options show, greyed, while they apply.
    if (m_useElement)
        Options().SetWorking(m_element);
    Options().Write();
}

bool SubRecordOptionsDialog::IsChanged()
{
    // The choice is read first, so the test sees the buttons as they are now. Switching to the
    // other choice and back does not count as a change of choice.
    ReadChoice();
    return m_useElement != m_initialUseElement || Options().IsModified();
}
