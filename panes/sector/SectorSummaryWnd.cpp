/*
 * Draws a bar chart with one column per sector and lets the user point at, click and open sectors
 * in it. Recalc takes the values and their range from the pane's stock keys. Paint rounds that
 * range into a scale, fits the labels, and draws title, axis and bars. While drawing, DrawBars
 * stores the rectangle of each column and label. The mouse, cursor, menu and tool tip handlers
 * test against these stored rectangles, so they answer for the last layout painted.
 */
#include "panes/sector/SectorSummaryWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ThreadToolTip.h"
#include "base/ColorSet.h"
#include "base/QuoteFieldColors.h"
#include "base/MemDCCache.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "outside/muStock/muStockConstants.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeData.h"
#include "panes/sector/SectorFontMetrics.h"
#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

// In hundredths of a percent, so changes beyond 1000 percent either way are treated as missing.
const int kRatioLimit = 100000;
const UINT kTitleBase = 40310;
const UINT kFirstCaption = 40302;
const UINT kNationalCaption = 62697;
const UINT kValueCaptions[] = {40306, 40308, 40310};

// One off-screen DC for every summary window.
CMemDCCache& SummaryDCCache()
{
    // Created on first use and shared, so a paint may find another window's picture in it. Paint
    // therefore fills the whole client area before drawing.
    static CMemDCCache cache;
    return cache;
}

// Stands in when the window has no colour set. An index not listed, such as the 20 used for the
// background, gives black.
COLORREF DefaultColor(int nIndex)
{
    switch (nIndex) {
    case 21: return RGB(192, 192, 192);
    case 28: return RGB(255, 64, 64);
    case 29: return RGB(0, 224, 0);
    case 34: return RGB(255, 200, 0);
    case 41: return RGB(8, 8, 24);
    case 70: return RGB(96, 96, 112);
    case 73: return RGB(80, 80, 96);
    default: return RGB(0, 0, 0);
    }
}

double IntegerPart(double d)
{
    // Cuts toward zero, 2.7 to 2 and -2.7 to -2; CalcScale relies on this when it rounds the range
    // outward.
    return std::trunc(d);
}

} // namespace

BEGIN_MESSAGE_MAP(CSectorSummaryWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
    ON_WM_TIMER()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

CSectorSummaryWnd::CSectorSummaryWnd()
{
    m_adValue.fill(0.0);
}

CSectorSummaryWnd::~CSectorSummaryWnd() = default;

CSectorPaneWnd* CSectorSummaryWnd::GetPane() const
{
    return dynamic_cast<CSectorPaneWnd*>(GetParent());
}

CSectorModeData* CSectorSummaryWnd::GetModeData() const
{
    CSectorPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetSectorModeData() : NULL;
}

// Capped at the size of the value and rectangle arrays, so loops up to this count can index them
// without a further check.
int CSectorSummaryWnd::GetCount() const
{
    CSectorPaneWnd* pPane = GetPane();
    return pPane != NULL ? std::min(pPane->GetSectorCount(), SECTOR_SUMMARY_BARS) : 0;
}

double CSectorSummaryWnd::GetValue(int nPos) const
{
    return nPos >= 0 && nPos < SECTOR_SUMMARY_BARS ? m_adValue[static_cast<size_t>(nPos)] : 0.0;
}

int CSectorSummaryWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Switches on the MFC tool tip mechanism, through which OnToolHitTest is called.
    EnableToolTips(TRUE);
    return 0;
}

// Shares mean something only against their base, so both base keys must be valid for group "2" and
// the first one for other groups.
BOOL CSectorSummaryWnd::BaseKeysReady() const
{
    CSectorPaneWnd* pPane = GetPane();
    CSectorModeData* pData = GetModeData();
    if (pPane == NULL || pData == NULL)
        return FALSE;
    const auto ready = [pPane](int i) {
        CStockKey* pKey = pPane->GetBaseIndexKey(i);
        return pKey != NULL && pKey->IsQuoteValid();
    };
    return pData->GetGroupIdx().CompareNoCase("2") == 0 ? ready(0) && ready(1) : ready(0);
}

