/*
 * Keeps a copy of the period settings and moves it between a settings object and the controls of
 * the attached page. The expected order is Attach, Read, Load, then the user's commands,
 * CheckDates and Write; apart from Read and Write, these steps use m_pPage, so the page must be
 * attached first. Frequency, range and mode follow the controls at once. A typed date reaches the
 * copy only through CheckDates, and only for the range mode in force, while a picked date is
 * stored as soon as it passes its check.
 */
#include "modesettings/EffectPeriodControls.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "charts/compare/EffectCompareChecks.h"
#include "charts/compare/EffectModeData.h"
#include "outside/muUI/muSelectDate.h"

namespace {

constexpr UINT kFirstFrequencyName = 60002;
constexpr int kFrequencyCount = 6;
constexpr UINT kFirstRangeName = 60012;
constexpr int kRangeCount = 10;
constexpr UINT kMalformedDate = 60072;
constexpr UINT kBadDate = 60073;
constexpr const char* kDateFormat = "%Y/%m/%d";

// Fills the list with consecutive string resources and gives each entry its index as item data,
// which Selected reads back. For the ranges, index 5 is string 60017. The final selection goes by
// position, so it agrees with the item data only while entries stay in the order they were added.
void FillNames(CWnd* pCombo, UINT nFirst, int nCount, int nSelect)
{
    if (pCombo == NULL)
        return;
    pCombo->SendMessage(CB_RESETCONTENT);
    for (int i = 0; i < nCount; ++i) {
        const CString strName = LoadResString(nFirst + static_cast<UINT>(i));
        const LRESULT nItem = pCombo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strName)));
        pCombo->SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nItem), i);
    }
    pCombo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect));
}

void Enable(CWnd* pPage, int nID, BOOL bEnable)
{
    if (CWnd* pItem = pPage->GetDlgItem(nID))
        pItem->EnableWindow(bEnable);
}

int Selected(CWnd* pCombo, int nKeep)
{
    // CB_ERR is negative, so a missing combo and a list without a selection both keep the caller's
    // value.
    const LRESULT nSel = pCombo != NULL ? pCombo->SendMessage(CB_GETCURSEL) : CB_ERR;
    return nSel < 0 ? nKeep : static_cast<int>(pCombo->SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nSel)));
}

} // namespace

void CEffectPeriodControls::Read(const CEffectModeData& data)
{
    m_nFreqType = data.GetFreqType();
    m_nRangeType = data.GetRangeType();
    m_nRangeMode = data.GetRangeMode();
    m_tHistDate = data.GetHistDate();
    m_tStartDate = data.GetStartDate();
    m_tEndDate = data.GetEndDate();
}

void CEffectPeriodControls::Write(CEffectModeData& data) const
{
    data.SetFreqType(m_nFreqType);
    data.SetRangeType(m_nRangeType);
    data.SetRangeMode(m_nRangeMode);
    data.SetHistDate(m_tHistDate);
    data.SetStartDate(m_tStartDate);
    data.SetEndDate(m_tEndDate);
}

void CEffectPeriodControls::Load()
{
    FillNames(m_pPage->GetDlgItem(m_ids.nFrequency), kFirstFrequencyName, kFrequencyCount, m_nFreqType);
    FillNames(m_pPage->GetDlgItem(m_ids.nRangeType), kFirstRangeName, kRangeCount, m_nRangeType);
    for (size_t i = 0; i < m_ids.dateEdits.size(); ++i)
        m_pPage->SetDlgItemText(m_ids.dateEdits[i], Date(static_cast<int>(i)).Format(kDateFormat));
    SetRangeMode(m_nRangeMode);
}

void CEffectPeriodControls::SetRangeMode(int nMode)
{
    m_nRangeMode = nMode;
    for (int i = 0; i < 3; ++i)
        m_pPage->CheckDlgButton(m_ids.nFirstRadio + i, i == nMode ? BST_CHECKED : BST_UNCHECKED);
    // The date buttons are not touched here: pressing one switches to its own mode through
    // OnDateButton.
    Enable(m_pPage, m_ids.nRangeType, nMode == 0);
    Enable(m_pPage, m_ids.dateEdits[0], nMode == 1);
    Enable(m_pPage, m_ids.dateEdits[1], nMode == 2);
    Enable(m_pPage, m_ids.dateEdits[2], nMode == 2);
}

