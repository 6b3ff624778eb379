/*
 * Paints the tick chart on screen or on a printer. DrawContent renders into a buffer, with the
 * window itself as fallback, and copies the clip box; Print goes straight to its device. Both let
 * a notice take the place of the chart, then share DrawChart, which splits the client area into
 * nine rectangles and hands them to the axis, volume, price and indicator steps. Drawing order
 * decides what lies on top. The state notice text and its colour are worked out separately and
 * must agree.
 */
#include "base/AppPaths.h"
#include "panes/tick/TickChartWnd.h"

#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "html/SymbolBadgeStyle.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/tick/QuoteMark.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

namespace {

const CMULog s_log;
const int kSlowMs = 10;

const int kColorBackground = 20;
const int kColorPanel = 41;
const int kColorNotice = 152;
const int kColorDelayed = 548;
const int kColorEndOfDay = 549;

} // namespace

void CTickChartWnd::DrawContent(CDC* pDC)
{
    if (dynamic_cast<CPaintDC*>(pDC) == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcClip;
    // An empty clip box would leave nothing to draw or copy, so the whole client area is used
    // instead.
    if (::GetClipBox(pDC->GetSafeHdc(), &rcClip) == NULLREGION || rcClip.IsRectEmpty())
        rcClip = rcClient;
    CDC* pBuffer = GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE);
    CRgn rgn;
    // Without a buffer or a region, pDraw stays the window DC and the final copy is skipped.
    const BOOL bRegion = pBuffer != NULL && rgn.CreateRectRgnIndirect(&rcClip);
    CDC* pDraw = bRegion ? pBuffer : pDC;
    if (bRegion)
        pBuffer->SelectClipRgn(&rgn);
    // The delay notice is tried after DrawNotice has drawn nothing, and either one suppresses both
    // the chart and the tool.
    const BOOL bNotice = DrawsOverlays() && (DrawNotice(pDraw) || DrawDelayNotice(pDraw, GetStockKey()));
    if (!bNotice && DrawChart(pDraw, rcClient, FALSE))
        DrawCurrentTool(pDraw);
    if (pDraw != pDC)
        pDC->BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pDraw, rcClip.left, rcClip.top,
            SRCCOPY);
    if (bRegion) {
        // Clears the clip so it does not restrict later drawing in the buffer. SelectClipRgn works
        // on a copy of the region, so rgn can be deleted.
        pBuffer->SelectClipRgn(NULL);
        rgn.DeleteObject();
    }
}

void CTickChartWnd::Print(CDC* pDC, int)
{
    // Unlike in DrawContent, the notices do not depend on DrawsOverlays here.
    if (pDC == NULL || DrawNotice(pDC) || DrawDelayNotice(pDC, GetStockKey()))
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    DrawChart(pDC, rcClient, TRUE);
}

BOOL CTickChartWnd::DrawChart(CDC* pDC, CRect rcClient, BOOL bPrint)
{
    // Filled before the early returns, so a chart without a stock still gets a background.
    pDC->FillSolidRect(&rcClient, GetSetColor(kColorBackground));
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    if (IsTickByTick())
        ResetDrawExtents();
    // Roles as used below: 0 panel, 1 price plot, 2 price labels, 3 volume plot, 4 and 5 volume
    // labels, 6 indicator plot, 7 indicator axis, 8 time axis.
    CRect r[9];
    if (!CalcLayout(pDC, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom, &r[0], &r[1], &r[2], &r[3],
            &r[4], &r[5], &r[6], &r[7], &r[8]))
        return FALSE;
    pDC->FillSolidRect(&r[0], GetSetColor(kColorPanel));
    // Comes right after the panel fill, so whatever the later steps draw lands on top of the
    // notice text.
    DrawStateNotice(pDC, r[0]);
    DrawTimeAxis(pDC, r[8], r[0]);
    DrawPriceLabels(pDC, r[2], r[1]);
    DrawVolumeLabels(pDC, r[3], r[4], r[5]);
    DrawIndicatorAxis(pDC, r[7], r[6]);
    FillChartAreas(pDC, r[0], r[1], r[3], r[6]);
    DrawSeries(pDC, r[1], r[3], r[0]);
    // A printed chart ends here, with axes and series but without deal marks, alert lines or the
    // indicator plot.
    if (bPrint)
        return TRUE;
    if (DrawsOverlays()) {
        DrawDealMarks(pDC, r[0], r[1]);
        DrawAlertLines(pDC, r[1]);
    }
    const BOOL bTimed = IsPerfLogging();
    LARGE_INTEGER start {};
    if (bTimed)
        QueryPerformanceCounter(&start);
    DrawIndicatorPart(pDC, r[6]);
    if (bTimed && m_bShowIndicator) {
        const int nMs = ElapsedMs(start);
        CTickModeData* pData = GetModeData();
        if (nMs > kSlowMs) {
            CString strID;
            pKey->GetID(strID, 0);
            CString strName;
            strName.Format("%d", pData != NULL ? pData->GetInd() : 0);
            s_log(MULOG_LEVEL_TRACE).Write("[%s]TickChart DrawIndicator(%s) over elapse([%d]millisecs)!",
                strID.GetString(), strName.GetString(), nMs);
        }
    }
    return TRUE;
}

