/*
 * Draws series 48 as a minute chart over at most two periods read from the symbol, with settings
 * held in a private mode-data object. The GetModeData override hands that object to the base
 * chart, so it is filled before the base window is created, and its fonts are copied again before
 * the base reacts to a font or status change. LoadTradeSessions fills the session arrays that the
 * time axis walks, CalcMaxVolume sets the scale the volume bars need, and CalcPriceHighLow
 * supplies the price range.
 */
#include "panes/tick/TickPMSChartWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CTickPMSChartWnd, CTickChartWnd)

BEGIN_MESSAGE_MAP(CTickPMSChartWnd, CTickChartWnd)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

const int kPeriodAttr = 23;
// The second period ends this many minutes late, so its last match shows.
const int kTailMinutes = 2;
const int kBoardSubchart = 40;
const int kLabelStep = 300;
// Pixels left free before the first minute. The time axis and the volume bars must shift by the
// same amount, or bars and labels drift apart.
const int kLeadIn = 10;
const int kColorBack = 20;
const int kColorGrid = 73;
const int kColorAxisText = 74;
const int kColorVolume = 75;

} // namespace

CTickPMSChartWnd::CTickPMSChartWnd() : m_pModeData(std::make_unique<CTickModeData>())
{
    m_nPointSeries = PMS_CHART_SERIES;
    m_nTickSeries = PMS_CHART_SERIES;
}

CTickPMSChartWnd::~CTickPMSChartWnd() = default;

int CTickPMSChartWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Settings come first, because the base creation can already ask GetModeData for them.
    InitModeData();
    return CTickChartWnd::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CTickPMSChartWnd::OnLButtonDown(UINT, CPoint) {}

void CTickPMSChartWnd::OnLButtonDblClk(UINT, CPoint) {}

void CTickPMSChartWnd::InitModeData()
{
    if (CStockKey* pKey = GetStockKey()) {
        CString strID;
        pKey->GetID(strID, 0);
        m_pModeData->CheckSymbol(strID, TRUE, FALSE);
    }
    // The fixed values follow CheckSymbol, so they have the last word over whatever it sets up.
    m_pModeData->SetLayout(1);
    m_pModeData->SetSubchart(kBoardSubchart);
    m_pModeData->SetShowTab(0);
    m_pModeData->SetShowInd(0);
    m_pModeData->SetShowBenchmark(FALSE);
    m_pModeData->SetChart(2);
    m_pModeData->SetVolume(3);
    CopyPaneFonts(m_pModeData.get(), TRUE);
}

void CTickPMSChartWnd::SyncModeFonts()
{
    CopyPaneFonts(m_pModeData.get(), FALSE);
}

CPaneItem* CTickPMSChartWnd::GetPaneItem()
{
    return GetOwnerPaneItem();
}

CWnd* CTickPMSChartWnd::GetOwnerPane()
{
    return GetOwnerWnd();
}

CWnd* CTickPMSChartWnd::GetOwnerWnd()
{
    return GetHostOwnerWnd();
}

CTickModeData* CTickPMSChartWnd::GetModeData()
{
    return m_pModeData.get();
}

void CTickPMSChartWnd::OnChangeFontSize()
{
    // Fonts are copied before the base call, so the base works with the new ones.
    SyncModeFonts();
    CTickChartWnd::OnChangeFontSize();
}

void CTickPMSChartWnd::OnWindowStatus(BOOL bShown)
{
    SyncModeFonts();
    CTickChartWnd::OnWindowStatus(bShown);
}

// Splits the eight digits as one number: "08300900" becomes 8300900, open 830 and close 900, so
// the start is 30600 and the end 32400, or 32520 with a tail of 2. An empty text leaves both
// outputs untouched.
BOOL CTickPMSChartWnd::ParsePeriod(const CString& strPeriod, int nTail, UINT* pStart, UINT* pEnd)
{
    if (strPeriod.IsEmpty())
        return FALSE;
    const long v = atol(strPeriod);
    const long nOpen = v / 10000;
    const long nClose = v % 10000;
    *pStart = static_cast<UINT>(nOpen / 100 * 3600 + nOpen % 100 * 60);
    *pEnd = static_cast<UINT>((nTail + nClose / 100 * 60 + nClose % 100) * 60);
    return TRUE;
}

