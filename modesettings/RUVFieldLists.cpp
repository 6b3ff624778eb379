/*
 * Moves field codes between the stored lists and a page's two boxes. The settings keep codes as
 * decimal text, while a box entry carries item data from RUVFieldTable, so filling and storing
 * convert in opposite directions. Both choose the stored lists by the settings' current UI type.
 * Fill rebuilds the boxes from the settings and Store overwrites the settings from the chosen box,
 * so a change made in the boxes has to be stored before the next Fill.
 */
#include "modesettings/RUVFieldLists.h"

#include "base/TextUtil.h"
#include "panes/tick/RUVFieldTable.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr int kAdd = 1101;
constexpr int kRemove = 1102;
constexpr int kUp = 1103;
constexpr int kDown = 1104;
constexpr int kAvailable = 1202;
constexpr int kSelected = 1203;
// Code 10 is never shown; a code above 11 would read back as an alert field.
constexpr int kHiddenCode = 10;
constexpr int kLastRegularCode = 11;
// The position in this array is the stored form number: form 0 shows text 42003 and form 4 shows
// 42017. Reordering it would change what saved forms mean.
constexpr UINT kNameTexts[] = {42003, 42014, 42015, 42016, 42017};

CString CodeText(int nCode)
{
    CString strText;
    strText.Format("%d", nCode);
    return strText;
}

// Compares text exactly, so a stored "07" does not count as code 7.
bool Holds(const std::vector<CString>& fields, int nCode)
{
    return std::find(fields.begin(), fields.end(), CodeText(nCode)) != fields.end();
}

} // namespace

// The callback captures this, so the object must stay where it was built. Inside it Store has to
// run before Fill, because Fill empties both boxes and would discard the change.
RUVFieldLists::RUVFieldLists(CWnd* pPage, CListBox& available, CCheckListBox& selected, DataOf dataOf)
    : m_available(available), m_selected(selected), m_dataOf(std::move(dataOf)),
      m_lists(pPage, available, selected, {kAvailable, kSelected, kAdd, kRemove, kUp, kDown},
          [this](const CString&) {
              Store();
              Fill();
          },
          CChosenItemLists::Match::ByData)
{
}

void RUVFieldLists::Fill()
{
    if (m_dataOf() == NULL || m_selected.GetSafeHwnd() == NULL)
        return;
    FillAvailable();
    FillSelected();
}

// Empties both boxes but refills only the available one, so FillSelected must follow.
void RUVFieldLists::FillAvailable()
{
    RUVModeData* pData = m_dataOf();
    m_available.ResetContent();
    m_selected.ResetContent();
    const int nUIType = pData->GetUIType();
    const std::vector<CString>& selected = RUVFieldTable::SelectFields(*pData, nUIType);
    for (int nCode : RUVFieldTable::RegularCodes())
        if (!Holds(selected, nCode))
            m_available.SetItemData(m_available.AddString(RUVFieldTable::LabelOf(nCode)), RUVFieldTable::ItemDataOf(nCode));
    if (nUIType != 1)
        return;
    // Alert codes run downwards from the first to the last, and the first one without a label ends
    // the run.
    for (int nCode = RUVFieldTable::FIRST_ALERT_CODE; nCode >= RUVFieldTable::LAST_ALERT_CODE; --nCode) {
        const CString strLabel = RUVFieldTable::LabelOf(nCode);
        if (strLabel.IsEmpty())
            break;
        if (!Holds(selected, nCode))
            m_available.SetItemData(m_available.AddString(strLabel), RUVFieldTable::ItemDataOf(nCode));
    }
}

