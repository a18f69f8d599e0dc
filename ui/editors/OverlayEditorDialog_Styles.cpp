// The overlay object editor's style lists (the styles, and the orientations the current
// object's style allows) and the text the embedded rich-text editor edits.
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

#include "document/assets/StyleFiles.h"
#include "model/overlays/OverlayObject.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"
#include "ui/editors/OverlayEditorDialog.h"
#include "ui/editors/OverlayItemList.h"
#include "ui/editors/RichTextEditor.h"
#include "ui/editors/StyleManagerDialog.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/editors/core/OverlayObjectKinds.h"
#include "ui/editors/core/OverlayPlacementRules.h"
#include "ui/editors/core/StyleEditEntries.h"
#include "platform/files/PathHelpers.h"
#include "ui/hosts/OverlayEditorHost.h"
#include "ui/toolkit/controls/IconComboBox.h"

namespace {

// The picture turned by orientation (0 to 3: quarter turns clockwise; 4 to 7 the same
// mirrored).
wxImage Oriented(const wxImage& picture, int orientation)
{
    // The mirroring comes before the turns, and swapping the two would give other pictures for 5
    // and 7. Orientation 5, for example, is the picture flipped left to right and then turned once
    // clockwise, because 5 % 4 is 1.
    wxImage turned = orientation >= 4 ? picture.Mirror(true) : picture;
    for (int turn = 0; turn < orientation % 4; ++turn)
        turned = turned.Rotate90(true);
    return turned;
}

} // namespace

void OverlayEditorDialog::LoadStyles()
{
    m_styleRecords.Load(m_host ? m_host->GetStyleFolder() : wxString());
    FillStyleCombo();
}

void OverlayEditorDialog::FillStyleCombo()
{
    // Items are added in record order, so a combo index below Count() is also a record index, and
    // index Count() is the manager entry. ChangeStyle and SelectStyleOfCurrent depend on this
    // match.
    m_styleCombo->ResetContent();
    for (const OverlayObjectRecord& record : m_styleRecords.Records()) {
        const int item = m_styleCombo->AddString(record.displayName);
        m_styleCombo->SetItemImage(item, OverlayStyleRecords::ResolveStylePath(record.key));
    }
    m_styleCombo->AddString(LoadResourceString(EditorString::kManageStylesEntry));
    SelectStyleOfCurrent();
}

void OverlayEditorDialog::SelectStyleOfCurrent()
{
    if (!m_current)
        return;
    // Ensure may add a record for a style that is not in the list yet, and comparing the counts
    // shows whether it did. If five records become six and the index is 5, the new item goes in at
    // 5 and the manager entry moves on to 6.
    const int count = m_styleRecords.Count();
    const int index = m_styleRecords.Ensure(*m_current);
    if (m_styleRecords.Count() > count) {
        const OverlayObjectRecord& added = m_styleRecords.GetRecordAt(index);
        // Before the last entry, which opens the style manager.
        m_styleCombo->InsertString(index, added.displayName);
        m_styleCombo->SetItemImage(index, OverlayStyleRecords::ResolveStylePath(added.key));
    }
    // Never the last entry, which opens the style manager.
    m_styleCombo->SetSelection(index < m_styleRecords.Count() ? index : wxNOT_FOUND);
}

void OverlayEditorDialog::FillVariantCombo()
{
    // Orientations the style does not allow are left out, so an item's position is not its
    // orientation. Each item therefore carries the orientation as client data, which
    // ChangeOrientation reads back.
    m_variantCombo->ResetContent();
    if (!m_current) {
        m_variantCombo->Disable();
        return;
    }
    const OverlayObjectRecord& record = m_styleRecords.GetRecordForObject(m_current);
    const wxString path = OverlayStyleRecords::ResolveStylePath(record.key);
    wxImage picture;
    if (!path.empty() && wxFileExists(path)) {
        const wxLogNull quiet; // a picture that cannot be read shows no icon
        picture.LoadFile(path);
    }
    const wxSize icon = m_variantCombo->IconSize();
    // The picture is scaled once, before the loop, so that the turns and mirrorings work on the
    // small image and not on the full one.
    if (picture.IsOk() && icon.x > 0 && icon.y > 0)
        picture.Rescale(icon.x, icon.y, wxIMAGE_QUALITY_HIGH);
    // If the object's orientation is not among the allowed ones, the first item is shown as
    // chosen, while the object itself stays unchanged.
    int chosen = 0;
    for (int orientation = 0; orientation < OverlayObjectRecord::kOrientationCount; ++orientation) {
        if (!record.orientationAllowed[static_cast<size_t>(orientation)])
            continue;
        const int item = m_variantCombo->AddString(wxString());
        // The pointer holds the number itself and not an address, so there is nothing to free.
        m_variantCombo->SetClientData(item, reinterpret_cast<void*>(static_cast<intptr_t>(orientation)));
        if (picture.IsOk())
            m_variantCombo->SetImage(item, wxBitmap(Oriented(picture, orientation)));
        if (orientation == m_current->orientation)
            chosen = item;
    }
    if (m_variantCombo->GetCount() > 0)
        m_variantCombo->SetSelection(chosen);
    // A single orientation leaves nothing to choose, so the combo is then disabled.
    m_variantCombo->Enable(m_variantCombo->GetCount() > 1);
}