// The first match wins: quote mark, delay, end-of-day data, symbol badge, then the state code.
// DrawStateNotice repeats this order to choose the colour, so a change here has to be made there
// too. An empty string means no notice.
CString CTickChartWnd::GetStateNoticeText(CStockKey* pKey)
{
    CString text;
    if (pKey == NULL || GetSysParam() == NULL)
        return text;
    const int f5 = GetQuoteField(pKey, MU_FIELD_STATE);
    const int f12 = GetQuoteField(pKey, MU_FIELD_FLAG);
    const int ex = pKey->GetExchID();
    const int a = GetQuoteField(pKey, MU_FIELD_QUOTERIGHT);
    const BOOL bTrading = CExchAuthUtil::IsInTradingTime(f5);
    const std::pair<BOOL, int> delay = CExchAuthUtil::IsDelay(ex, a);
    if (GetQuoteMarkTip(static_cast<char>(f5), static_cast<char>(f12), text))
        return text;
    // Delay and end-of-day texts are limited to trading time; outside it the later checks decide.
    if (delay.first && bTrading) {
        CString format;
        format.LoadString(64702);
        text.Format(format, delay.second);
        return text;
    }
    if (CExchAuthUtil::IsEOD(ex, a) && bTrading) {
        text.LoadString(64700);
        return text;
    }
    if (GetSymbolBadgeTip(f5, text))
        return text;
    // f5 holds a character code, hence the quoted digits. State '6' stays without text unless
    // GetShowSimQuote is set.
    switch (f5) {
    case '2':
        text.LoadString(40114);
        break;
    case '3':
        text.LoadString(40115);
        break;
    case '4':
    case '5':
        text.LoadString(40116);
        break;
    case '6':
        if (GetSysParam()->GetShowSimQuote())
            text.LoadString(40117);
        break;
    case '7':
        text.LoadString(40118);
        break;
    default:
        break;
    }
    return text;
}

int CTickChartWnd::GetStateNoticeFontHeight(CDC* pDC, CStockKey* pKey, int nHeight, CRect rc)
{
    const CString text = GetStateNoticeText(pKey);
    // Display columns, not bytes: a CJK character is two.
    const int n = Utf8DisplayWidth(text);
    if (pDC == NULL || n <= 0)
        return 3 * nHeight;
    const int w = rc.Width() / n;
    // nHeight is expected to be negative, the LOGFONT form for character height, and the result
    // keeps that sign. With -16 and a 600 pixel panel, 20 columns leave 30 pixels each, below 48,
    // so the height is -30; 10 columns leave 60, so it is -48.
    return w < -3 * nHeight ? -w : 3 * nHeight;
}

void CTickChartWnd::DrawStateNotice(CDC* pDC, CRect rcPanel)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || rcPanel.IsRectEmpty() || pKey == NULL || pData == NULL || pColors == NULL)
        return;
    const CString text = GetStateNoticeText(pKey);
    CFont* pBase = pData->GetLargerFont(0);
    LOGFONT lf {};
    if (text.IsEmpty() || pBase == NULL || !pBase->GetLogFont(&lf))
        return;
    lf.lfHeight = GetStateNoticeFontHeight(pDC, pKey, lf.lfHeight, rcPanel);
    CFont font;
    if (!font.CreateFontIndirect(&lf))
        return;
    const int f5 = GetQuoteField(pKey, MU_FIELD_STATE);
    const int f12 = GetQuoteField(pKey, MU_FIELD_FLAG);
    const int a = GetQuoteField(pKey, MU_FIELD_QUOTERIGHT);
    const BOOL bTrading = CExchAuthUtil::IsInTradingTime(f5);
    CString strMark;
    COLORREF crText = pColors->GetColor(kColorNotice);
    // Mirrors the order in GetStateNoticeText; a quote mark and a delay share one colour.
    if (GetQuoteMarkTip(static_cast<char>(f5), static_cast<char>(f12), strMark)
        || (CExchAuthUtil::IsDelay(pKey->GetExchID(), a).first && bTrading))
        crText = pColors->GetColor(kColorDelayed);
    else if (CExchAuthUtil::IsEOD(pKey->GetExchID(), a) && bTrading)
        crText = pColors->GetColor(kColorEndOfDay);
    else {
        COLORREF crTip = crText;
        if (GetSymbolBadgeTipStyle(f5, strMark, &crTip, pColors))
            crText = crTip;
    }
    CFont* pOld = pDC->SelectObject(&font);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(crText);
    CRect rc = rcPanel;
    pDC->DrawText(text, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    // A font must not be deleted while selected into a DC, so the old one goes back first.
    pDC->SelectObject(pOld);
    font.DeleteObject();
}

