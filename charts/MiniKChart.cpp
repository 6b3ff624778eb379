/*
 * Runs a small chart with a main plot, one sub-chart and two axes inside a window it is handed;
 * m_pChart does the data and drawing work. Reload lays out the rectangles, chooses the slot range
 * m_nFirst to m_nLast, loads the bars and computes indicators, scales and time labels.
 * MergeNewBars moves that range as live bars arrive and repeats the calculations. Draw, HitTest
 * and the cursor labels work from the rectangles, range and bar offset these leave behind, so a
 * layout or range change must be followed by the calculations before painting.
 */
#include "charts/MiniKChart.h"

#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "charts/TAObj.h"
#include "charts/tools/ToolArea.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/ModeData.h"
#include "platform/kit.h"

#include <algorithm>
#include <limits>

namespace {

constexpr UINT kFreqMenu = 8600;
constexpr UINT kAdjustedCommands[] = {8613, 8614, 8615};
constexpr UINT kHiddenCommand = 8602;
constexpr UINT kIconActive = 9565;
constexpr COLORREF kIconMask = RGB(127, 127, 127);
constexpr int kColorBack = 20;
constexpr int kColorChart = 41;
constexpr int kColorFrame = 70;
constexpr int kColorAxis = 74;

CFontRef* SmallerFont(CModeData* pData, int nType)
{
    return pData != NULL ? pData->GetFontSetting().GetSmallerFont(1, nType, FALSE) : NULL;
}

// Measures the digit 9 as the height of a line of labels; nDefault applies when the settings or
// the font are missing.
int SampleHeight(CDC* pDC, CModeData* pData, int nType, int nDefault)
{
    CFontRef* pFont = SmallerFont(pData, nType);
    return pFont != NULL ? pFont->DoCalcTextSize(pDC, "9").cy : nDefault;
}

COLORREF SetColor(CColorSet* pColors, int nIndex, COLORREF crDefault)
{
    return pColors != NULL ? pColors->GetColor(nIndex) : crDefault;
}

} // namespace

BOOL CMiniKChart::CreateControls(CWnd* pParent)
{
    if (!m_wndValue.Create(pParent, LABEL_ID) || !m_wndTime.Create(pParent, LABEL_ID)
        || !m_btnFreq.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER, CRect(), pParent, FREQ_BUTTON_ID))
        return FALSE;
    // The order matches m_images: index 0 is the normal icon, index 1 the active one, as
    // SetActiveIcon below expects.
    const UINT nBitmaps[] = {ICON_NORMAL, kIconActive};
    for (size_t i = 0; i < m_images.size(); ++i) {
        if (!m_images[i].Create(ICON_SIZE, ICON_SIZE, ILC_COLOR24 | ILC_MASK, 1, 1))
            return FALSE;
        CBitmap bitmap;
        // A bitmap that fails to load leaves its image list empty without failing the creation of
        // the controls.
        if (bitmap.LoadBitmap(nBitmaps[i]))
            m_images[i].Add(&bitmap, kIconMask);
    }
    const CSize size(ICON_SIZE, ICON_SIZE);
    m_btnFreq.SetActiveIcon(size, m_images[1].ExtractIcon(0), size, m_images[0].ExtractIcon(0));
    m_btnFreq.SetBitmap(ICON_NORMAL, ICON_SIZE, ICON_SIZE, 0, kIconMask);
    m_btnFreq.SetStyle(2, FALSE);
    m_btnFreq.SetUseActiveIcon(TRUE);
    return TRUE;
}

// Rounds to the nearest whole slot and never goes below one. If a slot were 6 wide, a width of 33
// would give (33 + 3) / 6 = 6 and 32 would give 5.
int CMiniKChart::SlotsFor(int nWidth)
{
    return std::max(1, (nWidth + SLOT_WIDTH / 2) / SLOT_WIDTH);
}