void RUVFieldLists::FillSelected()
{
    RUVModeData* pData = m_dataOf();
    const int nUIType = pData->GetUIType();
    for (const CString& strCode : RUVFieldTable::SelectFields(*pData, nUIType)) {
        const int nCode = atoi(strCode);
        // A code skipped here gets no row, and since Store rebuilds the stored list from the rows,
        // the next Store drops it.
        if (nCode == kHiddenCode || nCode > kLastRegularCode || nCode < RUVFieldTable::LAST_ALERT_CODE)
            continue;
        const DWORD_PTR nData = RUVFieldTable::ItemDataOf(nCode);
        m_selected.SetItemData(m_selected.AddString(RUVFieldTable::LabelOf(nCode)), nData);
        // Matches by number where FillAvailable matched by text: a stored "07" leaves 7 among the
        // available fields, and this loop takes it out again. It runs from the end so that a
        // deletion does not shift the rows still to be visited.
        for (int i = m_available.GetCount() - 1; i >= 0; --i)
            if (m_available.GetItemData(i) == nData)
                m_available.DeleteString(static_cast<UINT>(i));
    }
    m_available.SetCurSel(0);
    // With three chosen fields this selects row 2; with none the index is -1, which means no
    // selection.
    m_selected.SetCurSel(m_selected.GetCount() - 1);
    m_lists.UpdateArrows(m_selected.GetCount() - 1);
    // Ticks are matched by code and not by position, so the order of the stored tick list does not
    // matter.
    const std::vector<CString>& checked = RUVFieldTable::CheckFields(*pData, nUIType);
    for (int i = 0; i < m_selected.GetCount(); ++i)
        if (Holds(checked, RUVFieldTable::CodeOf(m_selected.GetItemData(i))))
            m_selected.SetCheck(i, 1);
}

void RUVFieldLists::Store()
{
    RUVModeData* pData = m_dataOf();
    if (pData == NULL || m_selected.GetSafeHwnd() == NULL)
        return;
    std::vector<CString> selected;
    std::vector<CString> checked;
    // Row order becomes the stored column order, and the ticked codes are a subset of it in the
    // same order.
    for (int i = 0; i < m_selected.GetCount(); ++i) {
        const CString strCode = CodeText(RUVFieldTable::CodeOf(m_selected.GetItemData(i)));
        selected.push_back(strCode);
        if (m_selected.GetCheck(i))
            checked.push_back(strCode);
    }
    RUVFieldTable::SelectFields(*pData, pData->GetUIType()) = selected;
    RUVFieldTable::CheckFields(*pData, pData->GetUIType()) = checked;
}

// The added field goes to the end of both stored lists, whatever its place.
void RUVFieldLists::OnFieldAdded()
{
    RUVModeData* pData = m_dataOf();
    // The new field is taken to be the currently selected row; without a selection nothing is
    // stored.
    const int nItem = m_selected.GetCurSel();
    if (nItem < 0)
        return;
    const CString strCode = CodeText(RUVFieldTable::CodeOf(m_selected.GetItemData(nItem)));
    RUVFieldTable::SelectFields(*pData, pData->GetUIType()).push_back(strCode);
    RUVFieldTable::CheckFields(*pData, pData->GetUIType()).push_back(strCode);
}

BOOL RUVFieldLists::OnCommand(int nID, UINT nCode)
{
    if (m_dataOf() == NULL || m_selected.GetSafeHwnd() == NULL)
        return FALSE;
    // Counted before the command is handled, because growth is the only sign of an addition: 4
    // rows becoming 5 calls OnFieldAdded, while a move leaves the count alone.
    const int nBefore = m_selected.GetCount();
    if (!m_lists.OnCommand(nID, nCode))
        return FALSE;
    if (m_selected.GetCount() > nBefore)
        OnFieldAdded();
    return TRUE;
}

void RUVFieldLists::FillNameForms(CComboBox& combo, int nForm)
{
    combo.ResetContent();
    for (size_t i = 0; i < std::size(kNameTexts); ++i)
        combo.SetItemData(combo.AddString(LoadResString(kNameTexts[i])), i);
    // Selects by position, which equals the form number only while the box keeps its entries in
    // insertion order.
    combo.SetCurSel(nForm);
}
