/*
 * Paints the payoff curves of one series from a borrowed leg list and reads them out under the
 * cursor. Each paint recomputes the plot rectangle and stores it; hit testing, the zero line and
 * the conversion from pixel to value work from that stored rectangle. Mouse moves are caught
 * before dispatch: inside the plot they move the crosshair, fill the popup and start a timer,
 * outside they end the read-out. The timer polls the cursor until it has left the plot. The
 * model's leg filter governs drawing and read-out alike: 0 all curves, 1 the combination, n + 2
 * leg n.
 */
#include "panes/option/strategy/StrategyPLChart.h"

#include "outside/muTrade/Order.h"
#include "panes/option/strategy/StrategyLegList.h"
#include "panes/option/strategy/StrategyPenDC.h"
#include "platform/gdi/Drawing.h"
#include "platform/kit.h"
#include "platform/kit/XTMemDC.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WndClass.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const COLORREF kWindowBack = RGB(225, 245, 255);
const COLORREF kPlotBack = RGB(255, 255, 255);
const COLORREF kText = RGB(0, 21, 110);
const COLORREF kZeroLine = RGB(112, 112, 112);
const COLORREF kGrid = RGB(194, 194, 194);
const COLORREF kCrosshair = RGB(0, 0, 0);
const UINT kCombinationLabel = 37360;
const UINT kBuyLabel = 37143;
const UINT kSellLabel = 37144;
const int kMaxValueSteps = 20;

CString LoadText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

} // namespace

BEGIN_MESSAGE_MAP(CStrategyPLChart, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_GETDLGCODE()
ON_WM_KEYDOWN()
ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CStrategyPLChart::Create(CWnd* pParent)
{
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), NULL);
    // The window starts with no size, so nothing shows until it is given one. The class has no
    // background brush, as painting fills the client area.
    if (!CreateEx(0, lpszClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 0, 0), pParent, 0))
        return FALSE;
    m_tip.Create(this);
    return TRUE;
}

void CStrategyPLChart::Destroy()
{
    // With the model gone first, a paint or read-out during teardown finds nothing to work on. The
    // handle tests let the call be repeated.
    m_pModel = nullptr;
    if (m_tip.GetSafeHwnd() != NULL)
        m_tip.DestroyWindow();
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CStrategyPLChart::OnEraseBkgnd(CDC*)
{
    // Reports the erase as done: OnPaint covers the client area from a buffer, and a separate
    // erase would flicker.
    return TRUE;
}

void CStrategyPLChart::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Invalidate(FALSE);
}

void CStrategyPLChart::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    Invalidate(FALSE);
}

void CStrategyPLChart::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    Invalidate(FALSE);
}

UINT CStrategyPLChart::OnGetDlgCode()
{
    // Without this a dialog would use the arrow keys to move between controls and OnKeyDown would
    // not get them.
    return DLGC_WANTALLKEYS;
}