void OverlayEditorDialog::ChangeOrientation()
{
    const int item = m_variantCombo->GetSelection();
    if (!m_current || item < 0)
        return;
    const int orientation = static_cast<int>(reinterpret_cast<intptr_t>(m_variantCombo->GetClientData(item)));
    BeginFieldEdit(OverlayEditorControl::kVariantCombo);
    EndFieldEdit();
    // Odd orientations lie on their side, so width and height are swapped only when the parity
    // changes. Going from 0 to 1 turns 200 by 100 into 100 by 200 at the same x and y, while going
    // from 0 to 2 leaves the rectangle alone.
    if ((orientation & 1) != (m_current->orientation & 1)) {
        const RectF place = m_current->placement;
        ApplyRectangle(wxRect(static_cast<int>(place.x), static_cast<int>(place.y), static_cast<int>(place.height),
                              static_cast<int>(place.width)),
                       false, true);
    }
    // The preview is refreshed here only if SetOrientation reports true.
    if (m_current->SetOrientation(orientation))
        ApplyToPreview(false);
}

void OverlayEditorDialog::ChangeStyle(int n)
{
    if (!m_current || !m_model || n < 0)
        return;
    // This is the manager entry and not a style. Once the dialog has closed, the combo is set back
    // to the object's real style, so that the entry does not stay selected.
    if (n >= m_styleRecords.Count()) {
        ManageStyles();
        SelectStyleOfCurrent();
        return;
    }
    if (!ObjectKind::IsStyled(*m_current))
        return;
    const OverlayObjectRecord record = m_styleRecords.GetRecordAt(n);
    const OverlayObjectRecord& present = m_styleRecords.GetRecordForObject(m_current);
    // A name that begins with the old style's display name follows the new style and keeps its
    // ending. With styles "Arrow" and "Star", "Arrow 2" leaves the suffix " 2" and becomes "Star
    // 2". A name that begins otherwise is not rewritten here.
    wxString suffix;
    const bool named = m_current->name.StartsWith(present.displayName, &suffix);
    const wxString oldKind = m_current->GetKindName();
    if (m_host)
        m_host->RecordUndoPoint(LoadResourceString(EditorString::kChangeStyleUndo));
    // Open edits are finished while the old object is still current, because the copy below reads
    // its values from it.
    EndFieldEdit();
    CommitControls(false);

    // The new object is built only now that the style changes; it takes the old one's
    // place, id and values.
    std::unique_ptr<OverlayObject> made = ObjectKind::MakeForStyle(record.key, m_model, m_current->ownerItemId);
    made->CopyPropertiesFrom(*m_current);
    // The record is applied after the copy, so that the new style wins wherever both set the same
    // value.
    made->ApplyStyleRecord(record);
    if (named)
        made->name = record.displayName + suffix;
    if (OverlayStyleRecords::IsInUserFolder(record)) {
        // The user's own pictures show as they are, at their style's size.
        made->colourA = 0xFFFFFFFF;
        made->colourB = 0xFF000000;
        made->opacity = 1.0f;
        const auto [width, height] = m_styleRecords.GetDefaultSize(made.get());
        // Without a usable default size the new object keeps the width and height it has by now.
        if (width > 0 && height > 0) {
            made->placement.width = static_cast<float>(width);
            made->placement.height = static_cast<float>(height);
        }
    }
    const wxString newKind = made->GetKindName();
    // Opacity goes to full when the object becomes K3 from another kind, or when it was K1 before.
    // A change from K3 to K3 passes this test by and keeps its opacity.
    if ((newKind == ObjectKind::K3 && oldKind != ObjectKind::K3) || oldKind == ObjectKind::K1)
        made->opacity = 1.0f;
    // The flag may stay set only on a K3 object, so it is cleared for the other kinds.
    if (newKind != ObjectKind::K3)
        made->kind &= ~OverlayObject::KindMarkerTimed;
    made->host = m_model;
    // The old object goes with its replacement: nothing may point at it afterwards.
    m_current = m_model->ReplaceOverlayObject(std::move(made));
    if (!m_current) {
        SelectObject(-1, false);
        return;
    }
    m_current->selected = true;
    m_current->editState = 1;
    // The allowed orientations belong to the style, so this combo has to be filled again for the
    // new one.
    FillVariantCombo();
    UpdateControls(true);
    EnableControls();
    ApplyRectangle(ObjectRectInPixels(), false, true);
    ApplyToPreview(false);
    m_list->Refill();
}