// Reloads the values and returns TRUE when the new range reaches beyond the old one. The old range
// is usually the one CalcScale rounded during painting: with a scale of -3 to 3, a new maximum of
// 2.6 returns FALSE and 3.4 returns TRUE. A range that shrinks is not reported.
BOOL CSectorSummaryWnd::Recalc()
{
    const double dOldMax = m_dMax;
    const double dOldMin = m_dMin;
    // The range starts at 0 and is only widened, so the maximum is never below 0 and the minimum
    // never above it. CalcScale counts on these signs.
    m_dMax = m_dMin = 0;
    m_adValue.fill(0.0);
    CSectorPaneWnd* pPane = GetPane();
    CSectorModeData* pData = GetModeData();
    if (pPane == NULL || pData == NULL)
        return FALSE;
    const int nCount = GetCount();
    const int nType = pData->GetType();
    const auto widen = [this](double d) {
        m_dMax = std::max(m_dMax, d);
        m_dMin = std::min(m_dMin, d);
    };
    if (nType == 1) {
        for (int i = 0; i < nCount; ++i) {
            CStockKey* pKey = pPane->GetRowStockKey(i);
            if (pKey == NULL)
                continue;
            // A sector without a valid quote keeps the 0 from the fill above, which DrawBars shows
            // as an empty column.
            if (!pKey->IsQuoteValid())
                continue;
            const int v = pKey->GetField(MU_FIELD_CHANGEPCT);
            const double d = v == INT_MIN || v < -kRatioLimit || v > kRatioLimit ? 0.0 : v / 100.0;
            m_adValue[static_cast<size_t>(i)] = d;
            widen(d);
        }
    } else if ((nType == 2 || nType == 3) && BaseKeysReady()) {
        for (int i = 0; i < nCount; ++i) {
            CStockKey* pKey = pPane->GetRowStockKey(i);
            if (pKey == NULL || !pKey->IsQuoteValid())
                continue;
            CString strText;
            // -1 marks a missing share, which a difference must tell apart from a true 0.
            double dShare = -1.0;
            if (pKey->GetDoubleFieldString(MU_FIELD_VOLUMESHARE, strText) != -2147483648.0)
                dShare = atof(strText);
            if (nType == 2) {
                // Type 2 does not widen the range, because its scale is fixed below.
                m_adValue[static_cast<size_t>(i)] = dShare < 0 ? 0.0 : dShare;
                continue;
            }
            double dPrevious = -1.0;
            CString strPrevious;
            // The previous share is text holding a fraction, so "0.1025" becomes 10.25 before it
            // is subtracted. A current share of 12.5 then gives 2.25.
            if (pKey->GetFieldString(MU_FIELD_PREVVOLUMESHARE, strPrevious, 0) != MU_NOVALUE)
                dPrevious = atof(strPrevious) * 100;
            const double d = dShare == -1.0 || dPrevious == -1.0 ? 0.0 : dShare - dPrevious;
            m_adValue[static_cast<size_t>(i)] = d;
            widen(d);
        }
    }
    if (nType == 2) {
        // Shares are drawn on a fixed scale of 0 to 100, even when the base quotes are not ready
        // and the values are all 0.
        m_dMax = 100;
        m_dMin = 0;
    }
    return m_dMax > dOldMax || m_dMin < dOldMin;
}

// Empties the stored rectangles along with the values, so hit tests find nothing until the next
// paint lays the chart out again.
void CSectorSummaryWnd::Reset()
{
    m_adValue.fill(0.0);
    m_dMax = m_dMin = 0;
    m_bHover = FALSE;
    for (CRect& rc : m_arcLabel)
        rc.SetRectEmpty();
    for (CRect& rc : m_arcBar)
        rc.SetRectEmpty();
}

// Gives the full column from the last paint, from the top to the bottom of the plot, not the
// height of the drawn bar. The rectangle is empty for a position without a sector.
void CSectorSummaryWnd::GetBarRect(int nPos, CRect& rect) const
{
    rect.SetRectEmpty();
    CSectorPaneWnd* pPane = GetPane();
    if (nPos >= 0 && pPane != NULL && nPos < pPane->GetSectorCount() && nPos < SECTOR_SUMMARY_BARS)
        rect = m_arcBar[static_cast<size_t>(nPos)];
}

// Returns the number of axis ticks, 0 if there is no room, and rounds m_dMin and m_dMax in place.
// Recalc must have set them before.
int CSectorSummaryWnd::CalcScale(const CRect& rcClient)
{
    CSectorModeData* pData = GetModeData();
    const int nFont = pData != NULL ? SectorFont::Height(pData->GetFont(0)) : 0;
    if (nFont <= 0)
        return 0;
    // Two font heights are allowed per tick: a height of 300 with a font of 14 gives 10, which
    // falls to 5 ticks. The counts are odd so that a symmetric range has its middle tick at 0.
    const int nRaw = rcClient.Height() / (2 * nFont);
    const int nTicks = nRaw >= 11 ? 11 : nRaw >= 5 ? 5 : nRaw >= 3 ? 3 : 0;
    if (nTicks == 0)
        return 0;
    // Rounds both ends outward to whole numbers: 2.3 becomes 3, and below -1.2 becomes -2. Adding
    // or subtracting 1 is right because the maximum is not negative and the minimum not positive.
    if (m_dMax != IntegerPart(m_dMax))
        m_dMax = IntegerPart(m_dMax) + 1;
    if (m_dMin != IntegerPart(m_dMin))
        m_dMin = IntegerPart(m_dMin) - 1;
    // If the values lie on one side of 0, the other end is mirrored, so 0 to 3 becomes -3 to 3.
    // The share scale keeps its 0 at the bottom.
    if (pData->GetType() != 2) {
        if (m_dMax == 0)
            m_dMax = -m_dMin;
        else if (m_dMin == 0)
            m_dMin = -m_dMax;
    }
    const double dAbsMin = IntegerPart(std::fabs(m_dMin));
    const double dAbsMax = IntegerPart(std::fabs(m_dMax));
    if (dAbsMin != dAbsMax) {
        // Ends of unequal size both take the larger one: -2 and 3 become -3 and 3. The share range
        // has a minimum of 0 and passes through here unchanged.
        const double m = std::max(dAbsMin, dAbsMax);
        m_dMin = m_dMin >= 0 ? 0 : -m;
        m_dMax = m_dMax <= 0 ? 0 : m;
    }
    return nTicks;
}