// Empty slots kept to the right of the newest bar. One visible slot leaves no margin and two leave
// 1; from three on, ticks get a fifth of the slots, 10 of 50, and other frequencies get 2.
int CMiniKChart::MarginFor(int nFreq, int nVisible)
{
    if (nVisible <= 2)
        return std::max(0, nVisible - 1);
    return CFrequencyUtility::IsTick(nFreq) ? nVisible / 5 : 2;
}

int CMiniKChart::ListOf(int nFreq)
{
    return CFrequencyUtility::IsMin(nFreq) ? 51 : 1;
}

void CMiniKChart::RequestTicks(CStockKey* pKey, int nFreq)
{
    // The call is made for its request alone: the buffer it hands back through the pointer is
    // freed unread, and deleting a null pointer does nothing.
    MUMinTick* pTicks = NULL;
    pKey->GetNewMinTickData(ListOf(nFreq), nFreq, pTicks, TRUE);
    ::operator delete(pTicks);
}

void CMiniKChart::Layout(CWnd* pWnd, CModeData* pData, const CRect& rcClient)
{
    // The width of a sample number reserves the value axis. Without a font or a window to measure
    // in, 48 by 12 is assumed.
    CSize text(48, 12);
    if (CFontRef* pFont = SmallerFont(pData, 1); pFont != NULL && pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
        CClientDC dc(pWnd);
        text = pFont->DoCalcTextSize(&dc, "999999.");
    }
    Layout(rcClient, text);
}

// For a client of 200 by 150 and text of 48 by 12, the value axis runs from x 150 to 198, the time
// axis from y 128 to 148 and the chart from (2, 8) to (148, 128). The chart's height of 120 is
// split at y 98, 90 for the main plot and 30 for the sub-chart.
void CMiniKChart::Layout(const CRect& rcClient, CSize text)
{
    // An empty client leaves the previous rectangles in place.
    if (rcClient.IsRectEmpty())
        return;
    const int w = text.cx;
    const int h = text.cy;
    CRect r = rcClient;
    r.DeflateRect(2, 2);
    m_rcValueAxis.SetRect(r.right - w, r.top, r.right, r.bottom);
    m_rcTimeAxis.SetRect(r.left, r.bottom - h - h / 2 - 2, r.right, r.bottom);
    m_rcChart.SetRect(r.left, r.top + h / 2, r.right - w - 2, r.bottom - h - h / 2 - 2);
    if (m_rcChart.Width() > ICON_SIZE)
        m_rcButton.SetRect(m_rcChart.left + 2, m_rcChart.top + 2, m_rcChart.left + 2 + ICON_SIZE,
            m_rcChart.top + 2 + ICON_SIZE);
    else
        m_rcButton.SetRectEmpty();
    if (m_rcChart.IsRectEmpty()) {
        m_rcSub[0].SetRectEmpty();
        m_rcSub[1].SetRectEmpty();
        return;
    }
    const int nHeight = m_rcChart.Height();
    // Subtracting the quarter gives the rounding remainder to the main plot, and the sub-chart
    // starts where it ends, so no row is lost.
    m_rcSub[0].SetRect(m_rcChart.left, m_rcChart.top, m_rcChart.right, m_rcChart.top + nHeight - nHeight / 4);
    m_rcSub[1].SetRect(m_rcChart.left, m_rcSub[0].bottom, m_rcChart.right, m_rcChart.bottom);
}

// Too few bars to fill the slots start one slot in from the left. Otherwise the pixels left over
// by the whole slots, less 2, become the offset, which is never negative.
void CMiniKChart::CalcBarOffset()
{
    if (m_pChart->GetBarCount() < m_nVisible)
        m_nBarOffset = SLOT_WIDTH;
    else
        m_nBarOffset = std::max(0, m_rcChart.Width() - (m_nLast - m_nFirst + 1) * SLOT_WIDTH - 2);
}

