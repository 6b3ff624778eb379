/*
 * Edits the sub-chart slots of each frequency through one set of controls. m_records holds what
 * was entered for each frequency, while m_strSlotCode and m_nSlotLabelType hold the visible slots'
 * code and label type until StoreControls files them. Picking an indicator runs its row through
 * m_rows, after which the spins hold the values to use. Load needs Init first, and a frequency
 * switch must store the old record before showing the new one. Save writes the records to the
 * sheet's copy, both on OK and on leaving the page.
 */
#include "modesettings/KChartSubChartEditor.h"

#include "base/FrequencyIter.h"
#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "base/AppContext.h"
#include "charts/indicators/IndicatorCatalog.h"
#include "charts/indicators/IndicatorInfoMap.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/MainChartParam.h"
#include "charts/settings/SubChartParam.h"
#include "modesettings/SymbolEditInput.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "quotedata/StockInfoNames.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Five slots have a full set of controls; the sixth has just a check that shows or hides it, so
// loops over kAllSlots skip the rest of their work for it.
constexpr int kSlots = 5;
constexpr int kAllSlots = 6;
constexpr int kFirstGroup = 1247;
constexpr int kFirstIndicator = 1242;
// Control ids run in step with the slots. A slot has three parameters, numbered p = 3 * s + k: the
// second one of slot 2 is p = 7, with spin 1128, label 1148 and second label 1229.
constexpr int kFirstSpin = 1121;
constexpr int kFirstLabel = 1141;
constexpr int kFirstSecondLabel = 1222;
constexpr int kFirstSymbolEdit = 1136;
constexpr int kFirstSymbolLabel = 1156;
constexpr int kFirstShown = 1181;
constexpr int kFirstPicker = 1116;
constexpr int kFirstChoice = 1161;
constexpr int kFrequency = 1252;
constexpr int kApplyToAll = 1101;
constexpr int kNoFrequency = 18;
constexpr int kMinParam = 1;
constexpr int kMaxParam = 90;
constexpr int kUnusedValue = 2;
constexpr UINT kPickerTip = 43610;
constexpr UINT kNoMainChartMessage = 43520;
constexpr UINT kButtonBitmap = 55;
constexpr UINT kGroupNames[] = {44100, 44121, 44128, 44190, 44191};
// Indexed by group type, in the same order as kGroupNames, so a combo position serves as the group
// type.
constexpr int kGroupBases[] = {1000, 2000, 0, 100, 200};

size_t At(int i)
{
    return static_cast<size_t>(i);
}

} // namespace

int CKChartSubChartEditor::GetGroupBase(int nGroupType)
{
    return nGroupType >= 0 && nGroupType < 5 ? kGroupBases[nGroupType] : 1000;
}

int CKChartSubChartEditor::GetIndicatorID(int nGroupType, int nIndex)
{
    // An unselected combo box returns -1: without a group the answer is 1001, without an entry it
    // is 0.
    if (nGroupType < 0 || nGroupType >= 5)
        return 1001;
    if (nIndex < 0)
        return 0;
    return BuildIndicatorGroup(static_cast<UINT>(GetGroupBase(nGroupType)), static_cast<UINT>(nIndex)).nID;
}

namespace {

// The group type and entry of indicator nID in the groups searched by id.
BOOL FindIndicator(int nID, int& nGroupType, int& nIndex)
{
    // No position is computed from the id in these groups, so their lists are searched entry by
    // entry.
    for (int nType : {2, 3, 4}) {
        for (int i = 0; i < GetIndicatorGroupSize(nType); ++i) {
            if (CKChartSubChartEditor::GetIndicatorID(nType, i) == nID) {
                nGroupType = nType;
                nIndex = i;
                return TRUE;
            }
        }
    }
    return FALSE;
}

void LocateIndicator(int nID, int& nGroupType, int& nIndex)
{
    nGroupType = 0;
    nIndex = 0;
    // Types 0 and 1 number their entries in a row, so the position is a subtraction: 1005 is entry
    // 4 of type 0, 2003 entry 2 of type 1. Ids outside the ranges tested here keep type 0, entry
    // 0.
    if (nID >= 1001 && nID <= 1031) {
        nIndex = nID - 1001;
    } else if (nID >= 2001 && nID <= 2018) {
        nGroupType = 1;
        nIndex = nID - 2001;
    } else if ((nID >= 1 && nID <= 46) || (nID >= 101 && nID <= 107) || (nID >= 201 && nID <= 215)) {
        if (!FindIndicator(nID, nGroupType, nIndex)) {
            nGroupType = 0;
            nIndex = 0;
        }
    }
    // An id past its group's list (2018) names no entry: saved, it would be indicator 0.
    if (nIndex >= GetIndicatorGroupSize(nGroupType)) {
        nGroupType = 0;
        nIndex = 0;
    }
}

} // namespace

