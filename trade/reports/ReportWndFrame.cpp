#include "trade/reports/ReportWndFrame.h"

#include "base/MainWindow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/StockkeyStore.h"
#include "outside/PostProxy/PostProxy.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "outside/muTrade/OrderHelper.h"
#include "servers/MsgSymbol.h"
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/ReportDataBase.h"
#include "trade/reports/ReportFonts.h"
#include "trade/reports/ReportFormat.h"
#include "trade/reports/ReportViewBase.h"
#include "trade/reports/ZulReportPaintManager.h"

#include <cstring>
#include <string_view>

CRect CutReportBand(CRect* prcRest, int nLines, int nLine, int nMargin, BOOL bBottom)
{
    const int nHeight = nLines * (nLine + 1) + nMargin;
    CRect rcBand = *prcRest;
    if (prcRest->Height() <= nHeight) {
        prcRest->SetRectEmpty();
        return rcBand;
    }
    if (bBottom) {
        rcBand.top = rcBand.bottom - nHeight;
        prcRest->bottom = rcBand.top;
    } else {
        rcBand.bottom = rcBand.top + nHeight;
        prcRest->top = rcBand.bottom;
    }
    rcBand.DeflateRect(0, nMargin / 2);
    return rcBand;
}

BOOL TakeReadyNotice(const CMsgSymbol* pSymbol)
{
    static const char kReadyPrefix[] = "12";
    static const int kReadyKeyLength = 16;
    const int nLast = pSymbol->m_nFirst + pSymbol->m_nCount - 1;
    if (nLast < 0 || nLast >= pSymbol->m_arRecords.GetSize())
        return FALSE;
    const CString strLine = pSymbol->m_arRecords.GetAt(nLast);
    if (strLine.Left(2) != kReadyPrefix)
        return FALSE;
    VEXParamAsyncTDFReady ready {};
    std::strncpy(ready.szKey, strLine.Mid(2, kReadyKeyLength), kReadyKeyLength);
    return VEXAsyncTDFReady(reinterpret_cast<const BYTE*>(&ready));
}

int CutReportTopBands(CWnd* pWnd, const CReportFonts* pFonts, const CRect& rcClient, int nInfoLines, CRect* prcTitle,
    CRect* prcInfo, CRect* prcRest)
{
    *prcRest = rcClient;
    prcRest->DeflateRect(2, 2);
    const int h1 = CalcReportRowHeight(pWnd, pFonts);
    const int h2 = CalcReportRowHeight2(pWnd, pFonts);
    *prcTitle = CutReportBand(prcRest, 1, h2, h1 / 2);
    *prcInfo = CutReportBand(prcRest, nInfoLines, h1, h1 / 2);
    return h1;
}

void CopyReportField(char* pField, size_t nSize, const CString& str)
{
    std::memset(pField, 0, nSize);
    std::strncpy(pField, str, nSize - 1);
}

void ScrollReportByKey(CWnd* pTarget, UINT nChar, BOOL bEnds)
{
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL)
        return;
    switch (nChar) {
    case VK_PRIOR: pTarget->SendMessage(WM_VSCROLL, SB_PAGEUP, 0); break;
    case VK_NEXT: pTarget->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0); break;
    case VK_END:
        if (bEnds)
            pTarget->SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
        break;
    case VK_HOME:
        if (bEnds)
            pTarget->SendMessage(WM_VSCROLL, SB_TOP, 0);
        break;
    case VK_UP: pTarget->SendMessage(WM_VSCROLL, SB_LINEUP, 0); break;
    case VK_DOWN: pTarget->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0); break;
    case VK_LEFT: pTarget->SendMessage(WM_HSCROLL, SB_LINELEFT, 0); break;
    case VK_RIGHT: pTarget->SendMessage(WM_HSCROLL, SB_LINERIGHT, 0); break;
    default: break;
    }
}

void PostReportResize(CWnd* pWnd)
{
    CRect rcClient;
    pWnd->GetClientRect(rcClient);
    pWnd->PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rcClient.Width(), rcClient.Height()));
}

void TakeReportMsgStatus(IMSGData* pData, COrderHelper* pHelper)
{
    const BYTE* pHeader = pData->GetHeader();
    if (pHeader == NULL)
        return;
    CMsgStatus status;
    int32_t nWord = 0;
    std::memcpy(&nWord, pHeader + ZNM_HDR_TOTAL_OFFSET, sizeof(nWord));
    status.nStatus1 = nWord;
    std::memcpy(&nWord, pHeader + ZNM_HDR_SEQUENCE_OFFSET, sizeof(nWord));
    status.nStatus2 = nWord;
    status.nStatus3 = pData->GetStatus3();
    pHelper->SetMsgStatus(status);
}

