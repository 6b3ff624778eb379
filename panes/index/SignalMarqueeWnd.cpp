#include "panes/index/SignalMarqueeWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/MUSProxy/MUSObj.h"
#include "panes/signal/SignalModeData.h"
#include "panes/signal/SignalPaneWnd.h"
#include "panes/signal/SignalUIDataManager.h"
#include "quotedata/StockMgr.h"

#include <ctime>
#include <memory>

BEGIN_MESSAGE_MAP(CSignalMarqueeWnd, CMarqueeWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace {

const UINT kLoggedInText = 47245;
const UINT kNotLoggedInText = 47247;
const int kPlaceholderColor = 21;

} // namespace

BOOL CSignalMarqueeWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, NULL, NULL, NULL);
    return CMarqueeWnd::PreCreateWindow(cs);
}

BOOL CSignalMarqueeWnd::CreateItems(CMarqueeItemArray& arr, int nCount)
{
    return MakeItems<CSignalMarqueeItem>(arr, nCount);
}

void CSignalMarqueeWnd::FillItems(CMarqueeItemArray& arr)
{
    if (m_pDataMgr == nullptr || arr.GetSize() == 0)
        return;
    auto* pItem = dynamic_cast<CSignalMarqueeItem*>(arr[0]);
    if (pItem == NULL)
        return;
    SignalItemPtr pSignal = m_pDataMgr->GetNextMarqueeItem();
    CString strMessage;
    if (!pSignal) {
        pSignal = std::make_shared<CSignalItem>();
        if (g_pStockMgr != NULL && MUSIsLogin()) {
            const time_t now = time(nullptr);
            struct tm local = {};
            localtime_r(&now, &local);
            pSignal->m_strTime.Format("%d/%d/%d %0.2d:%0.2d:%0.2d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
            strMessage.LoadString(kLoggedInText);
        } else {
            strMessage.LoadString(kNotLoggedInText);
        }
        pItem->SetMessageColor(kPlaceholderColor);
    } else {
        strMessage = pSignal->m_strAlertName;
        m_pDataMgr->FormatMessage(pSignal.get(), strMessage);
        auto* pPane = dynamic_cast<CSignalPaneWnd*>(GetParent());
        pItem->SetMessageColor(pPane != NULL ? pPane->GetAlertTables().GetMessageColorIndex(pSignal->m_strAlertID) : 27);
    }
    pItem->SetSignal(pSignal, strMessage);
}

BOOL CSignalMarqueeWnd::InitItems(CMarqueeItemArray& arr)
{
    CMarqueeItemArray made;
    if (!CreateItems(made, 1))
        return TRUE;
    FillItems(made);
    DeleteItems(arr);
    arr.RemoveAll();
    arr.Append(made);
    return TRUE;
}

void CSignalMarqueeWnd::AppendItems(CMarqueeItemArray& arr)
{
    CMarqueeItemArray made;
    if (!CreateItems(made, 1))
        return;
    FillItems(made);
    arr.Append(made);
}

void CSignalMarqueeWnd::ResetAll()
{
    ClearAll();
    InitItems(m_arRows[0]);
    MeasureRow(0);
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

void CSignalMarqueeWnd::RemeasureAll()
{
    for (int i = 0; i <= m_nRowCount && i < MARQUEE_ROWS; ++i)
        if (m_arRows[i].GetSize() > 0)
            MeasureRow(i);
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

void CSignalMarqueeWnd::ApplySpeed(int nSpeed)
{
    if (nSpeed >= 1 && nSpeed <= 3)
        SetSpeed((nSpeed - 1) * 3);
}

void CSignalMarqueeWnd::OnBarContextMenu(CWnd* pWnd, int x, int y)
{
    if (auto* pPane = dynamic_cast<CSignalPaneWnd*>(pWnd))
        pPane->ShowPaneMenu(CPoint(x, y));
}

CFontRef* CSignalMarqueeWnd::GetFontRef(int nType)
{
    auto* pPane = dynamic_cast<CSignalPaneWnd*>(GetParent());
    CModeData* pData = pPane != NULL ? pPane->GetSignalModeData() : NULL;
    return pData != NULL ? pData->GetFontSetting().GetFont(nType, FALSE) : CMarqueeWnd::GetFontRef(nType);
}

CFont* CSignalMarqueeWnd::GetFont(int nType)
{
    auto* pPane = dynamic_cast<CSignalPaneWnd*>(GetParent());
    CModeData* pData = pPane != NULL ? pPane->GetSignalModeData() : NULL;
    return pData != NULL ? pData->GetFont(nType) : CMarqueeWnd::GetFont(nType);
}

HCURSOR CSignalMarqueeWnd::LoadCursor(UINT nID)
{
    return ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(nID));
}

void CSignalMarqueeWnd::DrawBackground(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    pDC->FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
}

BOOL CSignalMarqueeWnd::GetItemAt(CPoint point, int* pRow, int* pIndex)
{
    const int nCode = HitTest(point);
    const int nRow = nCode / 10000;
    const int nIndex = (nCode % 10000) / 10;
    if (nCode % 10 != 1 || nRow >= MARQUEE_ROWS || nIndex >= m_arRows[nRow].GetSize())
        return FALSE;
    *pRow = nRow;
    *pIndex = nIndex;
    return TRUE;
}

CSignalMarqueeItem* CSignalMarqueeWnd::ItemAt(CPoint point)
{
    int nRow = 0;
    int nIndex = 0;
    return GetItemAt(point, &nRow, &nIndex) ? dynamic_cast<CSignalMarqueeItem*>(m_arRows[nRow][nIndex]) : NULL;
}

BOOL CSignalMarqueeWnd::BroadcastAt(CPoint point, int nClick)
{
    CSignalMarqueeItem* pItem = ItemAt(point);
    auto* pPane = dynamic_cast<CPaneWnd*>(GetParent());
    if (pItem == NULL || pPane == NULL || pItem->GetSymbolID().IsEmpty())
        return FALSE;
    const CString strSymbol = pItem->GetSymbolID();
    pPane->BroadcastSymbol(&strSymbol, nClick, TRUE, CString(), TRUE, 0);
    return TRUE;
}

void CSignalMarqueeWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!BroadcastAt(point, 0))
        CMarqueeWnd::OnLButtonDown(nFlags, point);
}

void CSignalMarqueeWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!BroadcastAt(point, 1))
        CMarqueeWnd::OnLButtonDown(nFlags, point);
}

void CSignalMarqueeWnd::OnContextMenu(CWnd*, CPoint point)
{
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    CSignalMarqueeItem* pItem = ItemAt(ptClient);
    auto* pPane = dynamic_cast<CSignalPaneWnd*>(GetParent());
    if (pItem != NULL && pPane != NULL && pItem->GetSignal() && !pItem->GetSymbolID().IsEmpty()) {
        pPane->ShowSymbolMenu(pItem->GetSymbolID(), point);
        return;
    }
    if (GetParent() != NULL)
        OnBarContextMenu(GetParent(), point.x, point.y);
}