void CTickChartWnd::DrawTimeAxis(CDC* pDC, CRect rcTime, CRect rcPanel)
{
    if (GetStockKey() == NULL)
        return;
    if (IsTickByTick())
        DrawTickTimeAxis(pDC, rcTime, rcPanel);
    else
        DrawMinTimeAxis(pDC, rcTime, rcPanel);
}

void CTickChartWnd::DrawPriceLabels(CDC* pDC, CRect rcLabels, CRect rcPrice)
{
    // Reset before the early return, so extents from a previous paint do not survive when no axis
    // is drawn.
    m_nDrawnHigh = 0;
    m_nDrawnLow = 0;
    CStockKey* pKey = GetStockKey();
    int nState = 0;
    int nType = 0;
    if (pKey == NULL || (m_nMaxPrice == 0 && m_nMinPrice == 0) || !GetScaleState(pKey, &nState, &nType))
        return;
    if (nState == 3)
        DrawPriceAxis(pDC, rcLabels, rcPrice, nType);
    else
        DrawCenteredPriceAxis(pDC, rcLabels, rcPrice, nType);
}

void CTickChartWnd::DrawVolumeLabels(CDC* pDC, CRect rcVol, CRect rcLabels, CRect rcLabels2)
{
    int nLog = 0;
    // One non-empty rectangle is enough to go on; the axis is skipped when all three are empty.
    if (!HasVolume() || (rcVol.IsRectEmpty() && rcLabels.IsRectEmpty() && rcLabels2.IsRectEmpty())
        || !IsVolumeScaleReady(&nLog))
        return;
    if (nLog == 0)
        DrawVolumeAxis(pDC, rcVol, rcLabels, rcLabels2);
    else
        DrawVolumeAxisLog(pDC, rcVol, rcLabels, rcLabels2);
}

void CTickChartWnd::DrawVolumeSeries(CDC* pDC, CRect rcVol)
{
    if (rcVol.IsRectEmpty())
        return;
    if (IsTickByTick())
        DoDrawTickVol(pDC, rcVol);
    else
        DoDrawMinVol(pDC, rcVol);
}

void CTickChartWnd::DrawSeries(CDC* pDC, CRect rcPrice, CRect rcVol, CRect rcPanel)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    if (IsTickByTick() && pKey->GetSymbolType() == 16 && pKey->GetExchID() == 7)
        return;
    if (!rcVol.IsRectEmpty() && m_nMaxVolume > 0) {
        const BOOL bTimed = IsPerfLogging();
        LARGE_INTEGER start {};
        if (bTimed)
            QueryPerformanceCounter(&start);
        DrawVolumeSeries(pDC, rcVol);
        if (bTimed) {
            const int nMs = ElapsedMs(start);
            if (nMs > kSlowMs) {
                CString strID;
                pKey->GetID(strID, 0);
                s_log(MULOG_LEVEL_TRACE).Write("[%s]TickChart DrawMinVol over elapse([%d]millisecs)!",
                    strID.GetString(), nMs);
            }
        }
    }
    if (HasOddTradeTime(pKey)) {
        // Must precede the bars: it sets m_rcRefLabel, passed just below, and in volume mode 2
        // also m_nRefLineY. Coming after the volume and before the price, the bars lie over the
        // first and under the second.
        SetOddDifRect(rcPanel, rcVol, rcPrice);
        CTickModeData* pData = GetModeData();
        if (pData == NULL)
            return;
        if (pData->GetOddPriceDif())
            DoDrawOddPriceDif(pDC, m_rcRefLabel);
    }
    const int t = pKey->GetSymbolType();
    const int s = pKey->GetSubType();
    // One invalid extreme skips the price series, while volume and bars already drawn remain.
    if (IsValidPointPrice(t, s, m_nMaxPrice) && IsValidPointPrice(t, s, m_nMinPrice) && !rcPrice.IsRectEmpty())
        DrawPriceSeries(pDC, rcPrice);
}

void CTickChartWnd::DrawIndicatorPart(CDC* pDC, CRect rcInd)
{
    CTickModeData* pData = GetModeData();
    // GetInd values outside 1 to 78 count as no indicator, so neither plot nor title is drawn.
    if (!m_bShowIndicator || rcInd.IsRectEmpty() || pData == NULL || pData->GetInd() < 1 || pData->GetInd() > 78)
        return;
    DoDrawIndicator(pDC, rcInd);
    DrawIndicatorTitle(pDC, GetIndicatorKind(), rcInd);
}