// Slots past the newest bar hold nothing and are taken off. With 100 bars, 50 slots and m_nLast at
// 101, two slots are empty and 48 bars remain.
int CMiniKChart::BarsShown(int nBars) const
{
    return m_nLast >= nBars ? m_nVisible - (m_nLast - nBars + 1) : m_nVisible;
}

// Extra bars before the first visible one that the indicators need to start up, limited by what
// exists. With a longest period of 20 it is 19 when m_nFirst is 30, 10 when it is 10, and 0 when
// it is 0; a period of 1 still asks for one bar.
int CMiniKChart::LookBack() const
{
    return std::max(std::min(m_nFirst, 1), std::min(m_nFirst, m_pChart->GetMaxIndicatorParam() - 1));
}

BOOL CMiniKChart::Reload(CWnd* pWnd, CStockKey* pKey, CModeData* pData, CColorSet* pColors, int nFreq)
{
    if (pKey == NULL)
        return FALSE;
    CRect rcClient;
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
        pWnd->GetClientRect(&rcClient);
    Layout(pWnd, pData, rcClient);
    // Without a usable client size 200 slots are assumed, so the data can be loaded before the
    // window has an area.
    m_nVisible = rcClient.Width() > 0 && rcClient.Height() > 0 ? SlotsFor(m_rcChart.Width()) : 200;
    m_nRightMargin = MarginFor(nFreq, m_nVisible);
    if (!m_pChart->InitBarData(pColors, pKey, m_nVisible, FALSE, FALSE) || !m_pChart->BuildIndicators(pKey))
        return FALSE;
    const int n = m_pChart->GetBarCount();
    const int nPrevLast = m_nLast;
    const int nPrevFirst = m_nFirst;
    // With 500 bars, 50 slots and a margin of 2 the range is 452 to 501, its last two slots empty.
    // With 30 bars it is 0 to 49, so the bars fill from the left.
    m_nLast = m_nVisible > n ? m_nVisible - 1 : n + m_nRightMargin - 1;
    m_nFirst = m_nVisible == 0 ? m_nLast : std::max(0, m_nLast - m_nVisible + 1);
    // The new range must be in place before this call, because BarsShown and LookBack read it. If
    // the load fails the old range is put back; a failure in the later calculations keeps the new
    // one.
    if (!m_pChart->LoadBarData(pKey, m_nVisible, BarsShown(n), LookBack(), 0, nPrevLast >= n)) {
        m_nFirst = nPrevFirst;
        m_nLast = nPrevLast;
        return FALSE;
    }
    BOOL bChanged = FALSE;
    if (!CalcIndicators(pKey, m_nFirst, m_nLast) || !RecalcScales(pWnd, pKey, pData, &bChanged))
        return FALSE;
    CalcTimeAxis(pWnd, pKey, pData, TRUE);
    return TRUE;
}

BOOL CMiniKChart::CalcIndicators(CStockKey* pKey, int nFirst, int nLast)
{
    if (pKey == NULL || nLast < nFirst)
        return FALSE;
    // Old values are cleared first. The sub-chart is calculated after the main chart and is
    // skipped when that fails.
    m_pChart->ResetIndicatorValues();
    return m_pChart->CalcMainChartTA(pKey, nFirst, nLast) && m_pChart->CalcSubChartTA(pKey, nFirst, nLast);
}