// Refills both arrays in step, so one index names the start and end of the same period. A period
// with an empty text is skipped, which can leave one session or none; the result is still TRUE,
// and the drawing methods test the session count themselves.
BOOL CTickPMSChartWnd::LoadTradeSessions(CStockKey* pKey, CTickModeData* pData)
{
    if (pKey == NULL || pData == NULL)
        return FALSE;
    m_arrTradeStart.RemoveAll();
    m_arrTradeEnd.RemoveAll();
    const char* const names[] = {"V1", "V2"};
    for (int i = 0; i < 2; ++i) {
        CString strPeriod;
        pKey->GetExtAttrField(kPeriodAttr, names[i], strPeriod);
        UINT nStart = 0;
        UINT nEnd = 0;
        if (ParsePeriod(strPeriod, i == 1 ? kTailMinutes : 0, &nStart, &nEnd)) {
            m_arrTradeStart.Add(nStart);
            m_arrTradeEnd.Add(nEnd);
        }
    }
    return TRUE;
}

void CTickPMSChartWnd::DrawTimeAxis(CDC* pDC, CRect rcTime, CRect rcPanel)
{
    if (IsTickByTick())
        CTickChartWnd::DrawTimeAxis(pDC, rcTime, rcPanel);
    else
        DrawTimeLabels(pDC, GetStockKey(), rcTime, rcPanel);
}

void CTickPMSChartWnd::DrawTimeLabels(CDC* pDC, CStockKey* pKey, CRect rcAxis, CRect rcBody)
{
    CColorSet* pColors = GetColorSet();
    CFont* pFont = NULL;
    if (pDC == NULL || pKey == NULL || pColors == NULL || !GetChartFont(&pFont, FALSE))
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    const CSize zero = pDC->GetTextExtent("0");
    const int nGap = std::max(static_cast<int>(zero.cx), 3);
    if (rcBody.Width() < 2 * zero.cx || rcBody.Height() < zero.cy || GetSessionCount() == 0) {
        pDC->SelectObject(pOld);
        return;
    }
    rcBody.left += kLeadIn;
    const COLORREF crText = pColors->GetColor(kColorAxisText);
    const COLORREF crBack = pColors->GetColor(kColorBack);
    const COLORREF crGrid = pColors->GetColor(kColorGrid);
    std::vector<int> lined;
    CString strPending;
    int nPrevRight = INT_MIN;
    const int nSessions = GetSessionCount();
    for (int s = 0; s < nSessions; ++s) {
        const int nStart = static_cast<int>(m_arrTradeStart[s]);
        const int nEnd = static_cast<int>(m_arrTradeEnd[s]);
        if (nStart == nEnd)
            continue;
        // A step need not hit the end: a session from 13:25 to 13:32 gets 13:25 and 13:30, since
        // 13:35 is past it.
        for (int t = nStart; t <= nEnd; t += kLabelStep) {
            CString strLabel;
            strLabel.Format("%02d:%02d", t / 3600, t % 3600 / 60);
            if (t == nStart && !strPending.IsEmpty()) {
                CString strJoined;
                strJoined.Format("%s/%s", strPending.GetString(), strLabel.GetString());
                strLabel = strJoined;
                strPending.Empty();
            }
            // The end of a session waits for the next one's start and is written with it, as in
            // 09:00/13:25. Its own grid line is left out as well.
            if (t == nEnd && s + 1 < nSessions) {
                strPending = strLabel;
                continue;
            }
            const int x = TimeToX(rcBody.left, rcBody.top, rcBody.right, rcBody.bottom, t - t % 60, FALSE);
            const CSize size = pDC->GetTextExtent(strLabel);
            const int nLeft = x - size.cx / 2;
            // A label that would touch the last drawn one or reach the right edge is dropped,
            // while its grid line below can still come. Only drawn labels move nPrevRight.
            if ((nPrevRight == INT_MIN || nLeft > nPrevRight + nGap) && nLeft + size.cx < rcAxis.right) {
                DrawColoredText(pDC, strLabel, nLeft, rcAxis.top, &rcAxis, pFont, crText, crBack, 0);
                pDC->FillSolidRect(x, rcBody.bottom, 1, size.cy / 2, crText);
                nPrevRight = nLeft + size.cx;
            }
            if (x != rcBody.left + 1 && x != rcBody.right - 1 && std::find(lined.begin(), lined.end(), x) == lined.end()) {
                DrawPatternLine(pDC, x, rcBody.top + 1, x, rcBody.bottom, 0xAA, crGrid, crBack);
                lined.push_back(x);
            }
        }
    }
    pDC->SelectObject(pOld);
}

void CTickPMSChartWnd::DoDrawMin(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nScaleHigh,
    int nScaleLow, int nBasePrice, int nCount, BOOL bSingleScale)
{
    DrawDealBuckets(pDC, pKey, PMS_CHART_SERIES, rcUpper, rcLower, nScaleHigh, nScaleLow, nBasePrice, nCount,
        bSingleScale);
}