int CKChartSubChartEditor::GetIndicatorGroupType(int nID)
{
    int nGroupType = 0;
    int nIndex = 0;
    LocateIndicator(nID, nGroupType, nIndex);
    return nGroupType;
}

int CKChartSubChartEditor::GetIndicatorIndex(int nID)
{
    int nGroupType = 0;
    int nIndex = 0;
    LocateIndicator(nID, nGroupType, nIndex);
    return nIndex;
}

void CKChartSubChartEditor::Exchange(CDataExchange* pDX)
{
    for (int s = 0; s < kSlots; ++s) {
        DDX_Control(pDX, kFirstGroup + s, m_comboGroup[At(s)]);
        DDX_Control(pDX, kFirstIndicator + s, m_comboIndicator[At(s)]);
    }
    // The spins are bound to the record of m_nShownFreq, so UpdateData(TRUE) writes into it
    // directly. Before Load has made the records, a spare array takes the values; find is used
    // because operator[] would create a record.
    auto it = m_records.find(m_nShownFreq);
    std::array<int, 15>& values = it != m_records.end() ? it->second.values : m_nUnbound;
    for (int p = 0; p < 15; ++p)
        DDX_SpinBox(pDX, kFirstSpin + p, m_spins[At(p)], kMinParam, kMaxParam, 0, values[At(p)]);
    if (m_btnPick[0].GetSafeHwnd() == NULL) {
        for (int s = 0; s < kSlots; ++s)
            DDX_Control(pDX, kFirstPicker + s, m_btnPick[At(s)]);
    }
    for (int s = 0; s < kSlots; ++s) {
        if (!IsChecked(kFirstShown + s))
            continue;
        // The lower limit is refreshed before the check, because the first spin may have changed
        // since.
        LinkSecondMinimum(s);
        for (int k = 0; k < 3; ++k) {
            const int p = 3 * s + k;
            DDV_MinMaxSpinBox(pDX, kFirstSpin + p, m_spins[At(p)], kMinParam, kMaxParam, 0, values[At(p)]);
        }
    }
    DDX_Control(pDX, kFrequency, m_comboFreq);
}

void CKChartSubChartEditor::LinkSecondMinimum(int s)
{
    // For indicators 1004 and 1009 the first value is the second's lower limit: with 12 in the
    // first spin, the second runs from 12 to its present maximum.
    const int nID = GetSelectedIndicator(s);
    if (nID != 1004 && nID != 1009)
        return;
    int nMin = 0;
    int nMax = 0;
    CMUSpinBox& second = m_spins[At(3 * s + 1)];
    second.GetRange(nMin, nMax);
    second.SetRange(m_spins[At(3 * s)].GetValue(), nMax);
}

BOOL CKChartSubChartEditor::Init()
{
    for (int nID = kFirstChoice; nID < kFirstChoice + 2 * kSlots; ++nID)
        ShowItem(nID, FALSE);
    // The rows must be ready before Load, which runs one for each slot it reads.
    if (!m_rows.Init(this))
        return FALSE;
    m_toolTip.Create(m_pPage);
    for (CMUIconButton& button : m_btnPick) {
        m_toolTip.AddTool(&button, LoadResString(kPickerTip));
        button.SetBitmap(kButtonBitmap, 16, 16, 2, RGB(192, 192, 192));
        button.SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
    }
    return TRUE;
}