int CSectorSummaryWnd::ValueToY(double dValue, const CRect& rcPlot) const
{
    // An empty range has to be caught first, as it would make the division below divide by zero.
    // The two ends lie one pixel inside the plot.
    if (dValue == m_dMin || m_dMax == m_dMin)
        return rcPlot.bottom - 1;
    if (dValue == m_dMax)
        return rcPlot.top + 1;
    // In a plot from 100 to 300 with a range of -3 to 3, the value 1.5 gives 299 - 200 * 4.5 / 6 =
    // 149, and 0 gives 199.
    return static_cast<int>((rcPlot.bottom - 1) - rcPlot.Height() * (dValue - m_dMin) / (m_dMax - m_dMin));
}

// Levels 1 and 2 shorten the name to that many characters; another level, such as 3, gives the
// full name.
CString CSectorSummaryWnd::LabelText(int nPos, int nLevel) const
{
    CSectorPaneWnd* pPane = GetPane();
    CString strName;
    if (pPane != NULL)
        pPane->GetRowDisplayName(nPos, strName);
    return nLevel == 1 || nLevel == 2 ? SectorFont::LeftCharacters(strName, nLevel) : strName;
}

CRect CSectorSummaryWnd::ColumnRect(const CRect& rcPlot, int nPos, int nCount) const
{
    // Columns stand 6 pixels apart: 10 columns in 300 pixels are 24 wide and start every 30. The
    // minimum of 1 pixel means that very many columns can run past the right edge, which DrawBars
    // checks for.
    const int nWidth = std::max(1, (rcPlot.Width() - 6 * nCount) / std::max(1, nCount));
    const int nLeft = rcPlot.left + nPos * (nWidth + 6);
    return CRect(nLeft, rcPlot.top, nLeft + nWidth, rcPlot.bottom);
}

// Centres the label under its column, without keeping it inside the column's width. With two rows
// the odd positions drop by one row height. The mode data must exist, as it is used without a
// check.
CRect CSectorSummaryWnd::LabelRect(CDC* pDC, const CRect& rcColumn, const CString& strText, int nPos, BOOL bTwoRows,
    int nBottom) const
{
    CSectorModeData* pData = GetModeData();
    CFont* pFont = pData->GetFont(0);
    // Paint reserves the same character height plus 6 for each label row, so the two must change
    // together.
    const int nRow = SectorFont::TextSize(pDC, pFont, "國").cy + 6;
    // Takes the larger of the estimated and the measured width, so that the text is not cut.
    const int nWidth = std::max(SectorFont::WidthUnits(strText) * SectorFont::AverageCharWidth(pDC, pFont),
        static_cast<int>(SectorFont::TextSize(pDC, pFont, strText).cx));
    const int nTop = nBottom + (bTwoRows && nPos % 2 == 1 ? nRow : 0);
    const int nCentre = rcColumn.left + rcColumn.Width() / 2;
    return CRect(nCentre - nWidth / 2, nTop, nCentre - nWidth / 2 + nWidth, nTop + nRow);
}

// Decides whether full names need two staggered rows. The first test adds up the widths; the
// second catches long names that collide with a neighbour although the total would fit.
BOOL CSectorSummaryWnd::NeedTwoLabelRows(CDC* pDC, const CRect& rcPlot)
{
    CSectorModeData* pData = GetModeData();
    const int nCount = GetCount();
    CString strAll;
    for (int i = 0; i < nCount; ++i)
        strAll += LabelText(i, 3);
    if (SectorFont::TextSize(pDC, pData->GetFont(0), strAll).cx + 2 * nCount >= rcPlot.Width())
        return TRUE;
    CRect rcPrevious;
    for (int i = 0; i < nCount; ++i) {
        const CRect rc = LabelRect(pDC, ColumnRect(rcPlot, i, nCount), LabelText(i, 3), i, FALSE, rcPlot.bottom);
        CRect rcCross;
        if (i > 0 && rcCross.IntersectRect(rc, rcPrevious))
            return TRUE;
        rcPrevious = rc;
    }
    return FALSE;
}

