#include "panes/tick/QuoteFieldGrid.h"

#include "base/ThreadToolTip.h"
#include "frame/MainFrame.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "panes/ModeData.h"
#include "panes/option/calc/CalcFieldService.h"
#include "tools/AlertTextPane.h"

#include <algorithm>

namespace {

constexpr UINT_PTR kFadeTimer = 1;

std::vector<CSymbolAlertMark> OneMark(const CString& strID, const CRect& rect)
{
    CSymbolAlertMark mark;
    mark.m_strID = strID;
    mark.m_rect = rect;
    return {mark};
}

} // namespace

BOOL CQuoteFieldGrid::ClearMarks(LONGLONG tNow, CRect* pChanged)
{
    if (m_pService == NULL)
        return FALSE;
    BOOL bAny = FALSE;
    const int nInView = GetRowsInView();
    for (int nRow = 0; nRow < nInView && m_nTopRow + nRow < m_nRowCount; ++nRow) {
        CCalcFieldRow* pCells = m_pService->FindRow(GetRowDataIndex(m_nTopRow + nRow));
        BOOL bRow = FALSE;
        for (int i = 0; pCells != NULL && i < pCells->GetCellCount(); ++i) {
            CCalcFieldCell* pCell = pCells->GetCellPtr(i);
            // A cell's stamp is its change plus a second.
            if ((pCell->GetChanged() != 0 || pCell->GetHighlight() != 0)
                && (tNow == 0 || pCell->GetStamp().GetTime() <= tNow)) {
                pCell->SetChanged(0);
                pCell->SetHighlight(0);
                bRow = TRUE;
            }
        }
        CRect rcRow;
        if (bRow && pChanged != NULL && GetRowRect(nRow, &rcRow))
            pChanged->UnionRect(pChanged, &rcRow);
        bAny = bAny || bRow;
    }
    return bAny;
}

void CQuoteFieldGrid::OnTimerTick()
{
    CRect rcChanged;
    if (ClearMarks(CTime::GetCurrentTime().GetTime(), &rcChanged) && m_hWnd != NULL && IsWindowVisible())
        InvalidateRect(&rcChanged, FALSE);
}

void CQuoteFieldGrid::OnTimer(UINT_PTR nIDEvent)
{
    CRect rcChanged;
    if (nIDEvent == kFadeTimer && ClearMarks(CTime::GetCurrentTime().GetTime(), &rcChanged) && IsWindowVisible())
        InvalidateRect(&rcChanged, TRUE);
    CTableWndBase::OnTimer(nIDEvent);
}

void CQuoteFieldGrid::ClearViewHighlights()
{
    ClearMarks(0, NULL);
    if (IsAlertMarkEnabled())
        ClearAlertMarks();
}

BOOL CQuoteFieldGrid::IsAlertMarkRegistered(const CString& strID) const
{
    return !strID.IsEmpty() && m_alertSymbols.count(strID) != 0;
}

BOOL CQuoteFieldGrid::IsAlertMarkMoved(const CString& strID, const CRect& rect) const
{
    if (strID.IsEmpty() || rect.IsRectEmpty())
        return FALSE;
    for (const auto& mark : m_alertMarks) {
        if (mark.first == strID && mark.second != rect)
            return TRUE;
    }
    return FALSE;
}

void CQuoteFieldGrid::SetAlertMarkRect(const CString& strID, const CRect& rect)
{
    for (auto& mark : m_alertMarks) {
        if (!strID.IsEmpty() && mark.first == strID) {
            mark.second = rect;
            return;
        }
    }
}

void CQuoteFieldGrid::SetAlertMarkFont()
{
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    CModeData* pData = GetModeData();
    if (pAlerts != NULL && pData != NULL)
        pAlerts->SetMarkFont(pData->GetFont(0), 0, m_hWnd);
}

void CQuoteFieldGrid::HideAlertMarks()
{
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    if (pAlerts == NULL)
        return;
    std::vector<CSymbolAlertMark> hidden;
    for (auto& mark : m_alertMarks) {
        mark.second.SetRectEmpty();
        hidden.push_back(OneMark(mark.first, mark.second).front());
    }
    pAlerts->UpdateMarks(m_hWnd, hidden, 0, 0);
}

void CQuoteFieldGrid::ClearAlertMarks()
{
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    if (pAlerts == NULL)
        return;
    pAlerts->RemoveMarks(m_hWnd, "");
    m_alertMarks.clear();
    m_alertSymbols.clear();
}

BOOL CQuoteFieldGrid::DrawAlertMark(const CString& strID, const CRect* pRect, CDC* pDC, int)
{
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    CMainFrame* pMain = pAlerts != NULL ? GetMainFrameOf(this) : NULL;
    CAlertTextPane* pInspector = pMain != NULL ? pMain->GetAlertInspector() : NULL;
    if (pInspector == NULL || pInspector->GetSafeHwnd() == NULL || pRect == NULL)
        return FALSE;
    SetAlertMarkFont();
    if (strID.IsEmpty())
        return FALSE;
    CRect rc = *pRect;
    const int x = rc.right - pRect->Height();
    if (rc.left >= rc.right || rc.left > x) {
        if (!IsAlertMarkRegistered(strID))
            return FALSE;
        pAlerts->SetMarksState(m_hWnd, OneMark(strID, CRect()), 1, 0);
        SetAlertMarkRect(strID, CRect());
        return FALSE;
    }
    rc.left = x;
    if (!IsAlertMarkRegistered(strID)) {
        pAlerts->RegisterMarks(m_hWnd, OneMark(strID, rc), 0, pMain->GetAlertInspector(), GetThreadToolTip());
        m_alertMarks.emplace_back(strID, rc);
        m_alertSymbols.insert(strID);
    }
    if (IsAlertMarkMoved(strID, rc)) {
        SetAlertMarkRect(strID, rc);
        pAlerts->UpdateMarks(m_hWnd, OneMark(strID, rc), 1, 0);
    }
    return pAlerts->DrawMarks(m_hWnd, pDC, OneMark(strID, rc), 0);
}

int CQuoteFieldGrid::FindDataRowInView(int nDataIndex) const
{
    if (m_pService == NULL || m_rows.empty() || m_pService->FindRow(nDataIndex) == NULL)
        return -1;
    const int nEnd = std::min(m_nTopRow + GetRowsInView(), static_cast<int>(m_rows.size()));
    for (int k = std::max(m_nTopRow, 0); k < nEnd; ++k) {
        if (m_rows[static_cast<size_t>(k)].nDataIndex == nDataIndex)
            return k;
    }
    return -1;
}

BOOL CQuoteFieldGrid::IsDataRowInView(int nDataIndex) const
{
    return FindDataRowInView(nDataIndex) >= 0;
}

BOOL CQuoteFieldGrid::RedrawChangedRow(int nDataIndex)
{
    const int nPosition = FindDataRowInView(nDataIndex);
    const CCalcFieldRow* pCells = nPosition >= 0 ? m_pService->FindRow(nDataIndex) : NULL;
    BOOL bChanged = FALSE;
    for (int i = 0; pCells != NULL && i < pCells->GetCellCount(); ++i)
        bChanged = bChanged || pCells->GetCellPtr(i)->GetChanged() != 0;
    CRect rcRow;
    if (!bChanged || m_hWnd == NULL || !GetRowRect(nPosition - m_nTopRow, &rcRow))
        return FALSE;
    // Drawn at once: the owner calls it right after the row's quote changed.
    CClientDC dc(this);
    DrawRowCells(nPosition - m_nTopRow, &rcRow, &dc);
    return TRUE;
}