void CKChartSubChartEditor::ResetRecords()
{
    m_records.clear();
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it)
        m_records[*it] = Record();
}

int CKChartSubChartEditor::GetSelectedFrequency() const
{
    const int nItem = m_comboFreq.GetCurSel();
    return nItem >= 0 ? static_cast<int>(m_comboFreq.GetItemData(nItem)) : kNoFrequency;
}

void CKChartSubChartEditor::SelectFrequency(int nFreq)
{
    for (int i = 0; i < m_comboFreq.GetCount(); ++i) {
        if (static_cast<int>(m_comboFreq.GetItemData(i)) == nFreq) {
            m_comboFreq.SetCurSel(i);
            return;
        }
    }
}

void CKChartSubChartEditor::Load()
{
    if (GetKChartModeData() == NULL)
        return;
    ResetRecords();
    InitFrequencyCombo();
    ShowRecord();
}

void CKChartSubChartEditor::InitFrequencyCombo()
{
    // The list is filled with all types and the first item then removed, so type 1 must be the
    // first that CFrequencyIter yields and the list must stay unsorted.
    m_comboFreq.ResetContent();
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        const int nItem = m_comboFreq.AddString(CFrequencyUtility::GetDlgString(*it));
        m_comboFreq.SetItemData(nItem, static_cast<DWORD_PTR>(*it));
    }
    // Type 1 is never offered here.
    m_comboFreq.DeleteString(0);
    const int nFreq = GetKChartModeData()->GetFreq();
    SelectFrequency(nFreq == 1 ? 2 : nFreq);
    LoadRecords();
}

void CKChartSubChartEditor::LoadRecords()
{
    CKChartModeData* pData = GetKChartModeData();
    for (int n = 0; n < 5; ++n)
        m_nGroupSize[At(n)] = GetIndicatorGroupSize(n);
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        const int nFreq = *it;
        pData->SyncIndicatorInfo(nFreq);
        // SetParamValue and FillSymbolEdit take their record from the selected frequency, so the
        // loop moves the selection too.
        SelectFrequency(nFreq);
        Record& record = m_records[nFreq];
        for (int s = 0; s < kAllSlots; ++s) {
            const SubChartParam* pSub = pData->LookupSubChartParam(nFreq, s);
            if (pSub == NULL)
                continue;
            record.shown[At(s)] = pSub->IsShown() ? 1 : 0;
            if (s >= kSlots)
                continue;
            // Index 1 holds the indicator itself; Save puts the group base at index 0.
            const int nID = pSub->GetIndicatorID(1);
            record.group[At(s)] = GetIndicatorGroupType(nID);
            record.entry[At(s)] = GetIndicatorIndex(nID);
            record.labelType[At(s)] = pSub->GetLabelShowType();
            // Indicator 1030 keeps its choice of 1 or 2 in numeric parameter 1; others get choice
            // 1.
            record.choice[At(s)]
                = GetIndicatorID(record.group[At(s)], record.entry[At(s)]) == 1030 ? pSub->GetNParam(1) : 1;
            // Run counts groups and entries from 1. It leaves the values in the spins, which is
            // why they are read from there and not from pSub.
            m_rows.Run(nFreq, s, record.group[At(s)] + 1, record.entry[At(s)] + 1);
            for (int k = 0; k < 3; ++k)
                record.values[At(3 * s + k)] = m_spins[At(3 * s + k)].GetValue();
            record.text[At(s)] = pSub->GetParam();
        }
    }
    // The loop has moved both the selection and the synchronised frequency, so both are set back
    // to the chart's own; type 1 is shown as type 2.
    const int nFreq = pData->GetFreq();
    SelectFrequency(nFreq == 1 ? 2 : nFreq);
    m_nShownFreq = GetSelectedFrequency();
    pData->SyncIndicatorInfo(m_nShownFreq);
}

void CKChartSubChartEditor::FillGroupCombo(int s)
{
    CComboBox& combo = m_comboGroup[At(s)];
    combo.ResetContent();
    for (UINT nName : kGroupNames)
        combo.AddString(LoadResString(nName));
}