BOOL CMiniKChart::RecalcScales(CWnd* pWnd, CStockKey* pKey, CModeData* pData, BOOL* pChanged)
{
    if (pKey == NULL || pData == NULL)
        return FALSE;
    // The offset follows from the range and is passed to the calculation below, so it has to be
    // brought up to date first.
    CalcBarOffset();
    const CRect& rcMain = m_rcSub[0];
    if (!m_pChart->CalcMABackInfo(rcMain.left, rcMain.top, rcMain.right, rcMain.bottom, m_nBarOffset))
        return FALSE;
    // An index's integer prices pass 100000000 (four decimals), so the
    // lowest starts above any price the market can give.
    double dHigh = -100000000.0;
    double dLow = std::numeric_limits<double>::max();
    m_pChart->CalcMainChartHighLow(pKey, pData, rcMain, &dHigh, &dLow, TRUE, FALSE, FALSE);
    // Reports a change when the range widens, not when it narrows. Going from 50 to 100 to 60 to
    // 90 stores the new limits but leaves the flag FALSE.
    BOOL bChanged = dHigh > m_dHigh[0] || dLow < m_dLow[0];
    m_dHigh[0] = dHigh;
    m_dLow[0] = dLow;
    // The sub-chart's scale and the titles need a device context, so without a window just the
    // main plot is scaled, and that counts as success.
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) {
        *pChanged = bChanged;
        return TRUE;
    }
    CClientDC dc(pWnd);
    double dSubHigh = -1000000000.0;
    double dSubLow = 1000000000.0;
    int nUnit = 0;
    m_pChart->CalcSubChartHighLow(&dc, pKey, pData, 1, m_rcSub[1], pKey->GetDecimalPt(), &dSubHigh, &dSubLow, &nUnit);
    bChanged |= dSubHigh > m_dHigh[1] || dSubLow < m_dLow[1] || nUnit != m_nRangeUnit[1];
    m_dHigh[1] = dSubHigh;
    m_dLow[1] = dSubLow;
    m_nRangeUnit[1] = nUnit;
    CRect rcTitle = rcMain;
    // The title starts to the right of the frequency button, which lies over the plot's upper left
    // corner.
    rcTitle.left += m_rcButton.Width() + 2;
    m_pChart->CalcMainChartTATitle(&dc, pKey, pData, &rcTitle, pKey->GetDecimalPt(), pKey->GetSymbolType(),
        &m_rcTitle[0]);
    m_pChart->CalcSubChartTATitleRect(&dc, pKey, pData, m_rcSub[1], 1, pKey->GetDecimalPt(), pKey->GetSymbolType(),
        &m_rcTitle[1]);
    *pChanged = bChanged;
    return TRUE;
}

// Gives the number of bars added, or -1 when updating the data, the indicators or the scales
// fails.
int CMiniKChart::MergeNewBars(CWnd* pWnd, CStockKey* pKey, CModeData* pData, int nFreq, BOOL* pChanged)
{
    const int nAdded = m_pChart->InstantDataUpdate(pKey, FALSE);
    const int n = m_pChart->GetBarCount();
    // While there are no more bars than slots the range stays put and new bars take the free
    // slots.
    if (m_nVisible < n) {
        if ((CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq)) && nAdded > 0) {
            // Ticks and minutes use up the right margin before the chart scrolls, so it does not
            // move with each bar. With 50 slots, 500 bars and the range 452 to 501, two new minute
            // bars bring the margin from 2 to 0. The third makes it -1, the margin returns to 2
            // and the range jumps to 455 to 504.
            m_nRightMargin -= nAdded;
            if (m_nRightMargin < 0) {
                m_nRightMargin = MarginFor(nFreq, m_nVisible);
                if (m_nLast <= n) {
                    m_nLast = n + m_nRightMargin - 1;
                    m_nFirst = std::max(0, m_nLast - m_nVisible + 1);
                }
            }
        } else {
            // Other frequencies scroll by the bars added, which keeps the margin as it was; with
            // none added the range stays.
            m_nFirst += nAdded;
            m_nLast += nAdded;
        }
    }
    // BarsShown and LookBack are evaluated after the range has moved, so the update covers the
    // slots about to be drawn.
    if (!m_pChart->UpdateDataByInstant(pKey, nAdded, m_nVisible, BarsShown(n), LookBack())
        || !CalcIndicators(pKey, m_nFirst, m_nLast) || !RecalcScales(pWnd, pKey, pData, pChanged))
        return -1;
    CalcTimeAxis(pWnd, pKey, pData, FALSE);
    return nAdded;
}