void ScrollReportBar(CWnd* pTarget, UINT nSBCode, UINT nPos)
{
    const BOOL bWithPosition = nSBCode == SB_THUMBPOSITION || nSBCode == SB_THUMBTRACK;
    pTarget->SendMessage(WM_VSCROLL, bWithPosition ? MAKEWPARAM(nSBCode, static_cast<WORD>(nPos)) : nSBCode, 0);
}

void TrackReportScroll(CAuthMatchReportCtrl* pReport, UINT* pnScrollCode, short* pnScrollPos)
{
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    if (pReport->GetSafeHwnd() == NULL || !pReport->GetScrollInfo(SB_VERT, &si, SIF_ALL) || si.nPage == 0)
        return;
    const UINT nLast = static_cast<UINT>(si.nMax) / si.nPage + 1;
    const UINT nCurrent = (static_cast<UINT>(si.nPos) + si.nPage - 1) / si.nPage + 1;
    if (nLast == nCurrent) {
        *pnScrollCode = SB_BOTTOM;
        *pnScrollPos = -1;
    } else {
        *pnScrollCode = SB_THUMBPOSITION;
        *pnScrollPos = static_cast<short>(si.nPos);
    }
}

void ClearReportScrollInfo(CAuthMatchReportCtrl* pReport)
{
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    pReport->SetScrollInfo(SB_VERT, &si, TRUE);
}

void PaintReportBuffered(CWnd* pWnd, const std::function<void(CDC*)>& pDraw)
{
    CPaintDC dc(pWnd);
    CRect rcClient;
    pWnd->GetClientRect(rcClient);
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height()))
        return;
    CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
    pDraw(&memDC);
    dc.BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOldBitmap);
}

BOOL LoadReportFonts(CReportViewBase* pHost, CReportFonts* pFonts)
{
    if (pHost == NULL)
        return FALSE;
    CString strText;
    CString strDigit;
    pHost->GetFontFaces(strText, strDigit);
    const int nSize = pHost->GetReportFontSize();
    *pFonts = CReportFonts(strText, strDigit, strText, strDigit, nSize, nSize, nSize, nSize);
    return TRUE;
}

BOOL ApplyReportTextFont(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
{
    CXTPReportPaintManager* pPaint = pReport->GetPaintManager();
    CFont* pFont = pFonts->GetTextFont();
    if (pPaint == NULL || pFont == NULL)
        return FALSE;
    LOGFONT lf = {};
    pFont->GetLogFont(&lf);
    pPaint->SetCaptionFont(lf);
    pPaint->SetTextFont(lf);
    return TRUE;
}

BOOL TakeReportQuote(WPARAM wParam, LPARAM lParam, CStockkeyPoolMgr* pPool, CReportDataBase* pData,
    COrderHelper* pHelper, ColorSchemePtr pColors, BOOL* pbShown)
{
    if (wParam < 3 || wParam > 6 || lParam == 0)
        return FALSE;
    const int nKind = static_cast<int>(wParam);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    std::string_view code;
    if (!CStockkeyStore::RecordCode(nKind, pRecord, code) || code.empty() || pPool->DoZNSDataNotify(nKind, pRecord) == 0)
        return FALSE;
    const CString strSymbol(std::string(code).c_str());
    if (CStockKey* pKey = pPool->GetPoolStockKey(strSymbol))
        pKey->UpdateQuote();
    const BOOL bShown = pData != NULL && pData->ContainsSymbol(pHelper, pPool, strSymbol);
    if (bShown)
        pData->OnQuoteUpdate(pHelper, pPool, strSymbol, pColors);
    if (pbShown != NULL)
        *pbShown = bShown;
    return TRUE;
}

void ApplyReportColorScheme(CWnd* pWnd, CAuthMatchReportCtrl* pReport, CReportDataBase* pData, ColorSchemePtr pColors,
    int nBackColor)
{
    IMainWindow* pFrame = GetMainWindowOf(pWnd);
    if (pFrame == NULL)
        return;
    pColors->SetScheme(pFrame->GetMatchColorSet());
    if (pData != NULL)
        pData->ApplyColors(pColors);
    if (auto* pPaint = dynamic_cast<CZulReportPaintManager*>(pReport->GetPaintManager()))
        pPaint->m_clrControlBack.SetCustomValue(pColors->GetColor(nBackColor));
    pReport->RedrawControl();
    pWnd->Invalidate();
}
