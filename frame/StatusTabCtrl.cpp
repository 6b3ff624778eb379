#include "frame/StatusTabCtrl.h"

#include "base/AppContext.h"
#include "frame/StatusTabItem.h"
#include "outside/muTrade/MutButtonTheme.h"

#include <algorithm>

namespace {
const char kNotProvided[] = "本系統暫不提供此功能";
const int kPaddingY = 3;
}

IMPLEMENT_DYNAMIC(CStatusTabCtrl, CXTPTabControl)

BEGIN_MESSAGE_MAP(CStatusTabCtrl, CXTPTabControl)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CStatusTabCtrl::CStatusTabCtrl() : m_bRibbonItems(FALSE)
{
    CXTPTabPaintManager* pPaint = GetPaintManager();
    pPaint->SetAppearance(xtpTabAppearancePropertyPage2003);
    pPaint->SetHeaderMargin(CRect(0, 1, 0, 0));
    pPaint->SetLayout(xtpTabLayoutAutoSize);
    pPaint->SetColor(xtpTabColorCustom)
        ->SetCustomColors(CMutButtonTheme::clrBack2, CMutButtonTheme::clrBackPushed2, CMutButtonTheme::clrBackHilite2,
            CMutButtonTheme::clrChecked2);
    pPaint->m_bHotTracking = TRUE;
    pPaint->m_bBoldSelected = TRUE;
    pPaint->DisableLunaColors(FALSE);
    pPaint->SetPosition(xtpTabPositionBottom);
    FindNavigateButton(xtpTabNavigateButtonLeft)->SetFlags(xtpTabNavigateButtonNone);
    FindNavigateButton(xtpTabNavigateButtonRight)->SetFlags(xtpTabNavigateButtonNone);
}

BOOL CStatusTabCtrl::AddTab(int nIndex, LPCTSTR lpszCaption, int nID, int nKind)
{
    if (nIndex < 0 || nIndex > GetTabCount())
        nIndex = GetTabCount();
    CXTPTabManagerItem* pItem = nullptr;
    if (m_bRibbonItems) {
        auto* pTab = new CStatusTabItem;
        pTab->SetID(nID);
        pTab->SetCaption(lpszCaption);
        pItem = AddItem(nIndex, pTab);
    } else {
        pItem = InsertItem(nIndex, lpszCaption);
    }
    if (pItem == nullptr)
        return FALSE;
    m_records.insert(m_records.begin() + nIndex, TABRECORD{nID, nKind});
    return TRUE;
}

int CStatusTabCtrl::RemoveTabsByID(int nID)
{
    int nRemoved = 0;
    for (int i = GetTabCount() - 1; i >= 0; --i) {
        if (m_records[static_cast<size_t>(i)].nID != nID)
            continue;
        DeleteItem(i);
        m_records.erase(m_records.begin() + i);
        ++nRemoved;
    }
    return nRemoved;
}

void CStatusTabCtrl::RemoveAllTabs()
{
    DeleteAllItems();
    m_records.clear();
}

int CStatusTabCtrl::FindTabIndex(int nID) const
{
    for (int i = 0; i < GetTabCount(); ++i)
        if (m_records[static_cast<size_t>(i)].nID == nID)
            return i;
    return -1;
}

int CStatusTabCtrl::GetTabKindByID(int nID) const
{
    int nIndex = FindTabIndex(nID);
    return nIndex >= 0 ? m_records[static_cast<size_t>(nIndex)].nKind : STATUSTAB_KIND_NONE;
}

int CStatusTabCtrl::FindKind3TabID() const
{
    for (const TABRECORD& record : m_records)
        if (record.nKind == STATUSTAB_KIND_TRADE)
            return record.nID;
    return -1;
}

int CStatusTabCtrl::GetCurTabID() const
{
    int nIndex = GetCurSel();
    return nIndex >= 0 && nIndex < GetTabCount() ? m_records[static_cast<size_t>(nIndex)].nID : -1;
}

int CStatusTabCtrl::GetCurTabKind() const
{
    int nIndex = GetCurSel();
    return nIndex >= 0 && nIndex < GetTabCount() ? m_records[static_cast<size_t>(nIndex)].nKind : STATUSTAB_KIND_NONE;
}

int CStatusTabCtrl::CalcStripWidth() const
{
    int nCount = GetItemCount();
    if (nCount == 0)
        return 3;
    int nWidth = GetItem(nCount - 1)->GetRect().right - GetItem(0)->GetRect().left + 3 * nCount;
    return nCount == 1 ? nWidth + 7 : nWidth;
}

void CStatusTabCtrl::Reposition()
{
    FitPaddingToHeight();
    CXTPTabControl::Reposition();
}

void CStatusTabCtrl::FitPaddingToHeight()
{
    if (m_hWnd == nullptr)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    if (rcClient.Height() <= 0)
        return;
    CClientDC dc(this);
    int nText = 0;
    for (CFont* pFont : {XTPPaintManager()->GetRegularFont(), XTPPaintManager()->GetRegularBoldFont()}) {
        CFont* pOld = dc.SelectObject(pFont);
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        nText = std::max(nText, static_cast<int>(tm.tmHeight));
        dc.SelectObject(pOld);
    }
    CXTPTabPaintManager* pPaint = GetPaintManager();
    const CRect rcMargin = pPaint->GetHeaderMargin();
    const int nRoom = rcClient.Height() - rcMargin.top - rcMargin.bottom - nText;
    const CSize szPadding(pPaint->GetPadding().cx, std::clamp(nRoom / 2, 0, kPaddingY));
    if (pPaint->GetPadding() != szPadding)
        pPaint->SetPadding(szPadding);
}

void CStatusTabCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    CXTPTabManagerItem* pItem = HitTestNavigateButton(point) == nullptr ? HitTest(point) : nullptr;
    if (pItem != nullptr && pItem->GetIndex() < GetTabCount()
        && m_records[static_cast<size_t>(pItem->GetIndex())].nKind == STATUSTAB_KIND_NONE) {
        ShowMessageStr(this, kNotProvided, MB_OK | MB_ICONINFORMATION);
        return;
    }
    CXTPTabControl::OnLButtonDown(nFlags, point);
}

void CStatusTabCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}
