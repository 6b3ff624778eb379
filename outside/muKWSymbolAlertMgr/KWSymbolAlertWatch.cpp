#include "outside/muKWSymbolAlertMgr/KWSymbolAlertWatch.h"

#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "platform/mfc/DC.h"
#include "platform/win32.h"

namespace {

const COLORREF kMarkFill = RGB(255, 176, 0);
const COLORREF kMarkFrame = RGB(128, 64, 0);

} // namespace

BOOL CKWSymbolAlertWatch::SetConnectInfo(const CStringArray& info, LPCTSTR lpszExchAuth)
{
    if (info.GetSize() != KWSAM_CONN_COUNT)
        return FALSE;
    m_connectInfo.Copy(info);
    m_strExchAuth = lpszExchAuth != NULL ? lpszExchAuth : "";
    return TRUE;
}

BOOL CKWSymbolAlertWatch::GetConnectInfo(CStringArray& info, CString& strExchAuth)
{
    info.Copy(m_connectInfo);
    strExchAuth = m_strExchAuth;
    return !m_connectInfo.IsEmpty();
}

BOOL CKWSymbolAlertWatch::Enable(int nOn)
{
    if (nOn != 0 && m_connectInfo.IsEmpty())
        return FALSE;
    m_bEnabled = nOn != 0;
    return TRUE;
}

BOOL CKWSymbolAlertWatch::HasSymbolAlert(LPCTSTR lpszSymbol)
{
    return lpszSymbol != NULL && *lpszSymbol != '\0' && m_pData != NULL && m_pData->HasSymbolAlert(lpszSymbol);
}

CRect* CKWSymbolAlertWatch::FindRect(HWND hWnd, const CString& strSymbol)
{
    auto window = m_windows.find(hWnd);
    if (window == m_windows.end())
        return NULL;
    auto found = window->second.m_rects.find(strSymbol.GetString());
    return found == window->second.m_rects.end() ? NULL : &found->second;
}

BOOL CKWSymbolAlertWatch::RegisterMarks(HWND hWnd, const std::vector<CSymbolAlertMark>& marks, int,
    IAlertInspectSink* pInspector, void*)
{
    if (!::IsWindow(hWnd) || pInspector == NULL || marks.empty())
        return FALSE;
    CWindowMarks& window = m_windows[hWnd];
    window.m_pInspector = pInspector;
    for (const CSymbolAlertMark& mark : marks) {
        if (!mark.m_strID.IsEmpty())
            window.m_rects[mark.m_strID.GetString()] = mark.m_rect;
    }
    return TRUE;
}

BOOL CKWSymbolAlertWatch::SetMarksState(HWND hWnd, const std::vector<CSymbolAlertMark>& marks, int nState, int)
{
    BOOL bAny = FALSE;
    for (const CSymbolAlertMark& mark : marks) {
        CRect* pRect = FindRect(hWnd, mark.m_strID);
        if (pRect == NULL)
            continue;
        *pRect = nState == 1 ? CRect() : mark.m_rect;
        bAny = TRUE;
    }
    return bAny;
}

BOOL CKWSymbolAlertWatch::UpdateMarks(HWND hWnd, const std::vector<CSymbolAlertMark>& marks, int nShow, int)
{
    return SetMarksState(hWnd, marks, nShow == 0 ? 1 : 0, 0);
}

BOOL CKWSymbolAlertWatch::DrawMarks(HWND hWnd, CDC* pDC, const std::vector<CSymbolAlertMark>& marks, int)
{
    if (pDC == NULL)
        return FALSE;
    BOOL bDrawn = FALSE;
    for (const CSymbolAlertMark& mark : marks) {
        const CRect* pRect = FindRect(hWnd, mark.m_strID);
        if (pRect == NULL || pRect->IsRectEmpty() || !HasSymbolAlert(mark.m_strID))
            continue;
        CRect rect = *pRect;
        rect.DeflateRect(1, 1);
        pDC->FillSolidRect(rect, kMarkFill);
        pDC->Draw3dRect(rect, kMarkFrame, kMarkFrame);
        bDrawn = TRUE;
    }
    return bDrawn;
}

BOOL CKWSymbolAlertWatch::RemoveMarks(HWND hWnd, LPCTSTR lpszSymbol)
{
    auto window = m_windows.find(hWnd);
    if (window == m_windows.end())
        return FALSE;
    if (lpszSymbol == NULL || *lpszSymbol == '\0') {
        m_windows.erase(window);
        return TRUE;
    }
    return window->second.m_rects.erase(lpszSymbol) > 0;
}

CString CKWSymbolAlertWatch::MarkAt(HWND hWnd, CPoint point)
{
    auto window = m_windows.find(hWnd);
    if (window == m_windows.end())
        return CString();
    for (const auto& mark : window->second.m_rects) {
        if (mark.second.PtInRect(point) && HasSymbolAlert(mark.first.c_str()))
            return mark.first.c_str();
    }
    return CString();
}

BOOL CKWSymbolAlertWatch::OnMarkMouse(int nAction, HWND hWnd, CPoint point, int)
{
    const CString strSymbol = MarkAt(hWnd, point);
    if (strSymbol.IsEmpty())
        return FALSE;
    IAlertInspectSink* pSink = m_windows[hWnd].m_pInspector;
    if (nAction == 1 && pSink != NULL) {
        POINT pt = {point.x, point.y};
        ::ClientToScreen(hWnd, &pt);
        pSink->SetSymbol(strSymbol);
        pSink->MoveTo(&pt);
        m_pShown = pSink;
        pSink->Show(TRUE);
    }
    return TRUE;
}

int CKWSymbolAlertWatch::GetAlerts(IAlertInspectSink* pSink, int nFirst, int nCount, SymbolAlertRecordList& records)
{
    records.clear();
    if (pSink == NULL || m_pData == NULL || nFirst < 0 || nCount <= 0)
        return 0;
    SymbolAlertRecordList day;
    const int nDay = m_pData->GetSymbolAlerts(pSink->GetSymbol(), day);
    // Newest first: position 0 is the last of the day.
    for (int i = nFirst; i < nDay && i - nFirst < nCount; ++i)
        records.push_back(day[static_cast<size_t>(nDay - 1 - i)]);
    return static_cast<int>(records.size());
}

int CKWSymbolAlertWatch::GetAlertCount(IAlertInspectSink* pSink)
{
    SymbolAlertRecordList day;
    return pSink != NULL && m_pData != NULL ? m_pData->GetSymbolAlerts(pSink->GetSymbol(), day) : 0;
}

void CKWSymbolAlertWatch::RemoveSink(IAlertInspectSink* pSink)
{
    for (auto& window : m_windows)
        if (window.second.m_pInspector == pSink)
            window.second.m_pInspector = NULL;
    StopSink(pSink);
}

void CKWSymbolAlertWatch::StopSink(IAlertInspectSink* pSink)
{
    if (m_pShown == pSink)
        m_pShown = NULL;
}

// The marks are squares without text, and the manager keeps no tip of its own yet.
void CKWSymbolAlertWatch::OnMarkMouseLeave(HWND) {}

void CKWSymbolAlertWatch::SetMarkFont(CFont*, int, HWND) {}