// Takes left and right from the newest bar but spans the full chart height, so the column covers
// the sub-chart as well as the main plot.
CRect CMiniKChart::GetNewestColumn() const
{
    CRect rc;
    m_pChart->CalcLastKRect(m_rcChart, m_nFirst, m_nLast, m_nBarOffset, &rc);
    return CRect(rc.left, m_rcChart.top, rc.right, m_rcChart.bottom);
}

void CMiniKChart::CalcTimeAxis(CWnd* pWnd, CStockKey* pKey, CModeData* pData, BOOL bFull)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return;
    CClientDC dc(pWnd);
    m_pChart->CalcTimeLabels(&dc, pKey, pData, m_rcChart, m_rcTimeAxis.right, m_nBarOffset, bFull);
}

// The main plot must be at least one line of digits high and the chart as wide as the button's
// icon.
BOOL CMiniKChart::IsDrawable(CDC* pDC, CModeData* pData) const
{
    return m_rcSub[0].Height() >= SampleHeight(pDC, pData, 1, 12) && m_rcChart.Width() >= ICON_SIZE;
}

void CMiniKChart::Draw(CDC* pDC, CStockKey* pKey, CModeData* pData, CColorSet* pColors, const CRect& rcClient,
    const Style& style, int nLineWidth)
{
    const COLORREF crFrame = SetColor(pColors, kColorFrame, RGB(128, 128, 128));
    // What the DC may paint: a tick's column and titles, else the whole client.
    CRect rcPaint;
    // An empty clip region, or one that misses the client, falls back to painting the whole
    // client.
    if (::GetClipBox(pDC->GetSafeHdc(), &rcPaint) == NULLREGION || !rcPaint.IntersectRect(&rcPaint, &rcClient))
        rcPaint = rcClient;
    pDC->FillSolidRect(&rcPaint, SetColor(pColors, kColorBack, RGB(0, 0, 0)));
    CRect rcChartPaint;
    if (rcChartPaint.IntersectRect(&m_rcChart, &rcPaint))
        pDC->FillSolidRect(&rcChartPaint, SetColor(pColors, kColorChart, RGB(0, 0, 0)));
    CalcBarOffset();
    if (!IsDrawable(pDC, pData) || pKey == NULL) {
        // Too small a chart, or one without a stock, shows the empty frames over the background
        // already filled.
        for (const CRect& rc : m_rcSub)
            if (!rc.IsRectEmpty())
                pDC->Draw3dRect(&rc, crFrame, crFrame);
        return;
    }
    CFont* pDigit = pData->GetSmallerFont(1);
    const int nHalf = SampleHeight(pDC, pData, 0, SampleHeight(pDC, pData, 1, 12)) / 2;
    // The label strip keeps the plot's height but sits half a digit higher.
    const CRect rcStrip(m_rcValueAxis.left, m_rcSub[0].top - nHalf, m_rcValueAxis.right, m_rcSub[0].bottom - nHalf);
    m_pChart->DrawMainChart(pDC, pKey, pData, m_rcSub[0], rcStrip, rcPaint, style.bGrid, TRUE, style.nChartType,
        m_nBarOffset, m_nFirst, m_nLast, crFrame, pDigit, nLineWidth, FALSE, style.bTitles, style.bTitles,
        style.bTitles);
    const CRect rcSubStrip(m_rcValueAxis.left, m_rcSub[1].top - nHalf, m_rcValueAxis.right, m_rcSub[1].bottom - nHalf);
    m_pChart->DrawSubChart(pDC, pKey, pData, m_rcSub[1], rcSubStrip, rcPaint, style.bGrid, TRUE, m_nBarOffset,
        SUB_INDICATOR, 0, m_nFirst, m_nLast, crFrame, nLineWidth, style.bTitles);
    m_pChart->DrawTimeAxis(pDC, m_rcTimeAxis.left, m_rcTimeAxis.top, m_rcTimeAxis.right, m_rcTimeAxis.bottom,
        m_nBarOffset, m_nFirst, m_nLast, SetColor(pColors, kColorAxis, RGB(192, 192, 192)), pDigit);
}