// Returns the longest label form that fits: 3 for full names, then 2 or 1 characters, and 0 when
// not even one character fits and no labels are drawn. A single row was already proved to fit by
// NeedTwoLabelRows.
int CSectorSummaryWnd::FitLabels(CDC* pDC, const CRect& rcPlot, BOOL bTwoRows)
{
    if (!bTwoRows)
        return 3;
    CSectorModeData* pData = GetModeData();
    const int nCount = GetCount();
    const int nAverage = SectorFont::AverageCharWidth(pDC, pData->GetFont(0));
    for (int nLevel = 3; nLevel >= 1; --nLevel) {
        int anWidth[2] = {0, 0};
        int anGaps[2] = {0, 0};
        for (int i = 0; i < nCount; ++i) {
            // Even positions fill the upper row and odd ones the lower, so each row adds up its
            // own widths and gaps.
            anWidth[i % 2] += SectorFont::WidthUnits(LabelText(i, nLevel)) * nAverage;
            anGaps[i % 2] += 1;
        }
        const int nWidest = std::max(anWidth[0] + 6 * std::max(0, anGaps[0] - 1), anWidth[1] + 6 * std::max(0, anGaps[1] - 1));
        if (nWidest >= rcPlot.Width())
            continue;
        BOOL bCross = FALSE;
        std::vector<CRect> placed;
        for (int i = 0; i < nCount && !bCross; ++i) {
            // The plot bottom passed here may still be moved up by Paint. That does no harm, since
            // the labels are compared only with one another.
            const CRect rc = LabelRect(pDC, ColumnRect(rcPlot, i, nCount), LabelText(i, nLevel), i, TRUE, rcPlot.bottom);
            for (const CRect& other : placed) {
                CRect rcCross;
                bCross = bCross || rcCross.IntersectRect(rc, other);
            }
            placed.push_back(rc);
        }
        if (!bCross)
            return nLevel;
    }
    return 0;
}

