#include "modesettings/OptionFieldPage.h"

#include "base/AppContext.h"
#include "modesettings/ListItemSwap.h"
#include "modesettings/MoveButtons.h"
#include "modesettings/OptionModeSheet.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "panes/option/OptionModeData.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace {

constexpr UINT kTemplate = 311;
constexpr int kAdd = 1101;
constexpr int kRemove = 1102;
constexpr int kUp = 1103;
constexpr int kDown = 1104;
constexpr int kAvailable = 1202;
constexpr int kShown = 1203;
constexpr UINT kNoSelection = 43500;
constexpr UINT kNoField = 43524;
constexpr DWORD_PTR kEndEntry = static_cast<DWORD_PTR>(-1);
constexpr int kOfferedCodes[] = {49, 50, 48, 78, 79, 51, 52, 101, 102, 8, 9, 7, 6, 77, 80, 37, 38, 39, 114, 151,
    141, 147, 143, 137, 138, 139, 140, 144, 142, 148, 145, 146, 272, 273};

CMUTitleMgr* TitleMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
}

} // namespace

COptionFieldPage::COptionFieldPage() : CModePropertyPage(kTemplate) {}

COptionModeData* COptionFieldPage::GetOptionModeData() const
{
    auto* pSheet = dynamic_cast<COptionModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetOptionModeData() : NULL;
}

void COptionFieldPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    if (m_lbShown.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kAdd, m_btnAdd);
    DDX_Control(pDX, kRemove, m_btnRemove);
    DDX_Control(pDX, kUp, m_btnUp);
    DDX_Control(pDX, kDown, m_btnDown);
    DDX_Control(pDX, kAvailable, m_lbAvailable);
    DDX_Control(pDX, kShown, m_lbShown);
}

BOOL COptionFieldPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    SetUpMoveButtons(m_toolTip, this, m_btnUp, m_btnDown);
    LoadData();
    return TRUE;
}

void COptionFieldPage::FillAvailable()
{
    m_lbAvailable.ResetContent();
    const CMUTitleMgr* pTitles = TitleMgr();
    if (pTitles == NULL)
        return;
    for (int nCode : kOfferedCodes) {
        const CString strName = pTitles->GetFieldName(nCode);
        if (!strName.IsEmpty())
            m_lbAvailable.SetItemData(m_lbAvailable.AddString(strName), static_cast<DWORD_PTR>(nCode));
    }
}

void COptionFieldPage::RemoveShownFromAvailable()
{
    for (int i = 0; i < m_lbShown.GetCount(); ++i) {
        CString strText;
        m_lbShown.GetText(i, strText);
        const int nFound = m_lbAvailable.FindStringExact(-1, strText);
        if (nFound >= 0)
            m_lbAvailable.DeleteString(static_cast<UINT>(nFound));
    }
    m_lbAvailable.SetCurSel(0);
    if (m_lbShown.GetCount() > 0 && m_lbShown.GetCurSel() < 0)
        m_lbShown.SetCurSel(0);
    UpdateAddRemove();
}

void COptionFieldPage::LoadData()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || m_lbShown.GetSafeHwnd() == NULL)
        return;
    FillAvailable();
    if (const CMUTitleMgr* pTitles = TitleMgr()) {
        m_arrTitleIDs.Copy(*pData->GetTitleIDs());
        m_lbShown.ResetContent();
        for (INT_PTR i = 0; i < m_arrTitleIDs.GetSize(); ++i) {
            const CString strName = pTitles->GetFieldName(static_cast<int>(m_arrTitleIDs[i]));
            if (!strName.IsEmpty())
                m_lbShown.SetItemData(m_lbShown.AddString(strName), m_arrTitleIDs[i]);
        }
        const int nEnd = m_lbShown.AddString(" ");
        m_lbShown.SetItemData(nEnd, kEndEntry);
        m_lbShown.SetCurSel(nEnd);
        UpdateMoveButtons(nEnd);
    }
    RemoveShownFromAvailable();
}

BOOL COptionFieldPage::IsShown(const CString& strText) const
{
    return m_lbShown.FindStringExact(-1, strText) >= 0;
}

BOOL COptionFieldPage::IsField(int nItem) const
{
    return nItem >= 0 && nItem < m_lbShown.GetCount() && m_lbShown.GetItemData(nItem) != kEndEntry;
}

void COptionFieldPage::GoTo(int nID)
{
    if (CWnd* pItem = GetDlgItem(nID))
        GotoDlgCtrl(pItem);
}

void COptionFieldPage::UpdateMoveButtons(int nItem)
{
    const int nCount = m_lbShown.GetCount();
    const BOOL bInside = nItem >= 0 && nItem < nCount;
    EnableItem(kUp, bInside && nItem != 0 && nItem != nCount - 1);
    // The entry above the end entry has nowhere to go down to.
    EnableItem(kDown, bInside && nItem < nCount - 2);
    if (IsField(nItem)) {
        EnableItem(kRemove, TRUE);
    } else {
        GoTo(kAdd);
        EnableItem(kRemove, FALSE);
    }
}