void CKChartSubChartEditor::FillIndicatorCombo(int s, int nGroupType)
{
    CComboBox& combo = m_comboIndicator[At(s)];
    if (nGroupType >= 0 && nGroupType < 5) {
        combo.ResetContent();
        const UINT nBase = static_cast<UINT>(GetGroupBase(nGroupType));
        for (int n = 0; n < m_nGroupSize[At(nGroupType)]; ++n)
            combo.AddString(BuildIndicatorGroup(nBase, static_cast<UINT>(n)).command.second);
    }
    combo.SetCurSel(0);
    ShowIndicatorParams(s);
}

void CKChartSubChartEditor::RunRow(int s, int nGroup, int nEntry)
{
    // An unselected group falls back to the first row of the first group. Otherwise positions
    // shift by one: group 2, entry 4 runs row 3, 5.
    if (nGroup < 0 || nGroup >= 5)
        m_rows.Run(GetSelectedFrequency(), s, 1, 1);
    else
        m_rows.Run(GetSelectedFrequency(), s, nGroup + 1, nEntry + 1);
}

void CKChartSubChartEditor::ShowIndicatorParams(int s)
{
    RunRow(s, m_comboGroup[At(s)].GetCurSel(), m_comboIndicator[At(s)].GetCurSel());
}

void CKChartSubChartEditor::ShowRecord()
{
    const Record& record = m_records[GetSelectedFrequency()];
    for (int s = 0; s < kAllSlots; ++s) {
        SetCheck(kFirstShown + s, record.shown[At(s)]);
        if (s >= kSlots)
            continue;
        FillGroupCombo(s);
        m_comboGroup[At(s)].SetCurSel(record.group[At(s)]);
        // FillIndicatorCombo selects entry 0 and runs its row; the recorded entry is selected
        // afterwards and its row run again, so that SetParamValue finds combos and record in
        // agreement and takes the recorded values.
        FillIndicatorCombo(s, record.group[At(s)]);
        m_comboIndicator[At(s)].SetCurSel(record.entry[At(s)]);
        m_nSlotLabelType[At(s)] = record.labelType[At(s)];
        RunRow(s, record.group[At(s)], record.entry[At(s)]);
    }
    m_pHost->OnSubChartShown();
}

int CKChartSubChartEditor::GetSelectedIndicator(int s) const
{
    return GetIndicatorID(m_comboGroup[At(s)].GetCurSel(), m_comboIndicator[At(s)].GetCurSel());
}

BOOL CKChartSubChartEditor::StoreControls(int nFreq)
{
    Record& record = m_records[nFreq];
    for (int s = 0; s < kSlots; ++s) {
        // These fields are stored for hidden slots too; the text is stored for shown ones.
        record.group[At(s)] = m_comboGroup[At(s)].GetCurSel();
        record.entry[At(s)] = m_comboIndicator[At(s)].GetCurSel();
        record.labelType[At(s)] = m_nSlotLabelType[At(s)];
        for (int k = 0; k < 3; ++k)
            record.values[At(3 * s + k)] = m_spins[At(3 * s + k)].GetValue();
        if (!record.shown[At(s)])
            continue;
        // Indicator 37 needs a symbol that resolves. A failure ends the call with the earlier
        // slots already stored.
        if (GetIndicatorID(record.group[At(s)], record.entry[At(s)]) == 37 && !ValidateSymbol(s, FALSE))
            return FALSE;
        // Taken after the check, because resolving the symbol is what sets m_strSlotCode.
        record.text[At(s)] = m_strSlotCode[At(s)];
    }
    return TRUE;
}

BOOL CKChartSubChartEditor::CheckSymbolSlots()
{
    for (int s = 0; s < kSlots; ++s) {
        if (IsChecked(kFirstShown + s) && GetSelectedIndicator(s) == 37 && !ValidateSymbol(s, FALSE))
            return FALSE;
    }
    return TRUE;
}