// Writes the title downward, one character per cell, and closes with a "%" cell. It is left out
// when the cells would be lower than the font.
void CSectorSummaryWnd::DrawTitle(CDC* pDC, const CRect& rcClient, const CRect& rcPlot)
{
    CSectorModeData* pData = GetModeData();
    CFont* pFont = pData->GetFont(0);
    const std::vector<CString> chars = SectorFont::Characters(LoadResString(kTitleBase + static_cast<UINT>(pData->GetType())));
    // The extra row is for the percent sign.
    const int nRows = static_cast<int>(chars.size()) + 1;
    const int nFont = SectorFont::Height(pFont);
    const int nCell = rcClient.Height() / nRows;
    pDC->SetTextColor(GetColorSetOf(this) != NULL ? GetColorSetOf(this)->GetColor(21) : DefaultColor(21));
    if ((rcClient.Height() - rcPlot.top) / nRows < nFont)
        return;
    const int nAverage = SectorFont::AverageCharWidth(pDC, pFont);
    CFont* pOld = pDC->SelectObject(pFont);
    // On the window's own background, not in blocks of the DC's.
    pDC->SetBkMode(TRANSPARENT);
    for (int i = 0; i < nRows; ++i) {
        const CRect rc(5, rcPlot.top + i * nCell, 5 + 2 * nAverage, rcPlot.top + i * nCell + nFont);
        pDC->DrawText(i < nRows - 1 ? chars[static_cast<size_t>(i)] : CString("%"), const_cast<CRect&>(rc),
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    pDC->SelectObject(pOld);
}

// Draws the ticks, their values and the grid lines from bottom to top. Tick 0 and the last one lie
// on the plot's edges and get no grid line.
void CSectorSummaryWnd::DrawAxis(CDC* pDC, const CRect& rcPlot, double dMin, double dMax, int nTicks)
{
    CSectorModeData* pData = GetModeData();
    if (dMin > 0)
        dMin = 0;
    if (nTicks < 2 || rcPlot.Width() < 12)
        return;
    CColorSet* pColors = GetColorSetOf(this);
    const auto color = [pColors](int i) { return pColors != NULL ? pColors->GetColor(i) : DefaultColor(i); };
    CFont* pOldFont = pDC->SelectObject(pData->GetSmallerFont(1));
    CPen pen(PS_SOLID, 1, color(21));
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->SetBkMode(TRANSPARENT);
    // Five ticks over -6 to 6 give a step of 3 and the values -6, -3, 0, 3 and 6.
    double dStep = (dMax - dMin) / (nTicks - 1);
    // When all values are 0 the range is empty, so an axis with a step of 1 is made up: -2 to 2
    // for five ticks.
    if (dStep == 0) {
        dStep = 1;
        dMin = -((nTicks - 1) / 2);
        dMax = (nTicks - 1) / 2;
    }
    // ValueToY reads the range from the members, so they are swapped for the loop and put back
    // after it. A return added in between would leave the chart with the wrong range.
    const double dSavedMin = m_dMin;
    const double dSavedMax = m_dMax;
    m_dMin = dMin;
    m_dMax = dMax;
    const BOOL bShare = pData->GetType() == 2;
    for (int i = 0; i < nTicks; ++i) {
        const double dValue = dMin + i * dStep;
        CString strLabel;
        if (bShare)
            strLabel.Format("%d", static_cast<int>(dValue));
        else
            strLabel.Format("%.1f", dValue);
        int y = 0;
        if (i == 0) {
            y = rcPlot.bottom - 1;
            pDC->MoveTo(rcPlot.left - 6, y);
            pDC->LineTo(rcPlot.left + 6, y);
            y = rcPlot.bottom;
        } else if (i == nTicks - 1) {
            y = rcPlot.top;
            pDC->MoveTo(rcPlot.left - 6, y);
            pDC->LineTo(rcPlot.left + 6, y);
        } else {
            y = ValueToY(dValue, rcPlot);
            // The zero line is drawn solid across the plot, under the patterned line that every
            // inner tick gets.
            if (dValue == 0) {
                pDC->MoveTo(rcPlot.left + 1, y);
                pDC->LineTo(rcPlot.right - 1, y);
            }
            pDC->MoveTo(rcPlot.left - 6, y);
            pDC->LineTo(rcPlot.left + 6, y);
            DrawPatternLine(pDC, rcPlot.left + 6, y, rcPlot.right - 1, y, 0xAA, color(73), color(20));
        }
        CRect rcLabel(0, 0, 0, 0);
        // With DT_CALCRECT the text is only measured. The label is then set flush right against
        // the tick and centred on its height.
        pDC->DrawText(strLabel, rcLabel, DT_CALCRECT | DT_SINGLELINE);
        const int nWidth = rcLabel.Width();
        const int nHeight = rcLabel.Height();
        rcLabel.SetRect(rcPlot.left - 6 - nWidth, y - nHeight / 2, rcPlot.left - 6, y - nHeight / 2 + nHeight);
        pDC->DrawText(strLabel, rcLabel, DT_RIGHT | DT_SINGLELINE);
    }
    m_dMin = dSavedMin;
    m_dMax = dSavedMax;
    // The pen is a local object and must be out of the DC before its destructor deletes it.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldFont);
}

// Draws labels and bars and fills m_arcLabel and m_arcBar for the hit tests. The plot passed in
// must be the one the label level was fitted to, apart from its bottom edge.
void CSectorSummaryWnd::DrawBars(CDC* pDC, const CRect& rcPlot, BOOL bTwoRows, int nLevel)
{
    CSectorPaneWnd* pPane = GetPane();
    CSectorModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSetOf(this);
    const auto color = [pColors](int i) { return pColors != NULL ? pColors->GetColor(i) : DefaultColor(i); };
    const int nCount = GetCount();
    CFont* pFont = pData->GetFont(0);
    CFont* pOld = pDC->SelectObject(pFont);
    const int nAverage = SectorFont::AverageCharWidth(pDC, pFont);
    pDC->SetBkMode(TRANSPARENT);
    const int nZero = ValueToY(0, rcPlot);
    for (int i = 0; i < nCount; ++i) {
        const CRect rcColumn = ColumnRect(rcPlot, i, nCount);
        // The column is stored before the value is looked at, so a sector with a value of 0 can
        // still be clicked and has a tool tip.
        m_arcBar[static_cast<size_t>(i)] = rcColumn;
        CRect& rcLabel = m_arcLabel[static_cast<size_t>(i)];
        // An empty rectangle contains no point and crosses nothing, so a label that is not drawn
        // neither reacts to the mouse nor blocks a later one.
        rcLabel.SetRectEmpty();
        if (nLevel > 0) {
            const CString strText = LabelText(i, nLevel);
            const CRect rc = LabelRect(pDC, rcColumn, strText, i, bTwoRows, rcPlot.bottom);
            BOOL bCross = FALSE;
            // On a collision the earlier label stays and the later one is left out.
            for (int j = 0; j < i && !bCross; ++j) {
                CRect rcCross;
                bCross = rcCross.IntersectRect(rc, m_arcLabel[static_cast<size_t>(j)]);
            }
            if (!bCross) {
                rcLabel = rc;
                CString strSymbol;
                pPane->GetRowSymbol(i, strSymbol);
                const COLORREF cr = pColors != NULL ? GetSymbolColor2(strSymbol, pColors) : color(21);
                pDC->SetTextColor(cr);
                pDC->DrawText(strText, rcLabel, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
                // The underline marks the label under the mouse. It is found by comparing
                // rectangles, so m_rcHover must be an exact copy of the stored one.
                if (m_bHover && rcLabel == m_rcHover) {
                    const int nHalf = SectorFont::WidthUnits(strText) / 2 * nAverage;
                    const int nCentre = rcLabel.left + rcLabel.Width() / 2;
                    pDC->FillSolidRect(nCentre - nHalf, rcLabel.bottom - 2, 2 * nHalf, 1, cr);
                }
            }
        }
        const double dValue = m_adValue[static_cast<size_t>(i)];
        if (dValue == 0)
            continue;
        CRect rcBar = rcColumn;
        // Leaves a quarter free on each side, so a column of 24 holds a bar of 12. BarHitTest
        // repeats this and has to be kept in step.
        rcBar.DeflateRect(rcColumn.Width() / 4, 0);
        rcBar.left = std::max(rcBar.left, static_cast<int>(rcPlot.left));
        COLORREF cr;
        if (dValue > 0) {
            rcBar.top = ValueToY(dValue, rcPlot);
            rcBar.bottom = nZero;
            // A value too small for the scale still gets one pixel, so that it differs from 0.
            if (rcBar.top == rcBar.bottom)
                rcBar.top -= 1;
            // The frame is drawn before the bars, so a bar at full height must stay one pixel
            // below it.
            if (rcBar.top <= rcPlot.top)
                rcBar.top = rcPlot.top + 1;
            cr = color(28);
        } else {
            rcBar.top = nZero;
            rcBar.bottom = ValueToY(dValue, rcPlot);
            if (rcBar.top == rcBar.bottom)
                rcBar.bottom += 1;
            // Falling bars move down one pixel to leave the zero line visible, unless 0 lies at
            // the very top of the plot.
            if (rcBar.top != rcPlot.top + 1)
                rcBar.OffsetRect(0, 1);
            cr = color(29);
        }
        if (pData->GetType() == 2)
            cr = color(34);
        if (rcBar.right < rcPlot.right - 6)
            pDC->FillSolidRect(rcBar, cr);
    }
    pDC->SelectObject(pOld);
}

// Lays out and draws the whole chart on a given DC. The scale comes first because the axis text
// sets the left margin, and the plot's width in turn decides how the labels fit.
void CSectorSummaryWnd::Paint(CDC* pDC, const CRect& rcClient)
{
    CSectorModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSetOf(this);
    const auto color = [pColors](int i) { return pColors != NULL ? pColors->GetColor(i) : DefaultColor(i); };
    // Must cover the entire client area, as OnEraseBkgnd paints nothing and the memory DC may hold
    // an older picture.
    pDC->FillSolidRect(rcClient, color(20));
    if (pData == NULL || pData->GetFont(0) == NULL)
        return;
    CFont* pFont = pData->GetFont(0);
    const int nFont = SectorFont::Height(pFont);
    if (rcClient.Height() < 2 * nFont)
        return;
    const int nTicks = CalcScale(rcClient);
    if (nTicks == 0)
        return;
    const BOOL bShare = pData->GetType() == 2;
    CString strMax;
    CString strMin;
    if (bShare) {
        strMax = "100";
        strMin = "1";
    } else {
        strMax.Format("%.1f", m_dMax);
        strMin.Format("%.1f", m_dMin);
    }
    CFont* pSmallDigits = pData->GetSmallerFont(1);
    const int nLabel = std::max(SectorFont::TextSize(pDC, pSmallDigits, strMax).cx, SectorFont::TextSize(pDC, pSmallDigits, strMin).cx);
    const CSize szChar = SectorFont::TextSize(pDC, pFont, "國");
    CRect rcPlot;
    rcPlot.top = rcClient.top + 6 + nFont / 2;
    // From the left come the title character with 5 pixels, the widest axis value, and 11 pixels
    // of which the outer tick marks use 6.
    rcPlot.left = SectorFont::TextSize(pDC, pData->GetSmallerFont(0), "國").cx + 5 + nLabel + 11;
    rcPlot.right = rcClient.right - 2 * SectorFont::AverageCharWidth(pDC, pFont);
    rcPlot.bottom = rcClient.bottom - (szChar.cy + 6);
    // One pixel narrower on both sides, so that bars do not cover the frame.
    CRect rcInner = rcPlot;
    rcInner.DeflateRect(1, 0);
    const BOOL bTwoRows = NeedTwoLabelRows(pDC, rcInner);
    const int nLevel = FitLabels(pDC, rcInner, bTwoRows);
    // The second label row is taken from the plot's height only if labels will be drawn. The inner
    // rectangle has to follow, or bars and labels would run below the frame.
    if (bTwoRows && nLevel > 0) {
        rcPlot.bottom -= szChar.cy + 6;
        rcInner.bottom = rcPlot.bottom;
    }
    DrawTitle(pDC, rcClient, rcPlot);
    if (rcPlot.Width() < 6 || rcPlot.Height() < 6)
        return;
    pDC->FillSolidRect(rcPlot, color(41));
    pDC->SetBkColor(color(20));
    CBrush frame(color(70));
    pDC->FrameRect(rcPlot, static_cast<HBRUSH>(frame.GetSafeHandle()));
    if (bShare)
        DrawAxis(pDC, rcPlot, 0, 100, nTicks);
    else
        DrawAxis(pDC, rcPlot, m_dMin, m_dMax, nTicks);
    if (!rcPlot.IsRectEmpty())
        DrawBars(pDC, rcInner, bTwoRows, nLevel);
}

void CSectorSummaryWnd::OnPaint()
{
    // Constructed before the early return on purpose: its BeginPaint call validates the window,
    // and without it Windows would keep sending WM_PAINT during a splitter drag.
    CPaintDC dc(this);
    CSectorPaneWnd* pPane = GetPane();
    if (pPane != NULL && pPane->IsSplitterDragging())
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    CDC* pMem = SummaryDCCache().GetMemDC(rcClient.Width(), rcClient.Height(), FALSE);
    // Without a memory DC the chart is drawn straight to the screen, which may flicker but shows
    // the same picture.
    if (pMem == NULL) {
        Paint(&dc, rcClient);
        return;
    }
    Paint(pMem, rcClient);
    dc.BitBlt(0, 0, rcClient.Width(), rcClient.Height(), pMem, 0, 0, SRCCOPY);
}

BOOL CSectorSummaryWnd::OnEraseBkgnd(CDC*)
{
    // Claims the background as erased, which avoids a flash before Paint fills it.
    return TRUE;
}

// Draws the chart at the origin of a DC supplied by the caller. Like a normal paint, it rewrites
// the scale and the stored rectangles.
void CSectorSummaryWnd::DrawToDC(CDC* pDC)
{
    if (pDC == NULL)
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    const BOOL bPreview = CSectorPaneWnd::IsInPrintPreview(this);
    CDC* pMem = SummaryDCCache().GetMemDC(rcClient.Width(), rcClient.Height(), !bPreview);
    if (pMem == NULL) {
        Paint(pDC, rcClient);
        return;
    }
    Paint(pMem, rcClient);
    pDC->BitBlt(0, 0, rcClient.Width(), rcClient.Height(), pMem, 0, 0, SRCCOPY);
}

// Tests the bar's width but the full height of the plot, so a click above a short bar also counts.
// Returns -1 when nothing is hit.
int CSectorSummaryWnd::BarHitTest(CPoint point) const
{
    const int nCount = GetCount();
    for (int i = 0; i < nCount; ++i) {
        CRect rc = m_arcBar[static_cast<size_t>(i)];
        rc.DeflateRect(rc.Width() / 4, 0);
        if (rc.PtInRect(point))
            return i;
    }
    return -1;
}

int CSectorSummaryWnd::LabelHitTest(CPoint point) const
{
    const int nCount = GetCount();
    for (int i = 0; i < nCount; ++i) {
        if (m_arcLabel[static_cast<size_t>(i)].PtInRect(point))
            return i;
    }
    return -1;
}

void CSectorSummaryWnd::StopHover()
{
    if (!m_bHover)
        return;
    KillTimer(SECTOR_SUMMARY_HOVER_TIMER);
    // Cleared before the window is redrawn, so that DrawBars leaves the underline out. The
    // rectangle is emptied last, since the repaint still needs it.
    m_bHover = FALSE;
    InvalidateRect(m_rcHover);
    UpdateWindow();
    m_rcHover.SetRectEmpty();
}

// Moves the underline to the label under the point. It runs on mouse moves and cursor requests
// alike, so it returns early while the same label is hovered, which saves a repaint each time.
void CSectorSummaryWnd::UpdateHover(CPoint point)
{
    // Label 0 sits in the upper row, so points above its top cannot be on a label and need no
    // search.
    const int nLabel = point.y >= m_arcLabel[0].top ? LabelHitTest(point) : -1;
    if (nLabel >= 0 && m_bHover && m_arcLabel[static_cast<size_t>(nLabel)] == m_rcHover)
        return;
    StopHover();
    if (nLabel < 0)
        return;
    m_bHover = TRUE;
    m_rcHover = m_arcLabel[static_cast<size_t>(nLabel)];
    // No mouse move arrives once the pointer has left the window, so a timer checks twice a second
    // whether it is still on the label.
    SetTimer(SECTOR_SUMMARY_HOVER_TIMER, 500, NULL);
    InvalidateRect(m_rcHover);
    UpdateWindow();
}

void CSectorSummaryWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    UpdateHover(point);
    CWnd::OnMouseMove(nFlags, point);
}

BOOL CSectorSummaryWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    UpdateHover(pt);
    HCURSOR hCursor = NULL;
    // A cursor assigned by the page view goes before the hand shown over bars.
    CPageViewWnd* pView = CPaneWnd::GetPageViewOf(this);
    if (pView != NULL && pView->GetSyncAssignCursor(&hCursor) && hCursor != NULL) {
        ::SetCursor(hCursor);
        return TRUE;
    }
    if (BarHitTest(pt) >= 0) {
        ::SetCursor(::LoadCursor(NULL, IDC_HAND));
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// Selects the sector under the pointer, by label while one is hovered and by bar otherwise. A
// position without a symbol does nothing.
void CSectorSummaryWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CSectorPaneWnd* pPane = GetPane();
    const int nPos = m_bHover ? LabelHitTest(point) : BarHitTest(point);
    CString strSymbol;
    if (pPane != NULL && nPos >= 0 && pPane->GetRowSymbol(nPos, strSymbol) && !strSymbol.IsEmpty()) {
        pPane->BroadcastSectorSymbol(strSymbol, 0);
        pPane->SetActiveSector(strSymbol);
    }
    CWnd::OnLButtonDown(nFlags, point);
}

// Reacts to labels only. Windows sends the first button press before the double click, so
// OnLButtonDown has already run for this sector.
void CSectorSummaryWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CSectorPaneWnd* pPane = GetPane();
    const int nPos = m_bHover ? LabelHitTest(point) : -1;
    CString strSymbol;
    if (pPane != NULL && nPos >= 0 && pPane->GetRowSymbol(nPos, strSymbol) && !strSymbol.IsEmpty())
        pPane->BroadcastSectorSymbol(strSymbol, 1);
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CSectorSummaryWnd::OnContextMenu(CWnd*, CPoint point)
{
    CSectorPaneWnd* pPane = GetPane();
    if (pPane == NULL)
        return;
    CPoint ptClient = point;
    // The message gives screen coordinates. The hit test needs client ones, while the menu gets
    // the original point.
    ScreenToClient(&ptClient);
    // Off a label the menu is still shown, with position -1 and an empty rectangle.
    const int nPos = LabelHitTest(ptClient);
    const CRect rcLabel = nPos >= 0 ? m_arcLabel[static_cast<size_t>(nPos)] : CRect();
    pPane->ShowSummaryContextMenu(this, point, nPos, rcLabel);
}

void CSectorSummaryWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == SECTOR_SUMMARY_HOVER_TIMER && m_bHover) {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        if (!m_rcHover.PtInRect(pt))
            StopHover();
    }
    CWnd::OnTimer(nIDEvent);
}

