// The quote grid's alert icons on name cells and its own tool tip, which the
// alert manager shows its texts in.
#include "panes/quote/QuoteGridWnd.h"

#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"

#include <algorithm>

BOOL CQuoteGridWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE && m_pGridTip != NULL && m_pGridTip->GetSafeHwnd() != NULL)
        m_pGridTip->RelayEvent(pMsg);
    return CTableWndBase::PreTranslateMessage(pMsg);
}

CSymbolAlertMark* CQuoteGridWnd::FindAlertMark(const CString& strSymbol)
{
    auto it = std::find_if(m_alertMarks.begin(), m_alertMarks.end(),
        [&strSymbol](const CSymbolAlertMark& mark) { return mark.m_strID == strSymbol; });
    return it != m_alertMarks.end() ? &*it : NULL;
}

BOOL CQuoteGridWnd::IsOverAlertMark(const CString& strSymbol, CPoint point) const
{
    auto it = std::find_if(m_alertMarks.begin(), m_alertMarks.end(),
        [&strSymbol](const CSymbolAlertMark& mark) { return mark.m_strID == strSymbol; });
    return it != m_alertMarks.end() && it->m_rect.PtInRect(point);
}

void CQuoteGridWnd::PlaceAlertMark(const CString& strSymbol, const CRect& rcFill, CRect* pText, CDC* pDC)
{
    const int nSide = rcFill.Height();
    CRect rcSquare(std::max(rcFill.right - nSide, pText->left), rcFill.top, rcFill.right, rcFill.bottom);
    rcSquare.DeflateRect(1, 1);
    if (!DrawAlertMark(strSymbol, rcSquare, pText->Width() >= nSide, pDC))
        return;
    pText->right = rcSquare.left - 2 >= pText->left ? rcSquare.left - 2 : rcSquare.left;
}

BOOL CQuoteGridWnd::DrawAlertMark(const CString& strSymbol, const CRect& rcSquare, BOOL bFits, CDC* pDC)
{
    IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
    if (pMgr == NULL || strSymbol.IsEmpty() || m_hWnd == NULL)
        return FALSE;
    CSymbolAlertMark* pMark = FindAlertMark(strSymbol);
    m_oneMark.resize(1);
    CSymbolAlertMark& one = m_oneMark.front();
    one.m_strID = strSymbol;
    if (!bFits) {
        if (pMark != NULL && m_markedSymbols.count(strSymbol) != 0) {
            one.m_rect.SetRectEmpty();
            pMgr->SetMarksState(m_hWnd, m_oneMark, 1, 0);
            pMark->m_rect.SetRectEmpty();
        }
        return FALSE;
    }
    IAlertInspectSink* pInspector = m_pSource != NULL ? m_pSource->GetAlertInspector() : NULL;
    if (pInspector == NULL)
        return FALSE;
    one.m_rect = rcSquare;
    if (m_markedSymbols.count(strSymbol) == 0) {
        if (!pMgr->RegisterMarks(m_hWnd, m_oneMark, 0, pInspector, m_pGridTip.get()))
            return FALSE;
        m_alertMarks.push_back(one);
        m_markedSymbols.insert(strSymbol);
        pMark = &m_alertMarks.back();
    }
    // The manager hears of a rectangle only when it moved.
    if (pMark != NULL && pMark->m_rect != rcSquare) {
        pMark->m_rect = rcSquare;
        pMgr->UpdateMarks(m_hWnd, m_oneMark, 1, 0);
    }
    return pMgr->DrawMarks(m_hWnd, pDC, m_oneMark, 0);
}

void CQuoteGridWnd::HideAllAlertMarks()
{
    IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
    // A name cell draws its icon back only when it draws.
    ForgetLooks();
    for (CSymbolAlertMark& mark : m_alertMarks)
        mark.m_rect.SetRectEmpty();
    if (pMgr != NULL && m_hWnd != NULL && !m_alertMarks.empty())
        pMgr->UpdateMarks(m_hWnd, m_alertMarks, 0, 0);
}

void CQuoteGridWnd::ClearAlertMarks()
{
    IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
    ForgetLooks();
    if (pMgr != NULL && m_hWnd != NULL)
        pMgr->RemoveMarks(m_hWnd, "");
    m_alertMarks.clear();
    m_markedSymbols.clear();
}