BOOL CKChartSubChartEditor::ValidateSymbol(int s, BOOL bAllowEmpty)
{
    if (s < 0 || s >= kSlots)
        return FALSE;
    // A slot that is not shown passes without a look at its text.
    if (!m_records[GetSelectedFrequency()].shown[At(s)])
        return TRUE;
    CString strText;
    m_pPage->GetDlgItemText(kFirstSymbolEdit + s, strText);
    // Losing the focus allows an empty field; storing does not.
    if (strText.IsEmpty() && bAllowEmpty)
        return TRUE;
    if (ResolveSymbol(s, strText))
        return TRUE;
    if (CWnd* pEdit = m_pPage->GetDlgItem(kFirstSymbolEdit + s))
        pEdit->SetFocus();
    return FALSE;
}

BOOL CKChartSubChartEditor::ResolveSymbol(int s, const CString& strInput)
{
    if (s < 0 || s >= kSlots)
        return FALSE;
    CString strSymbol;
    CString strTitle;
    // Both lookups must succeed before anything changes; otherwise the field and the code stay as
    // they were. The field shows the title, while the code goes into m_strSlotCode.
    if (!LookupSymbolInput(m_pPage->GetSafeHwnd(), strInput, strSymbol) || !GetSymbolTitle(strSymbol, strTitle))
        return FALSE;
    m_pPage->SetDlgItemText(kFirstSymbolEdit + s, strTitle);
    m_strSlotCode[At(s)] = strSymbol;
    return TRUE;
}

void CKChartSubChartEditor::SetParamLabel(int p, BOOL bShow, const CString& strText)
{
    m_pPage->SetDlgItemText(kFirstLabel + p, strText);
    for (int nID : {kFirstLabel + p, kFirstSpin + p, kFirstSecondLabel + p})
        ShowItem(nID, bShow);
}

void CKChartSubChartEditor::SetParamRange(int p, int nMin, int nMax)
{
    m_spins[At(p)].SetRange(nMin, nMax);
}

void CKChartSubChartEditor::SetParamValue(int p, int s, int nMin, int nMax, int nFallback)
{
    const Record& record = m_records[GetSelectedFrequency()];
    const int nValue = record.values[At(p)];
    const int nRecordGroup = record.group[At(s)];
    // The recorded value belongs to the recorded indicator. With 14 on record and limits 1 to 90,
    // the same indicator shows 14; after another one is picked, or with limits 20 to 90, nFallback
    // appears.
    const BOOL bSameIndicator = GetGroupBase(m_comboGroup[At(s)].GetCurSel()) == GetGroupBase(nRecordGroup)
        && GetSelectedIndicator(s) == GetIndicatorID(nRecordGroup, record.entry[At(s)]);
    CMUSpinBox& spin = m_spins[At(p)];
    spin.SetValue(nValue >= nMin && nValue <= nMax && bSameIndicator ? nValue : nFallback);
    spin.SetUseInnerMinMax(TRUE);
}

void CKChartSubChartEditor::ClearParamValue(int p)
{
    // The filler 2 lies within the 1 to 90 that Exchange passes to the check, so a hidden spin
    // does not hold up a shown slot.
    m_spins[At(p)].SetValue(kUnusedValue);
    m_spins[At(p)].SetUseInnerMinMax(FALSE);
}

void CKChartSubChartEditor::ClearParamRows(int, int nFirst)
{
    // nFirst counts parameters, not slots: 6 clears 6 to 8, the three of slot 2.
    for (int k = 0; k < 3; ++k) {
        SetParamLabel(nFirst + k, FALSE, CString());
        ClearParamValue(nFirst + k);
    }
}

void CKChartSubChartEditor::ShowSymbolRow(int s, int nCmdShow)
{
    for (int nID : {kFirstSymbolLabel + s, kFirstSymbolEdit + s, kFirstPicker + s}) {
        if (CWnd* pItem = m_pPage->GetDlgItem(nID))
            pItem->ShowWindow(nCmdShow);
    }
}

void CKChartSubChartEditor::SetSymbolReadOnly(int s, BOOL bReadOnly)
{
    if (CWnd* pEdit = m_pPage->GetDlgItem(kFirstSymbolEdit + s))
        pEdit->SendMessage(EM_SETREADONLY, static_cast<WPARAM>(bReadOnly), 0);
}