void CTickPMSChartWnd::DoDrawMinVol(CDC* pDC, CRect rcVol)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    int nLog = 0;
    if (pDC == NULL || pKey == NULL || pColors == NULL || m_nMaxVolume <= 0 || GetSessionCount() == 0
        || !IsVolumeScaleReady(&nLog))
        return;
    // Chart kind 3 uses the full width; the others start after the same lead-in as the time
    // labels.
    if (m_pModeData->GetChart() != 3)
        rcVol.left += kLeadIn;
    CPen pen(PS_SOLID, 1, pColors->GetColor(kColorVolume));
    CPen* pOld = pDC->SelectObject(&pen);
    auto bar = [&](int nMinute, int nVolume) {
        const int x = TimeToX(rcVol.left, rcVol.top, rcVol.right, rcVol.bottom, nMinute, FALSE);
        pDC->MoveTo(x, VolumeToY(nVolume, rcVol, nLog == 0, m_nMaxVolume));
        pDC->LineTo(x, rcVol.bottom - 1);
    };
    // Matches of one minute make one bar, as high as the largest of them.
    int nMinute = -1;
    int nVolume = 0;
    const int nCount = GetTickCurrentIndex(pKey, PMS_CHART_SERIES);
    for (int i = 0; i < nCount; ++i) {
        const int t = GetTickField(pKey, PMS_CHART_SERIES, i, MU_FIELD_TIME);
        const int v = GetTickField(pKey, PMS_CHART_SERIES, i, MU_FIELD_TICKVOL);
        if (!IsValidDaySeconds(t) || v == MU_NOVALUE || v < 0)
            continue;
        // Seconds are cut to the minute: volumes 10 at 30605 and 25 at 30635 both fall to 30600
        // and give one bar of 25. This relies on matches of one minute standing next to each other
        // in the list.
        const int m = t - t % 60;
        if (m != nMinute) {
            if (nMinute >= 0)
                bar(nMinute, nVolume);
            nMinute = m;
            nVolume = 0;
        }
        nVolume = std::max(nVolume, v);
    }
    // The loop draws a bar only when the minute changes, so the last one is still open here.
    if (nMinute >= 0)
        bar(nMinute, nVolume);
    pDC->SelectObject(pOld);
}

// With nFrom at 0 the base price belongs to the range; from a later row the range starts at the
// first valid price instead. With a base of 100 and prices 103, 105 and 104, that gives 105 and
// 100, or 105 and 103. With no matches yet, both ends are the base price.
BOOL CTickPMSChartWnd::CalcPriceHighLow(CStockAttr* pKey, int nFrom, int nTo, int* pMax, int* pMin)
{
    auto* pStock = dynamic_cast<CStockKey*>(pKey);
    BOOL bValid = FALSE;
    const int nRef = GetBasePrice(pKey, &bValid);
    if (pStock == NULL || !bValid)
        return FALSE;
    *pMax = *pMin = nRef;
    if (GetTickCurrentIndex(pStock, PMS_CHART_SERIES) <= 0)
        return TRUE;
    const int nType = pKey->GetSymbolType();
    const int nSubType = pKey->GetSubType();
    auto price = [&](int i) { return GetTickField(pStock, PMS_CHART_SERIES, i, MU_FIELD_LAST); };
    if (nFrom != 0) {
        while (nFrom < nTo && !IsValidPrice(price(nFrom), nType, nSubType))
            ++nFrom;
        *pMax = *pMin = price(nFrom);
    }
    for (int i = nFrom; i <= nTo; ++i) {
        const int p = price(i);
        if (!IsValidPrice(p, nType, nSubType))
            continue;
        *pMax = std::max(*pMax, p);
        *pMin = std::min(*pMin, p);
    }
    if (m_pModeData->GetChart() == 3) {
        *pMax = std::max(*pMax, nRef);
        *pMin = std::min(*pMin, nRef);
    }
    return TRUE;
}

// Takes the largest single match, the same measure the bars use, so no bar is higher than the
// scale.
BOOL CTickPMSChartWnd::CalcMaxVolume(int* pChanged)
{
    CStockKey* pKey = GetStockKey();
    if (pChanged != NULL)
        *pChanged = FALSE;
    if (pKey == NULL)
        return FALSE;
    int nMax = 0;
    const int nCount = GetTickCurrentIndex(pKey, PMS_CHART_SERIES);
    for (int i = 0; i < nCount; ++i) {
        const int v = GetTickField(pKey, PMS_CHART_SERIES, i, MU_FIELD_TICKVOL);
        if (v != MU_NOVALUE)
            nMax = std::max(nMax, v);
    }
    if (pChanged != NULL)
        *pChanged = nMax != m_nMaxVolume;
    m_nMaxVolume = nMax;
    return TRUE;
}