void COptionFieldPage::UpdateAddRemove()
{
    if (m_lbAvailable.GetCount() > 0) {
        EnableItem(kAdd, TRUE);
    } else {
        GoTo(kRemove);
        EnableItem(kAdd, FALSE);
    }
    if (IsField(m_lbShown.GetCurSel())) {
        EnableItem(kRemove, TRUE);
    } else {
        GoTo(kAdd);
        EnableItem(kRemove, FALSE);
    }
}

void COptionFieldPage::RefuseAdd()
{
    GoTo(kRemove);
    EnableItem(kAdd, FALSE);
}

BOOL COptionFieldPage::RequireSelection(const CListBox& list)
{
    if (list.GetCurSel() >= 0)
        return TRUE;
    ShowMessageID(this, kNoSelection, MB_OK);
    return FALSE;
}

void COptionFieldPage::OnAdd()
{
    if (!RequireSelection(m_lbAvailable))
        return;
    const int nFrom = m_lbAvailable.GetCurSel();
    CString strText;
    m_lbAvailable.GetText(nFrom, strText);
    if (IsShown(strText)) {
        RefuseAdd();
        return;
    }
    const int nAt = std::max(0, m_lbShown.GetCurSel());
    m_lbShown.SetItemData(m_lbShown.InsertString(nAt, strText), m_lbAvailable.GetItemData(nFrom));
    m_lbShown.SetCurSel(nAt + 1);
    UpdateMoveButtons(nAt + 1);
    m_lbAvailable.SetCurSel(nFrom + 1 < m_lbAvailable.GetCount() ? nFrom + 1 : 0);
    m_lbAvailable.DeleteString(static_cast<UINT>(nFrom));
    const int nShown = m_lbShown.GetCurSel();
    if (m_lbAvailable.GetCount() == 0 && !IsField(nShown) && nShown > 0) {
        m_lbShown.SetCurSel(nShown - 1);
        UpdateMoveButtons(nShown - 1);
    }
    UpdateAddRemove();
    const int nNext = m_lbAvailable.GetCurSel();
    if (nNext >= 0) {
        m_lbAvailable.GetText(nNext, strText);
        if (IsShown(strText))
            RefuseAdd();
    }
}

void COptionFieldPage::OnRemove()
{
    if (!RequireSelection(m_lbShown))
        return;
    const int nItem = m_lbShown.GetCurSel();
    const int nFields = m_lbShown.GetCount() - 1;
    const int nNext = nFields <= 1 ? -1 : nItem == nFields - 1 ? nItem - 1 : nItem;
    m_lbShown.DeleteString(static_cast<UINT>(nItem));
    m_lbShown.SetCurSel(nNext);
    FillAvailable();
    RemoveShownFromAvailable();
    m_lbShown.SetCurSel(nNext);
    UpdateMoveButtons(nNext);
    UpdateAddRemove();
}

void COptionFieldPage::OnMove(int nStep)
{
    if (!RequireSelection(m_lbShown))
        return;
    const int nItem = m_lbShown.GetCurSel();
    const int nOther = nItem + nStep;
    if (nOther < 0 || nOther >= m_lbShown.GetCount() || !IsField(nItem) || !IsField(nOther))
        return;
    SwapListItems(m_lbShown, nItem, nOther);
    UpdateMoveButtons(nOther);
}

void COptionFieldPage::OnAvailableChange()
{
    const int nSel = m_lbAvailable.GetCurSel();
    CString strText;
    if (nSel >= 0)
        m_lbAvailable.GetText(nSel, strText);
    if (nSel >= 0 && IsShown(strText))
        RefuseAdd();
    else
        EnableItem(kAdd, TRUE);
}

BOOL COptionFieldPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (m_lbShown.GetSafeHwnd() == NULL || lParam == 0)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if ((nID == kAdd && nCode == BN_CLICKED) || (nID == kAvailable && nCode == LBN_DBLCLK))
        OnAdd();
    else if (nID == kRemove && nCode == BN_CLICKED)
        OnRemove();
    else if ((nID == kUp || nID == kDown) && nCode == BN_CLICKED)
        OnMove(nID == kUp ? -1 : 1);
    else if (nID == kAvailable && nCode == LBN_SELCHANGE)
        OnAvailableChange();
    else if (nID == kShown && nCode == LBN_SELCHANGE)
        UpdateMoveButtons(m_lbShown.GetCurSel());
    else
        return CModePropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL COptionFieldPage::SaveData()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || m_lbShown.GetSafeHwnd() == NULL)
        return TRUE;
    if (m_lbShown.GetCount() <= 1) {
        ShowMessageID(this, kNoField, MB_OK);
        return FALSE;
    }
    m_arrTitleIDs.RemoveAll();
    for (int i = 0; i < m_lbShown.GetCount(); ++i)
        if (IsField(i))
            m_arrTitleIDs.Add(static_cast<UINT>(m_lbShown.GetItemData(i)));
    pData->SetTitleIDs(m_arrTitleIDs);
    pData->SetCallGridColWidths(CUIntArray());
    pData->SetPutGridColWidths(CUIntArray());
    return TRUE;
}