void CKChartSubChartEditor::FillSymbolEdit(int s, const CString& strText, int nIndicator)
{
    const CString strStored = m_records[GetSelectedFrequency()].text[At(s)];
    CString& strCode = m_strSlotCode[At(s)];
    CString strShown = strText;
    // For 37 only the visible text is set; its code is filled in when the text is resolved.
    if (nIndicator == 37) {
        CString strTitle;
        if (!strStored.IsEmpty() && GetSymbolTitle(strStored, strTitle))
            strShown = strTitle;
    } else if (nIndicator == 38) {
        // The stored code is used if it still has a name; otherwise the first code of the list
        // takes its place, so code and shown name belong together.
        strCode = strStored.IsEmpty() ? GetFirstStockInfoCode8() : strStored;
        strShown = GetStockInfoName8(strCode);
        if (strShown.IsEmpty()) {
            strCode = GetFirstStockInfoCode8();
            strShown = GetStockInfoName8(strCode);
        }
    } else if (nIndicator == 39 || nIndicator == 40 || nIndicator == 46) {
        const int nList = nIndicator == 39 ? 10 : nIndicator == 40 ? 11 : 24;
        strCode = strStored.IsEmpty() ? GetFirstStockInfoCode(nList) : strStored;
        strShown = GetStockInfoName(strCode, nList);
        if (strShown.IsEmpty()) {
            strCode = GetFirstStockInfoCode(nList);
            strShown = GetStockInfoName(strCode, nList);
        }
    }
    m_pPage->SetDlgItemText(kFirstSymbolEdit + s, strShown);
}