BOOL CMiniKChart::TrackFreqMenu(CWnd* pOwner, CStockKey* pKey, int nFreq)
{
    CMenu menu;
    if (pKey == NULL || !menu.LoadMenu(kFreqMenu))
        return FALSE;
    CMenu* pTop = menu.GetSubMenu(0);
    CMenu* pFreq = pTop != NULL ? pTop->GetSubMenu(0) : NULL;
    if (pFreq == NULL)
        return FALSE;
    // Removes the commands that need adjusted data when the stock has none; UpdateFreqCommand
    // applies the same condition when it enables commands.
    if (!pKey->IsAdjustDataAvailable())
        for (const UINT nID : kAdjustedCommands)
            pFreq->DeleteMenu(nID, MF_BYCOMMAND);
    pFreq->DeleteMenu(kHiddenCommand, MF_BYCOMMAND);
    pFreq->CheckMenuItem(CFrequencyUtility::SwitchKChartPopupID(nFreq), MF_BYCOMMAND | MF_CHECKED);
    CRect rc = m_rcButton;
    pOwner->ClientToScreen(&rc);
    CXTPCommandBars::TrackPopupMenu(pFreq, TPM_RIGHTBUTTON, rc.left, rc.top, pOwner);
    return TRUE;
}

void CMiniKChart::UpdateFreqCommand(CCmdUI* pCmdUI, CStockKey* pKey, int nCurrent)
{
    const int nFreq = CFrequencyUtility::SwitchFrequencyType(pCmdUI->m_nID);
    const BOOL bAdjusted = pKey != NULL && pKey->IsAdjustDataAvailable();
    pCmdUI->Enable(bAdjusted || (!CFrequencyUtility::IsAdjustDWM(nFreq) && !CFrequencyUtility::IsQHY(nFreq)));
    pCmdUI->SetCheck(nFreq == nCurrent ? 1 : 0);
}

// The main chart is named "2". A sub-chart gets five numbers separated by commas, the last being
// its index, and FindSubChart reads the index back from there.
void CMiniKChart::GetSubChartName(int nSubChart, CString* pName)
{
    if (nSubChart == 0)
        *pName = "2";
    else
        pName->Format("%d,%d,%d,%d,%d", SUB_INDICATOR, 5, 10, 2, nSubChart);
}

int CMiniKChart::FindSubChart(LPCSTR pszName)
{
    if (pszName == NULL)
        return 0;
    const CString strName(pszName);
    if (strName.CompareNoCase("2") == 0)
        return 0;
    const int nLength = strName.GetLength();
    // Exactly four commas mark a sub-chart name. The index is its last character, so it must be a
    // single digit; all other names mean the main chart, 0.
    if (nLength > 0 && std::count(pszName, pszName + nLength, ',') == 4) {
        const char c = strName[nLength - 1];
        return c >= '0' && c <= '9' ? c - '0' : 0;
    }
    return 0;
}

void CMiniKChart::NormalizeSubChartName(CString* pName)
{
    if (pName != NULL && pName->CompareNoCase("2") != 0)
        *pName = pName->Left(std::max(0, pName->GetLength() - 2));
}

// Gives 0 for the main plot, 1 for the sub-chart and -1 for neither.
int CMiniKChart::HitTest(const POINT& pt) const
{
    int nHit = -1;
    for (int i = 0; i < 2 && nHit < 0; ++i) {
        CRect rc = m_rcSub[static_cast<size_t>(i)];
        // PtInRect leaves out the right and bottom edges, so one pixel is added to include them.
        // The row where the two plots meet then lies in both, and the main plot wins because it is
        // tested first.
        rc.right += 1;
        rc.bottom += 1;
        if (!m_rcSub[static_cast<size_t>(i)].IsRectEmpty() && rc.PtInRect(pt))
            nHit = i;
    }
    if (nHit > 0 && m_rcSub[0].IsRectEmpty())
        --nHit;
    return nHit;
}