void OverlayEditorDialog::ManageStyles()
{
    std::vector<StyleEditEntry> entries = UserStyleEntries(m_styleRecords.Records());
    // Keys are gathered object by object, so a key shared by several objects appears several
    // times. Without a model the list stays empty.
    std::vector<wxString> keysInUse;
    if (m_model)
        for (const OverlayObject* object : OverlayPlacementRules(*m_model).ListedObjects())
            keysInUse.push_back(object->key);
    StyleManagerDialog dialog(this, entries, std::move(keysInUse));
    // The entries are a working list: unless the dialog ends with OK they are dropped, and neither
    // records nor objects change.
    if (dialog.ShowModal() == wxID_OK)
        ApplyManagedStyles(entries);
}

void OverlayEditorDialog::ApplyManagedStyles(std::vector<StyleEditEntry>& entries)
{
    // The selection is read first because FillStyleCombo empties the combo.
    const int selected = m_styleCombo->GetSelection();
    CreateFolderPath(UserStyleFolder());
    std::vector<OverlayObject*> objects;
    if (m_model)
        objects = OverlayPlacementRules(*m_model).ListedObjects();
    // The undo point must come before ApplyStyleEntries, which is handed the objects themselves.
    if (m_host)
        m_host->RecordUndoPoint(LoadResourceString(EditorString::kManageStylesUndo));
    ApplyStyleEntries(entries, m_styleRecords, objects);
    if (m_host)
        m_host->OnStylesChanged();
    // Purging can shift record indexes, so the combo is filled only afterwards, when its items
    // match the records that remain.
    m_styleRecords.PurgeRemoved({UserStyleFolder()});
    FillStyleCombo();
    if (selected >= 0 && selected < m_styleRecords.Count())
        m_styleCombo->SetSelection(selected);
    m_list->Refill();
}

int OverlayEditorDialog::GetPlacement()
{
    // The object stores 0 to 2 and the editor works with -1 to 1, so a stored 2 is returned as 1.
    // The large number lies outside that range and stands for no placement.
    if (!m_current || m_current->textPlacement < 0 || m_current->textPlacement > 2)
        return 0x7FFFFFFF;
    return m_current->textPlacement - 1;
}

void OverlayEditorDialog::SetPlacement(int value)
{
    if (!m_current)
        return;
    BeginFieldEdit(RichTextControl::kPlaceMiddle);
    // This reverses GetPlacement: -1 is stored as 0 and 1 as 2. A value out of range is stored as
    // 1, the same as for 0.
    m_current->textPlacement = value >= -1 && value <= 1 ? value + 1 : 1;
    ApplyToPreview(false);
}

bool OverlayEditorDialog::GetOption()
{
    return m_current && m_current->textOption != 0;
}

void OverlayEditorDialog::SetOption(bool on)
{
    if (!m_current)
        return;
    BeginFieldEdit(RichTextControl::kOption);
    m_current->textOption = on ? 1 : 0;
    ApplyToPreview(false);
}

void OverlayEditorDialog::OnTextChanged()
{
    // While m_loadingText is set the editor's changes are not taken over, so filling the editor
    // does not count as an edit of the object.
    if (!m_current || m_loadingText)
        return;
    // An empty editor stands for no text at all, as new objects have.
    std::string text = m_textEditor->GetPlainText().empty() ? std::string() : m_textEditor->GetRtf();
    if (text == m_current->richText)
        return;
    BeginFieldEdit(RichTextControl::kEdit);
    m_current->richText = std::move(text);
    ApplyToPreview(false);
    // The list is ordered by start and id, which the text does not affect, so rewriting this one
    // row is enough and no Refill is needed.
    m_list->SetRow(m_list->RowOfId(m_current->id), *m_current);
}