void CStrategyPLChart::OnPaint()
{
    CPaintDC paintDC(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CXTMemDC dc(&paintDC, rcClient, kWindowBack);
    Draw(&dc, rcClient);
}

void CStrategyPLChart::Draw(CDC* pDC, const CRect& rcClient)
{
    if (m_pModel == nullptr || m_pModel->GetLegCount() < 1 || m_pModel->GetItems() == nullptr)
        return;
    // The clamp keeps the series index within the per-point arrays.
    DrawSeries(pDC, rcClient, std::clamp(m_pModel->m_nSeries, 0, STRATEGY_SERIES_COUNT - 1));
}

BOOL CStrategyPLChart::IsShown(int nLeg) const
{
    // Needs a model. With filter 3, leg 1 is shown (1 + 2), but no other leg and not the
    // combination.
    const int nFilter = m_pModel->m_nLegFilter;
    if (nFilter == 0)
        return TRUE;
    return nLeg < 0 ? nFilter == 1 : nFilter == nLeg + 2;
}

void CStrategyPLChart::DrawSeries(CDC* pDC, const CRect& rcClient, int nSeries)
{
    // The value scale is symmetric about the plot's middle, its height standing for 2 * T. With a
    // height of 200 and T = 50, a value of 25 lies 200 * 25 / 100 = 50 pixels above the zero line.
    pDC->SetTextColor(kText);
    CFont* pOldFont = pDC->SelectObject(XTPPaintManager()->GetRegularFont());
    const CSize sizeValue = pDC->GetTextExtent(CString("-99999.9999"));
    const CSize sizePrice = pDC->GetTextExtent(CString("99999"));
    const int HA = sizeValue.cy, HB = sizePrice.cy;
    const CRect R(rcClient.left + sizeValue.cx, rcClient.top + HB, rcClient.right - HA, rcClient.bottom - 2 * HB);
    // Has to be stored before GetZeroY is called below, which reads it.
    m_rcPlot = R;
    pDC->FillSolidRect(R, kPlotBack);
    pDC->SetBkColor(kWindowBack);

    const int Z = nSeries == 0 ? GetZeroY() : R.bottom - R.Height() / 2;
    CStrategyPenDC pen(pDC, kZeroLine);
    pen.SetPen(kZeroLine, 1, PS_DOT);
    Line(pDC, R.left, Z, R.right, Z);

    const double T = GetValueRange(nSeries);
    // A step needs the text height plus 4 pixels: 300 pixels with 16-pixel text give 300 / 20 = 15
    // steps, each worth 10 when T = 75. Counts above 20 become 21; a plot too low for one step
    // gets no value labels.
    int nSteps = R.Height() / (HA + 4);
    if (nSteps > kMaxValueSteps)
        nSteps = kMaxValueSteps + 1;
    // A flat series has no scale: its curves lie on the zero line.
    const double dUnit = T > 0 ? R.Height() / (2 * T) : 0.0;
    const double dStep = nSteps > 0 ? 2 * T / nSteps : 0.0;
    LPCTSTR lpszFormat = nSeries == 0 ? "%.2f" : "%.4f";
    LPCTSTR lpszNegative = nSeries == 0 ? "-%.2f" : "-%.4f";
    pen.SetPen(kGrid, 1, PS_DOT);
    // Walks up from zero and mirrors each step below it until one would pass the top. Step 0 gets
    // a label but no grid line, since the zero line is already there.
    for (int i = 0; dStep > 0; ++i) {
        const double F = i * dStep;
        const int y = static_cast<int>(Z - F * dUnit);
        if (y < R.top)
            break;
        CString strLabel;
        strLabel.Format(lpszFormat, F);
        CRect rcLabel(rcClient.left, y - HA / 2, R.left - 2, y + HA / 2);
        pDC->DrawText(strLabel, rcLabel, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
        if (i == 0)
            continue;
        Line(pDC, R.left, y, R.right, y);
        const int y2 = static_cast<int>(Z + F * dUnit);
        strLabel.Format(lpszNegative, F);
        rcLabel.SetRect(rcClient.left, y2 - HA / 2, R.left - 2, y2 + HA / 2);
        pDC->DrawText(strLabel, rcLabel, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
        Line(pDC, R.left, y2, R.right, y2);
    }
    DrawPriceAxis(pDC, R, sizePrice.cx, HB);

    const int nPoints = m_pModel->m_curve.GetPointCount();
    if (nPoints > 0) {
        // The width is divided by the number of points, so index nPoints - 1 lies one point width
        // short of the right edge.
        const double p = static_cast<double>(R.Width()) / nPoints;
        std::vector<POINT> line(nPoints);
        const auto drawCurve = [&](CStrategyCurve& curve) {
            // The buffer holds nPoints entries, so a leg with more points than the combination is
            // cut there.
            const int nCount = std::min(curve.GetPointCount(), nPoints);
            if (nCount == 0)
                return;
            pen.SetSolidPen(curve.m_crColor, curve.m_nWidth);
            for (int j = 0; j < nCount; ++j) {
                StrategyCurvePoint* pPoint = curve.GetPoint(j);
                const double dValue = pPoint->values[nSeries];
                // A reference into the curve: painting also leaves the pixel position in the point
                // itself.
                POINT& pt = pPoint->positions[nSeries];
                pt.x = static_cast<int>(R.left + pPoint->nIndex * p + 0.5);
                pt.y = T > 0 ? static_cast<int>(Z - R.Height() * dValue / (2 * T)) : Z;
                line[j] = pt;
            }
            ::Polyline(pDC->GetSafeHdc(), line.data(), nCount);
        };
        if (IsShown(-1))
            drawCurve(m_pModel->m_curve);
        if (m_pModel->m_nLegFilter != 1) {
            // Last leg first, so where curves overlap the lower-numbered leg lies on top, and legs
            // cover the combination.
            for (int i = m_pModel->GetLegCount() - 1; i >= 0; --i) {
                if (IsShown(i))
                    drawCurve(m_pModel->GetLeg(i)->m_curve);
            }
        }
    }

    if (m_ptMouse.x > 0 && m_ptMouse.y > 0 && R.PtInRect(m_ptMouse)) {
        pen.SetPen(kCrosshair, 1, PS_DOT);
        Line(pDC, R.left, m_ptMouse.y, R.right, m_ptMouse.y);
        Line(pDC, m_ptMouse.x, R.top, m_ptMouse.x, R.bottom);
    }
    pen.SetSolidPen(kGrid, 1);
    pDC->MoveTo(R.right, R.bottom);
    pDC->LineTo(R.left, R.bottom);
    pDC->LineTo(R.left, R.top);
    pDC->SelectObject(pOldFont);
}

void CStrategyPLChart::DrawPriceAxis(CDC* pDC, const CRect& R, int WB, int HB)
{
    const int nPoints = m_pModel->m_curve.GetPointCount();
    if (nPoints <= 0)
        return;
    const double p = static_cast<double>(R.Width()) / nPoints;
    // Keeps the divisions by the price step away from zero.
    const int nPriceStep = m_pModel->m_nPriceStep > 0 ? m_pModel->m_nPriceStep : 1;
    // Labels stand a digit apart: one label's width alone lets them touch.
    CString strWidest;
    strWidest.Format("%.0f", static_cast<double>(m_pModel->m_nLastPrice));
    const int nWidest = std::max(WB, static_cast<int>(pDC->GetTextExtent(strWidest).cx));
    const int S = LabelStep(p, nPriceStep, nWidest + WB / 5);
    const int nSpacing = static_cast<int>(p * S / nPriceStep + 0.5);
    int nOffset = 0;
    int nPrice = FirstLabel(m_pModel->m_nFirstPrice, p, nPriceStep, &nOffset);
    // Centred on the plot's left edge, so left + WB / 2 is the x of the label's price and of its
    // vertical line.
    CRect rcLabel(R.left - WB / 2, R.bottom + HB / 2, R.left - WB / 2 + WB, R.bottom + 2 * HB);
    rcLabel.OffsetRect(nOffset, 0);
    // Without an offset the first label stands at the left border, which DrawSeries draws.
    if (nOffset != 0)
        Line(pDC, rcLabel.left + WB / 2, R.bottom, rcLabel.left + WB / 2, R.top);
    for (;;) {
        CString strLabel;
        strLabel.Format("%.0f", static_cast<double>(nPrice));
        pDC->DrawText(strLabel, rcLabel, DT_LEFT | DT_SINGLELINE | DT_NOCLIP);
        nPrice += S;
        // Tested after drawing, so the first label appears even when it exceeds the last price.
        if (nPrice > m_pModel->m_nLastPrice)
            break;
        rcLabel.OffsetRect(nSpacing, 0);
        Line(pDC, rcLabel.left + WB / 2, R.bottom, rcLabel.left + WB / 2, R.top);
    }
}

int CStrategyPLChart::LabelStep(double dPointWidth, int nPriceStep, int nLabelWidth)
{
    // The step grows until two labels stand a label's width apart.
    int nStep = 100;
    // The increments grow too, so the steps tried are 100, 200, 400, 700, 1100, 1600 and so on.
    // With a point width of 2, a price step of 50 and a label width of 60, 1100 gives 44 pixels
    // and 1600 gives 64, so 1600 is returned. If none is wide enough, the last one, 127600, is
    // returned.
    for (int i = 0; i <= 5000; i += 100) {
        nStep += i;
        if (static_cast<int>(dPointWidth * nStep / nPriceStep + 0.5) >= nLabelWidth)
            break;
    }
    return nStep;
}

int CStrategyPLChart::FirstLabel(int nFirstPrice, double dPointWidth, int nPriceStep, int* pnOffset)
{
    // Rounds up to the next hundred: 17250 with a point width of 2 and a price step of 50 gives
    // label 17300 at offset 2 * 50 / 50 = 2.
    const int r = nFirstPrice % 100;
    *pnOffset = r != 0 ? static_cast<int>(dPointWidth * (100 - r) / nPriceStep + 0.5) : 0;
    return r != 0 ? nFirstPrice + 100 - r : nFirstPrice;
}

int CStrategyPLChart::GetZeroY() const
{
    return m_rcPlot.IsRectEmpty() ? -1 : m_rcPlot.bottom - m_rcPlot.Height() / 2;
}

double CStrategyPLChart::GetValueRange(int nSeries) const
{
    if (m_pModel == nullptr || nSeries < 0 || nSeries >= STRATEGY_SERIES_COUNT)
        return 0;
    // A range that took no value yet still has its minimum above its maximum.
    const double(&range)[2] = m_pModel->m_ranges[nSeries];
    if (range[0] > range[1])
        return 0;
    // A minimum of -30 and a maximum of 50 give 50, so both fit a scale from -50 to 50.
    return std::max(std::fabs(range[0]), std::fabs(range[1]));
}

double CStrategyPLChart::ValueFromY(int y, int nSeries) const
{
    if (m_rcPlot.IsRectEmpty())
        return 0;
    // Inverts the drawing's scale: 50 pixels above zero, with height 200 and range 50, is 50 * 2 *
    // 50 / 200 = 25.
    return (GetZeroY() - y) * 2 * GetValueRange(nSeries) / m_rcPlot.Height();
}

BOOL CStrategyPLChart::PreTranslateMessage(MSG* pMsg)
{
    // A wParam of zero means no mouse button, Ctrl or Shift is held.
    if (m_bTracking && pMsg->message == WM_MOUSEMOVE && pMsg->hwnd == GetSafeHwnd() && pMsg->wParam == 0) {
        m_ptMouse.x = LOWORD(pMsg->lParam);
        m_ptMouse.y = HIWORD(pMsg->lParam);
        // The point is stored first because CheckInPlot resets it to (-1, -1) when it is outside.
        if (CheckInPlot(m_ptMouse.x, m_ptMouse.y))
            ShowReadout();
    }
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CStrategyPLChart::CheckInPlot(int x, int y)
{
    // Takes client coordinates. Before the first paint the rectangle is empty and contains no
    // point.
    if (m_rcPlot.PtInRect(CPoint(x, y)))
        return TRUE;
    if (m_nTimer != 0) {
        KillTimer(STRATEGY_READOUT_TIMER);
        m_nTimer = 0;
    }
    if (m_tip.GetSafeHwnd() != NULL)
        m_tip.ShowWindow(SW_HIDE);
    m_ptMouse = CPoint(-1, -1);
    Invalidate(FALSE);
    return FALSE;
}

void CStrategyPLChart::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != STRATEGY_READOUT_TIMER) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // Mouse moves stop once the cursor is over another window, so its position is polled to notice
    // that it left.
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    CheckInPlot(pt.x, pt.y);
}

void CStrategyPLChart::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CPoint pt;
    if ((nChar == VK_LEFT || nChar == VK_UP || nChar == VK_RIGHT || nChar == VK_DOWN) && ::GetCursorPos(&pt)) {
        // Moves the real cursor by one pixel; the mouse move this causes updates crosshair and
        // read-out.
        pt.x += nChar == VK_LEFT ? -1 : nChar == VK_RIGHT ? 1 : 0;
        pt.y += nChar == VK_UP ? -1 : nChar == VK_DOWN ? 1 : 0;
        ::SetCursorPos(pt.x, pt.y);
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

CStrategyCurve* CStrategyPLChart::ReferenceCurve() const
{
    // Needs a model. The result is nullptr when the filtered leg does not exist.
    if (m_pModel->m_nLegFilter >= 2) {
        CStrategyLeg* pLeg = m_pModel->GetLeg(m_pModel->m_nLegFilter - 2);
        return pLeg != nullptr ? &pLeg->m_curve : nullptr;
    }
    return &m_pModel->m_curve;
}

void CStrategyPLChart::ShowReadout()
{
    if (m_tip.GetSafeHwnd() == NULL || m_pModel == nullptr)
        return;
    // Only the start of a read-out takes the focus, which brings the arrow keys here; later calls
    // keep the running timer.
    if (m_nTimer == 0) {
        SetFocus();
        m_nTimer = static_cast<int>(SetTimer(STRATEGY_READOUT_TIMER, STRATEGY_READOUT_MS, NULL));
    }
    CStrategyCurve* pReference = ReferenceCurve();
    const int nSeries = std::clamp(m_pModel->m_nSeries, 0, STRATEGY_SERIES_COUNT - 1);
    // The index found on the reference curve is used for the other curves too, so equal indexes
    // must mean equal prices.
    const int nIndex = pReference != nullptr ? pReference->FindNearestPoint(nSeries, m_ptMouse.x, nullptr, nullptr) : -1;
    if (nIndex < 0)
        return;
    Invalidate(FALSE);
    m_tip.m_nSeries = nSeries;
    m_tip.m_nPrice = pReference->GetPoint(nIndex)->nPrice;
    // The value at the cursor's height, not that of a curve.
    m_tip.m_dValue = ValueFromY(m_ptMouse.y, nSeries);
    m_tip.m_lines.RemoveAll();
    // Joins label, value and decimal colour with commas; a curve too short for the index gets an
    // empty value.
    const auto addLine = [&](const CString& strLabel, const CStrategyCurve& curve) {
        CString strValue;
        if (nIndex < curve.GetPointCount())
            strValue.Format("%.4f", curve.GetPoint(nIndex)->values[nSeries]);
        CString strLine;
        strLine.Format("%s,%s,%d", strLabel.GetString(), strValue.GetString(), static_cast<int>(curve.m_crColor));
        m_tip.m_lines.Add(strLine);
    };
    const auto legLabel = [](const CStrategyLeg* pLeg) {
        CString strLabel;
        strLabel.Format("%s-%s", LoadText(pLeg->m_pOrder->GetSide() == 'B' ? kBuyLabel : kSellLabel).GetString(),
            pLeg->m_pOrder->GetName().GetString());
        return strLabel;
    };
    const int nFilter = m_pModel->m_nLegFilter;
    if (nFilter <= 1)
        addLine(LoadText(kCombinationLabel), m_pModel->m_curve);
    if (nFilter == 0) {
        for (int i = 0; i < m_pModel->GetLegCount(); ++i)
            addLine(legLabel(m_pModel->GetLeg(i)), m_pModel->GetLeg(i)->m_curve);
    } else if (nFilter >= 2) {
        // pReference is set here: a missing leg gave index -1 and returned above.
        addLine(legLabel(m_pModel->GetLeg(nFilter - 2)), *pReference);
    }
    m_tip.Invalidate();
    CPoint ptScreen = m_ptMouse;
    ClientToScreen(&ptScreen);
    m_tip.ShowAt(ptScreen);
}