BOOL CMiniKChart::GetSubChartScale(int nSubChart, CToolArea* pArea, int nFreq) const
{
    if (nSubChart < 0 || nSubChart > 1 || m_rcSub[static_cast<size_t>(nSubChart)].IsRectEmpty())
        return FALSE;
    // A null pArea merely asks whether that plot exists. Otherwise the data rectangle is derived
    // with the current bar offset, so the area must be fetched again once that changes.
    if (pArea != NULL) {
        pArea->m_rcArea = m_rcSub[static_cast<size_t>(nSubChart)];
        pArea->m_rcData = CTAObj::CalcPlotRect(pArea->m_rcArea, static_cast<UINT>(m_nBarOffset));
        pArea->m_nFrequency = nFreq;
        pArea->m_bValid = TRUE;
    }
    return TRUE;
}

void CMiniKChart::HideCursorLabels()
{
    for (CToolYValueWnd* pLabel : {&m_wndValue, &m_wndTime})
        if (pLabel->GetSafeHwnd() != NULL && pLabel->IsWindowVisible())
            pLabel->Hide(NULL);
}

void CMiniKChart::PlaceCursorLabels(CWnd* pWnd, CStockKey* pKey, CModeData* pData, CColorSet* pColors,
    int nSubChart, const CToolPoint& point, BOOL bShow)
{
    CString strValue;
    CString strTime;
    CPoint at;
    // Whenever the labels cannot be computed or should not show, both are hidden together, so no
    // old value or time stays on screen.
    if (!bShow || nSubChart < 0 || nSubChart > 1 || pKey == NULL || pData == NULL || m_wndValue.GetSafeHwnd() == NULL
        || !m_pChart->CalcToolLabels(pKey, nSubChart, m_rcSub[static_cast<size_t>(nSubChart)],
            static_cast<UINT>(m_nBarOffset), point, FALSE, &strValue, &strTime, &at)) {
        HideCursorLabels();
        return;
    }
    CFont* pFont = pData->GetSmallerFont(1);
    const COLORREF crText = SetColor(pColors, kColorAxis, RGB(255, 255, 255));
    const COLORREF crBack = SetColor(pColors, kColorChart, RGB(0, 0, 0));
    CClientDC dc(pWnd);
    const BOOL bValueChanged = m_wndValue.UpdateLayout(strValue, pFont, crText, crBack);
    const CSize szValue = CToolYValueWnd::CalcWindowSize(&dc, pFont, strValue);
    // Centred vertically on the cursor's point, at the left edge of the value axis.
    const CRect rcValue(CPoint(m_rcValueAxis.left, at.y - szValue.cy / 2), szValue);
    m_wndValue.ShowAt(rcValue, bValueChanged, NULL);
    const BOOL bTimeChanged = m_wndTime.UpdateLayout(strTime, pFont, crText, crBack);
    const CSize szTime = CToolYValueWnd::CalcWindowSize(&dc, pFont, strTime);
    // Starts half a value label below the point: with y at 60 and a label 14 high, the value spans
    // 53 to 67 and the time begins at 67.
    CRect rcTime(CPoint(at.x, at.y + szValue.cy / 2), szTime);
    // A time label that would run past the value axis is moved left until it ends at the axis's
    // right edge.
    if (rcTime.right > m_rcValueAxis.right)
        rcTime.OffsetRect(m_rcValueAxis.right - rcTime.right, 0);
    m_wndTime.ShowAt(rcTime, bTimeChanged, NULL);
}