BOOL CEffectPeriodControls::IsPickInRange(int nSlot, const CTime& picked) const
{
    // The picked date is checked against the other end of its range: now for the history date, the
    // stored end for a start, the stored start for an end. Text typed in the other edit but not
    // yet read does not count.
    if (nSlot == 0)
        return CheckDateRange(m_pPage, m_nFreqType, picked, CTime::GetCurrentTime());
    if (nSlot == 1)
        return CheckDateRange(m_pPage, m_nFreqType, picked, m_tEndDate);
    return CheckDateRange(m_pPage, m_nFreqType, m_tStartDate, picked);
}

// The picker starts from the typed date when there is one.
void CEffectPeriodControls::OnDateButton(int nButtonID, BOOL bReopen)
{
    // The three button IDs must be consecutive. The third button gives slot 2, the end date, and
    // so range mode 2. The mode changes before the picker opens, so cancelling the picker leaves
    // the new mode selected.
    const int nSlot = nButtonID - m_ids.dateButtons[0];
    SetRangeMode(nSlot == 0 ? 1 : 2);
    for (;;) {
        CTime picked = Date(nSlot);
        CString strText;
        m_pPage->GetDlgItemText(m_ids.dateEdits[static_cast<size_t>(nSlot)], strText);
        CTime typed;
        BOOL bBadValue = FALSE;
        if (ParseDateText(strText, typed, bBadValue))
            picked = typed;
        if (!muSelectDate(&picked))
            return;
        // Only a pick that passes is stored and shown. After a failed one the next round starts
        // again from the edit's text or the stored date, not from the rejected pick.
        if (IsPickInRange(nSlot, picked)) {
            Date(nSlot) = picked;
            m_pPage->SetDlgItemText(m_ids.dateEdits[static_cast<size_t>(nSlot)], picked.Format(kDateFormat));
            return;
        }
        if (!bReopen)
            return;
    }
}

BOOL CEffectPeriodControls::OnCommand(int nID, UINT nCode, BOOL bReopenPicker)
{
    if (nCode == CBN_SELCHANGE && nID == m_ids.nFrequency) {
        m_nFreqType = Selected(m_pPage->GetDlgItem(nID), m_nFreqType);
        return TRUE;
    }
    if (nCode == CBN_SELCHANGE && nID == m_ids.nRangeType) {
        m_nRangeType = Selected(m_pPage->GetDlgItem(nID), m_nRangeType);
        return TRUE;
    }
    if (nCode != BN_CLICKED)
        return FALSE;
    // The radio IDs must be consecutive, because the offset from the first is the mode itself.
    if (nID >= m_ids.nFirstRadio && nID < m_ids.nFirstRadio + 3) {
        SetRangeMode(nID - m_ids.nFirstRadio);
        return TRUE;
    }
    if (nID >= m_ids.dateButtons[0] && nID <= m_ids.dateButtons[2]) {
        OnDateButton(nID, bReopenPicker);
        return TRUE;
    }
    return FALSE;
}

BOOL CEffectPeriodControls::ReadDate(int nSlot)
{
    const int nEditID = m_ids.dateEdits[static_cast<size_t>(nSlot)];
    BOOL bBadValue = FALSE;
    // The parsed date goes straight into the member for this slot, so the range check that follows
    // in CheckDates uses what was typed.
    if (ParseDateEdit(m_pPage, static_cast<UINT>(nEditID), &Date(nSlot), &bBadValue))
        return TRUE;
    ShowMessageID(m_pPage, bBadValue ? kBadDate : kMalformedDate, MB_OK);
    if (CWnd* pEdit = m_pPage->GetDlgItem(nEditID))
        pEdit->SetFocus();
    return FALSE;
}

BOOL CEffectPeriodControls::CheckDates(BOOL bPickShortHistory)
{
    if (m_nRangeMode == 1) {
        if (!ReadDate(0))
            return FALSE;
        if (CheckDateRange(m_pPage, m_nFreqType, m_tHistDate, CTime::GetCurrentTime()))
            return TRUE;
        // Even a good pick here ends in FALSE: the picked date is stored, but the caller has to
        // run the check again to go on.
        if (bPickShortHistory)
            OnDateButton(m_ids.dateButtons[0], FALSE);
        return FALSE;
    }
    // Evaluation stops at the first failure, so a bad start date gives one message and the end
    // date is not read. Mode 0 uses no dates and passes.
    if (m_nRangeMode == 2)
        return ReadDate(1) && ReadDate(2) && CheckDateRange(m_pPage, m_nFreqType, m_tStartDate, m_tEndDate);
    return TRUE;
}