// Reports the column under the point as a tool whose id is its position. That id comes back as
// idFrom in OnToolTipText and selects the sector there.
INT_PTR CSectorSummaryWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    for (int i = 0; i < SECTOR_SUMMARY_BARS; ++i) {
        if (!m_arcBar[static_cast<size_t>(i)].PtInRect(point))
            continue;
        if (pTI != NULL) {
            pTI->hwnd = m_hWnd;
            pTI->rect = m_arcBar[static_cast<size_t>(i)];
            pTI->uId = static_cast<UINT_PTR>(i);
            // Asks for the text by notification when the tip is about to show, so it is built from
            // the current values.
            pTI->lpszText = LPSTR_TEXTCALLBACK;
        }
        return i;
    }
    return -1;
}

CString CSectorSummaryWnd::GetToolTipText(int nPos)
{
    CSectorModeData* pData = GetModeData();
    CSectorPaneWnd* pPane = GetPane();
    if (pData == NULL || pPane == NULL || nPos < 0 || nPos >= SECTOR_SUMMARY_BARS)
        return CString();
    const int nType = pData->GetType();
    // The type indexes kValueCaptions below, so values outside 1 to 3 must stop here.
    if (nType < 1 || nType > 3)
        return CString();
    const CString strFirst = LoadResString(pData->GetNationalIndex() != 0 ? kNationalCaption : kFirstCaption);
    CString strValue = LoadResString(kValueCaptions[nType - 1]);
    const std::vector<CString> chars = SectorFont::Characters(strValue);
    // Removes the caption's last character. A character may take several bytes, so its own length
    // is cut off rather than 1.
    if (!chars.empty())
        strValue = strValue.Left(strValue.GetLength() - chars.back().GetLength());
    CString strName;
    pPane->GetRowDisplayName(nPos, strName);
    CString strText;
    strText.Format(nType == 2 ? "%s ： %s \r\n%s ： %.2f%%" : "%s ： %s \r\n%s     ： %.2f%%", static_cast<LPCTSTR>(strFirst),
        static_cast<LPCTSTR>(strName), static_cast<LPCTSTR>(strValue), m_adValue[static_cast<size_t>(nPos)]);
    return strText;
}