void CKChartSubChartEditor::ShowChoicePair(int s, BOOL bShow)
{
    // Ids pair up by slot: slot 2 has 1165 and 1166.
    CWnd* pFirst = m_pPage->GetDlgItem(kFirstChoice + 2 * s);
    CWnd* pSecond = m_pPage->GetDlgItem(kFirstChoice + 2 * s + 1);
    if (s < 0 || s >= kSlots || pFirst == NULL || pSecond == NULL)
        return;
    pFirst->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    pSecond->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CKChartSubChartEditor::ShowChoice(int s)
{
    if (s < 0 || s >= kSlots || m_pPage->GetDlgItem(kFirstChoice + 2 * s) == NULL || m_pPage->GetDlgItem(kFirstChoice + 2 * s + 1) == NULL)
        return;
    const BOOL bSecond = m_records[GetSelectedFrequency()].choice[At(s)] == 2;
    SetCheck(kFirstChoice + 2 * s, !bSecond);
    SetCheck(kFirstChoice + 2 * s + 1, bSecond);
}

int CKChartSubChartEditor::GetChoice(int s) const
{
    // 0 means neither button is checked, and Save then leaves the recorded choice alone.
    if (IsChecked(kFirstChoice + 2 * s))
        return 1;
    return IsChecked(kFirstChoice + 2 * s + 1) ? 2 : 0;
}

void CKChartSubChartEditor::OnSelChangeFrequency()
{
    const int nFreq = GetSelectedFrequency();
    if (nFreq == m_nShownFreq)
        return;
    // The combo already names the new frequency, but Exchange still writes to the record of
    // m_nShownFreq, which is the one the spins belong to. m_nShownFreq therefore moves last, after
    // the old record is stored and the new one shown. If a check fails, the selection goes back
    // instead.
    const BOOL bExchanged = m_pPage->UpdateData(TRUE);
    if (bExchanged && CheckSymbolSlots()) {
        StoreControls(m_nShownFreq);
        GetKChartModeData()->SyncIndicatorInfo(nFreq);
        ShowRecord();
        m_nShownFreq = nFreq;
        return;
    }
    SelectFrequency(m_nShownFreq);
}

void CKChartSubChartEditor::OnApplyToAll()
{
    const int nFreq = GetSelectedFrequency();
    // A symbol that does not resolve stops the copy before another record is touched.
    if (!StoreControls(nFreq))
        return;
    const Record record = m_records[nFreq];
    // The whole record is copied, the shown flags and texts included, also to type 1, which the
    // combo box does not offer.
    for (auto& [nOther, other] : m_records) {
        if (nOther != nFreq)
            other = record;
    }
}

void CKChartSubChartEditor::OnPickSymbol(int s)
{
    const int nIndicator = GetSelectedIndicator(s);
    if (nIndicator == 37) {
        ResolveSymbol(s, CString());
        return;
    }
    const int nList = CIndicatorInfoMap::GetInfoListOf(static_cast<UINT>(nIndicator));
    CString strText = m_strSlotCode[At(s)];
    CString strNewCode;
    CString strNumber;
    // A cancelled search or an empty code leaves the slot unchanged.
    if (nList == 0 || !DoSearchInfoIndi(m_pPage->GetSafeHwnd(), nList, strText, strNewCode, &strNumber)
        || strNewCode.IsEmpty())
        return;
    m_pPage->SetDlgItemText(kFirstSymbolEdit + s, GetStockInfoName(strNewCode, nList));
    m_strSlotCode[At(s)] = strNewCode;
    // The option chooser's number is how the slot labels its values.
    if (nIndicator == 40)
        m_nSlotLabelType[At(s)] = std::atoi(strNumber);
}

void CKChartSubChartEditor::OnKillFocusSymbol(int s)
{
    // m_bBusy is passed in so that a focus change during a lookup or a save can be told from one
    // made by the user.
    if (!ResolvesOnFocusLoss(m_pPage, m_bBusy) || GetSelectedIndicator(s) != 37)
        return;
    ValidateSymbol(s, TRUE);
}

BOOL CKChartSubChartEditor::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam == 0 || GetKChartModeData() == NULL)
        return FALSE;
    if (nID == kFrequency && nCode == CBN_SELCHANGE) {
        OnSelChangeFrequency();
    } else if (nID == kFrequency && nCode == CBN_DROPDOWN) {
        // Opening the list notes the frequency in view, which OnSelChangeFrequency compares with
        // and stores under.
        m_nShownFreq = GetSelectedFrequency();
    } else if (nID >= kFirstGroup && nID < kFirstGroup + kSlots && nCode == CBN_SELCHANGE) {
        FillIndicatorCombo(nID - kFirstGroup, m_comboGroup[At(nID - kFirstGroup)].GetCurSel());
    } else if (nID >= kFirstIndicator && nID < kFirstIndicator + kSlots && nCode == CBN_SELCHANGE) {
        ShowIndicatorParams(nID - kFirstIndicator);
    } else if (nID >= kFirstShown && nID < kFirstShown + kAllSlots && nCode == BN_CLICKED) {
        // The record follows the click at once, because StoreControls and ValidateSymbol read the
        // flag from the record, not from the check box.
        m_records[GetSelectedFrequency()].shown[At(nID - kFirstShown)] = IsChecked(nID);
    } else if (nID >= kFirstChoice && nID < kFirstChoice + 2 * kSlots && nCode == BN_CLICKED) {
        // Two buttons per slot: id 1166 gives k = 5, so slot 2 and choice 2.
        const int k = nID - kFirstChoice;
        m_records[GetSelectedFrequency()].choice[At(k / 2)] = k % 2 == 0 ? 1 : 2;
    } else if (nID >= kFirstPicker && nID < kFirstPicker + kSlots && nCode == BN_CLICKED) {
        OnPickSymbol(nID - kFirstPicker);
    } else if (nID >= kFirstSymbolEdit && nID < kFirstSymbolEdit + kSlots && nCode == EN_KILLFOCUS) {
        OnKillFocusSymbol(nID - kFirstSymbolEdit);
    } else if (nID == kApplyToAll && nCode == BN_CLICKED) {
        OnApplyToAll();
    } else {
        return FALSE;
    }
    return TRUE;
}