// Fills in the tip text for both the ANSI and the wide form of the request. Returning FALSE leaves
// the request unhandled.
BOOL CSectorSummaryWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    CWnd* pThreadTip = GetThreadToolTip();
    if (pThreadTip == NULL || pNMHDR == NULL)
        return FALSE;
    // A tip breaks its text at the line feed only when a maximum width is set.
    pThreadTip->SendMessage(TTM_SETMAXTIPWIDTH, 0, 500);
    ::SendMessage(pNMHDR->hwndFrom, TTM_SETMAXTIPWIDTH, 0, 0x7fff);
    const CString strText = GetToolTipText(static_cast<int>(pNMHDR->idFrom));
    if (pNMHDR->code == TTN_NEEDTEXTA) {
        auto* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        int nLength = 0;
        for (const CString& strChar : SectorFont::Characters(strText)) {
            // Copies whole characters and keeps a byte for the terminator, so a long name is cut
            // between characters and not inside one.
            if (nLength + strChar.GetLength() >= static_cast<int>(sizeof(pInfo->szText)))
                break;
            memcpy(pInfo->szText + nLength, strChar.GetString(), static_cast<size_t>(strChar.GetLength()));
            nLength += strChar.GetLength();
        }
        pInfo->szText[nLength] = '\0';
    } else {
        auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        // UTF-16 needs no more units than UTF-8 needs bytes, so the byte length plus a terminator
        // is enough room.
        std::vector<WCHAR> wide(static_cast<size_t>(strText.GetLength()) + 1, 0);
        const int nWide = MultiByteToWideChar(CP_UTF8, 0, strText, -1, wide.data(), static_cast<int>(wide.size()));
        // The converted length includes the terminator, hence the -1. A failed conversion returns
        // 0, which the max turns into an empty text.
        const size_t nCount = std::min(static_cast<size_t>(std::max(nWide - 1, 0)), std::size(pInfo->szText) - 1);
        std::copy(wide.begin(), wide.begin() + static_cast<std::ptrdiff_t>(nCount), pInfo->szText);
        pInfo->szText[nCount] = 0;
    }
    *pResult = 0;
    return TRUE;
}