BOOL CKChartSubChartEditor::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        for (int s = 0; s < kSlots; ++s) {
            CWnd* pEdit = m_pPage->GetDlgItem(kFirstSymbolEdit + s);
            if (pEdit == NULL || pMsg->hwnd != pEdit->m_hWnd || GetSelectedIndicator(s) != 37)
                continue;
            CString strText;
            pEdit->GetWindowText(strText);
            // Enter is consumed even when the symbol does not resolve, so it does not reach the
            // sheet's default button. The busy flag covers the lookup, which may move the focus.
            m_bBusy = TRUE;
            ResolveSymbol(s, strText);
            m_bBusy = FALSE;
            return TRUE;
        }
    }
    return FALSE;
}

void CKChartSubChartEditor::Activate()
{
    if (CKChartModeData* pData = GetKChartModeData()) {
        // The frequency may have been changed on another page; the records are shown, not loaded
        // again, so edits survive.
        const int nFreq = pData->GetFreq();
        SelectFrequency(nFreq == 1 ? 2 : nFreq);
        m_nShownFreq = GetSelectedFrequency();
        ShowRecord();
    }
}

BOOL CKChartSubChartEditor::Leave()
{
    if (!StoreControls(GetSelectedFrequency()))
        return FALSE;
    m_bBusy = TRUE;
    const BOOL bSaved = Save();
    m_bBusy = FALSE;
    return bSaved;
}

BOOL CKChartSubChartEditor::Save()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return TRUE;
    const MainChartParam* pMain = pData->LookupMainChartParam(pData->GetFreq());
    // UpdateData checks the spins first; StoreControls then files the visible slots, so that the
    // loop below finds them in the records.
    if (!m_pPage->UpdateData(TRUE) || !StoreControls(GetSelectedFrequency()))
        return FALSE;
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        Record& record = m_records[*it];
        for (int s = 0; s < kAllSlots; ++s) {
            SubChartParam* pSub = pData->LookupSubChartParam(*it, s);
            if (pSub == NULL)
                continue;
            pSub->SetShown(record.shown[At(s)]);
            // A hidden slot keeps its indicator, parameters and text.
            if (!record.shown[At(s)] || s >= kSlots)
                continue;
            pSub->SetIndicatorID(0, GetGroupBase(record.group[At(s)]));
            pSub->SetIndicatorID(1, GetIndicatorID(record.group[At(s)], record.entry[At(s)]));
            for (int k = 0; k < 3; ++k)
                pSub->SetNParam(k, record.values[At(3 * s + k)]);
            const int nID = pSub->GetIndicatorID(1);
            // Texts are kept for indicators with a symbol or list code; others have theirs
            // cleared, so no stale code stays behind.
            if (nID == 37 || nID == 38 || nID == 39 || nID == 46) {
                pSub->SetParam(record.text[At(s)]);
            } else if (nID == 40) {
                pSub->SetParam(record.text[At(s)]);
                pSub->SetLabelShowType(record.labelType[At(s)]);
            } else {
                pSub->SetParam(CString());
            }
            // This must follow the loop above, which has just written the spin's value to the same
            // parameter 1.
            if (nID == 1030) {
                const int nChoice = GetChoice(s);
                if (nChoice > 0) {
                    record.choice[At(s)] = nChoice;
                    pSub->SetNParam(1, nChoice);
                }
            }
        }
    }
    // With chart type 5 at least one of the first five slots must be ticked; the sixth does not
    // count.
    BOOL bAnyShown = FALSE;
    for (int s = 0; s < kSlots; ++s)
        bAnyShown = bAnyShown || IsChecked(kFirstShown + s);
    if (pMain != NULL && pMain->GetChartType() == 5 && !bAnyShown) {
        ShowMessageID(m_pPage, kNoMainChartMessage, 0);
        return FALSE;
    }
    return TRUE;
}

BOOL CKChartSubChartEditor::IsChecked(int nID) const
{
    return m_pPage->IsDlgButtonChecked(nID) == BST_CHECKED ? TRUE : FALSE;
}

void CKChartSubChartEditor::SetCheck(int nID, BOOL bOn)
{
    m_pPage->CheckDlgButton(nID, bOn ? BST_CHECKED : BST_UNCHECKED);
}

void CKChartSubChartEditor::ShowItem(int nID, BOOL bShow)
{
    if (CWnd* pItem = m_pPage->GetDlgItem(nID))
        pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}
