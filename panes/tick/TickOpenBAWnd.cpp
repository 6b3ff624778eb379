/*
 * Charts up to 100 history records of a symbol's bid and ask figures: two lines above, bars of
 * their difference below. LoadData fills m_rows and merges the live record through UpdateInstant;
 * CalcScale then derives the ranges from the visible rows, and LayoutAreas cuts the client area
 * into the rectangles that painting reads. Layout and scale depend on each other, as the chart
 * width decides which rows are visible and the scale decides how wide the label column is. Symbol
 * changes, data notices and market switches reload the rows before they invalidate, and Paint
 * works only from the stored rows, ranges and rectangles.
 */
#include "panes/tick/TickOpenBAWnd.h"

#include "base/ColorSet.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "pages/views/muView.h"
#include "panes/tick/TickPaneWnd.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <climits>
#include <cmath>

IMPLEMENT_DYNCREATE(CTickOpenBAWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickOpenBAWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SHOWWINDOW()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_COMMAND(IDC_OPENBA_MARKET1, OnMarket1)
    ON_COMMAND(IDC_OPENBA_MARKET2, OnMarket2)
END_MESSAGE_MAP()

namespace {

const int kOpenBidAskType = 13;
const int kDayFrequency = 8;
const int kHistoryCount = 100;
// Marks a missing figure: UpdateInstant drops a live record if either of its two values equals
// this.
const double kNoValue = -2147483648.0;
const int kBackColor = 20;
const int kLabelColor = 21;
const int kBidColor = 28;
const int kAskColor = 29;
const int kDiffColor = 34;
const int kFrameColor = 70;
const int kGridColor = 73;
const int kDateColor = 74;
const int kBidLineColor = 76;
const int kAskLineColor = 77;
const int kNoticeColor = 120;
const BYTE kDotted = 0xAA;
const int kBarWidth = 7;

// Cuts toward zero on both sides, so 2.8 gives 2 and -0.7 gives 0. The value must fit an int.
int TruncInt(double v)
{
    return static_cast<int>(std::trunc(v));
}

// c brought down to the nearest entry of the set; 0 stays 0.
int DownTo(int c, std::initializer_list<int> entries)
{
    int nResult = 0;
    for (int e : entries)
        if (e <= c)
            nResult = e;
    return nResult;
}

} // namespace

// Gives a round upper bound strictly above m by stepping up its leading digit: 350 gives 400, 1234
// gives 2000, and an exact 2000 gives 3000, so the highest point stays below the chart's top.
int CTickOpenBAWnd::RoundScale(int m)
{
    // log10 has no finite result for zero, so m = 0 is taken as a one-digit number.
    const double dLog = m > 0 ? std::log10(static_cast<double>(m)) : 0;
    const int d = static_cast<int>(std::trunc((dLog > 0 ? dLog : 0) + 1));
    const int e = static_cast<int>(std::pow(10.0, d - 1));
    // Computed in 64 bits because the step can pass the int range: 2000000000 becomes 3000000000,
    // which the return then caps at INT_MAX.
    long long nUpper = (static_cast<long long>(m) + e) / e * e;
    // Small bounds are doubled until they reach 10: m = 7 gives 8, then 16, and m = 0 gives 1, 2,
    // 4, 8, 16. The range is thus never too narrow to divide into labels.
    while (nUpper < 10)
        nUpper *= 2;
    return static_cast<int>(std::min<long long>(nUpper, INT_MAX));
}

// Symbol types that offer a second market. It decides both whether the button strip gets room and
// whether market mode 2 counts; for other types a stored mode 2 is ignored when data is fetched.
BOOL CTickOpenBAWnd::HasSubMarket(int nSymbolType)
{
    return nSymbolType == 2 || nSymbolType == 3 || nSymbolType == 4 || nSymbolType == 11;
}

// Gate for the whole pane: without a key or with another type, LoadData fetches nothing,
// GetTickSeries gives -1 and Paint shows the notice text instead of the charts.
BOOL CTickOpenBAWnd::IsShownType() const
{
    CStockKey* pKey = const_cast<CTickOpenBAWnd*>(this)->GetStockKey();
    if (pKey == NULL)
        return FALSE;
    switch (pKey->GetSymbolType()) {
    case 1: case 2: case 3: case 4: case 6: case 9: case 11: case 16: case 20: case 23: case 24:
        return TRUE;
    default:
        return FALSE;
    }
}

// Series number used both to request ticks and to match incoming records, so the two stay in step.
// -1 means there is nothing to request.
int CTickOpenBAWnd::GetTickSeries() const
{
    CStockKey* pKey = const_cast<CTickOpenBAWnd*>(this)->GetStockKey();
    if (pKey == NULL || !IsShownType())
        return -1;
    const int nType = pKey->GetSymbolType();
    return nType == 1 || nType == 3 || nType == 16 || nType == 23 || nType == 24 ? 8 : 2;
}

// Type 2 has a unit text of its own, which goes with the division by 10000 in FormatAmount; change
// both together.
CString CTickOpenBAWnd::GetUnitText() const
{
    CStockKey* pKey = const_cast<CTickOpenBAWnd*>(this)->GetStockKey();
    const int nType = pKey != NULL && IsShownType() ? pKey->GetSymbolType() : 0;
    CString strUnit;
    strUnit.LoadString(nType == 2 ? 39114 : nType == 6 || nType == 9 ? 39112 : 39110);
    return strUnit;
}

CString CTickOpenBAWnd::FormatAmount(double dValue, BOOL bOneDecimal)
{
    CStockKey* pKey = GetStockKey();
    CString strText;
    if (pKey == NULL)
        return strText;
    // Only the text is scaled for type 2; the rows and ranges keep the full value, so 250000 is
    // charted as 250000 and written as 25.
    strText.Format("%.*f", bOneDecimal ? 1 : 0, pKey->GetSymbolType() == 2 ? dValue / 10000 : dValue);
    return strText;
}

OpenBidAskRow CTickOpenBAWnd::MakeRow(int nDate, double dBid, double dAsk) const
{
    OpenBidAskRow row;
    row.date = nDate;
    row.openBid = TruncInt(dBid);
    row.openAsk = TruncInt(dAsk);
    // Truncated from the exact difference, so it may differ by one from openBid - openAsk: 10.2
    // and 3.9 give 10, 3 and a difference of 6, not 7.
    row.diff = TruncInt(dBid - dAsk);
    return row;
}

// Rebuilds the rows from history plus the live record. Returns FALSE, with the old rows left in
// place, when there is no key or the type is not shown; TRUE says the reload ran, not that any row
// was found.
BOOL CTickOpenBAWnd::LoadData()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || !IsShownType())
        return FALSE;
    m_rows.clear();
    // Reset together with the rows, as it says that the last row was appended from the live
    // record.
    m_nInstant = 0;
    const BOOL bSub = m_nMarketMode == 2 && HasSubMarket(pKey->GetSymbolType());
    void* pRecords = NULL;
    int nKind = 0;
    const int nCount =
        pKey->GetNewTAData(kOpenBidAskType, kDayFrequency, bSub ? "1" : "0", -1, kHistoryCount, &pRecords, &nKind, 1);
    const TAData_2* pData = static_cast<const TAData_2*>(pRecords);
    for (int i = 0; i < nCount && pData != NULL; ++i)
        m_rows.push_back(MakeRow(pData[i].lDate, pData[i].dValue[0], pData[i].dValue[1]));
    // The array is the caller's on every path.
    ::operator delete(pRecords);
    // Must follow the history loop, because it compares the live record with the last history row.
    UpdateInstant();
    // New ranges can change the width of the label column, so the areas are cut again. Before the
    // first layout the chart has no slots, CalcScale returns FALSE and this is skipped.
    if (CalcScale() && GetSafeHwnd() != NULL) {
        CRect client;
        GetClientRect(&client);
        LayoutAreas(client);
    }
    return TRUE;
}

// Merges the live record into the last row and returns TRUE only when m_rows changed, so callers
// can skip work on a repeat of the same figures.
BOOL CTickOpenBAWnd::UpdateInstant()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    TAData_2 record = {};
    if (!pKey->GetInstant_OpenBidAsk(&record, m_nMarketMode == 2 && HasSubMarket(pKey->GetSymbolType()))
        || record.dValue[0] == kNoValue || record.dValue[1] == kNoValue)
        return FALSE;
    const OpenBidAskRow row = MakeRow(record.lDate, record.dValue[0], record.dValue[1]);
    // Replace rather than append when the last row is already the live one or history ends on the
    // same date; otherwise that date would be charted twice.
    if (m_nInstant != 0 || (!m_rows.empty() && m_rows.back().date == row.date)) {
        if (m_rows.empty() || m_rows.back() == row)
            return FALSE;
        m_rows.back() = row;
        return TRUE;
    }
    m_rows.push_back(row);
    // From here until the next LoadData further live records overwrite this row, whatever their
    // date.
    m_nInstant = 1;
    return TRUE;
}

int CTickOpenBAWnd::GetSlotCount() const
{
    return m_rcChart.Width() / OPENBA_SLOT;
}

// At most one row fewer than there are slots: 100 rows in 40 slots show 39. The outer max turns
// the -1 of a chart without slots into 0.
int CTickOpenBAWnd::GetVisibleCount() const
{
    return std::max(std::min(GetRowCount(), GetSlotCount() - 1), 0);
}

int CTickOpenBAWnd::IndexToLeft(int i) const
{
    const int nSlots = GetSlotCount();
    if (nSlots == 0)
        return m_rcChart.left + 1;
    // Multiplying before dividing spreads the leftover pixels over the chart: with 203 pixels and
    // 20 slots, offset 7 starts at 7 * 203 / 20 = 71, where a fixed width of 10 would give 70.
    return m_rcChart.left + (i - GetFirstVisible()) * m_rcChart.Width() / nSlots + 1;
}

// Row whose centre is closest to x; on a tie the earlier row stays. With nothing visible it
// returns the last row's index, which is -1 when there are no rows.
int CTickOpenBAWnd::NearestIndex(int x) const
{
    const int nFirst = GetFirstVisible();
    if (GetVisibleCount() == 0)
        return GetRowCount() - 1;
    int nBest = nFirst;
    for (int i = nFirst + 1; i < GetRowCount(); ++i)
        if (std::abs(IndexToCenter(i) - x) < std::abs(IndexToCenter(nBest) - x))
            nBest = i;
    return nBest;
}

// Maps lo to the bottom and hi to the top. With top 100, bottom 200 and a range of 0 to 50, 25
// gives 150 and 0 gives 200, which the clamp moves to 199, the last pixel row inside.
double CTickOpenBAWnd::ValueToY(double v, double lo, double hi, const CRect& rc)
{
    // An empty range would divide by zero; every value then lands on the bottom edge.
    if (hi == lo)
        return rc.bottom;
    const double y = rc.bottom - rc.Height() * (v - lo) / (hi - lo);
    return std::clamp(y, static_cast<double>(rc.top), static_cast<double>(rc.bottom - 1));
}

// Inverse of ValueToY, held within the range even when y lies outside the rectangle. The min and
// max let clamp work if lo and hi come in reverse order.
double CTickOpenBAWnd::YToValue(int y, double lo, double hi, const CRect& rc)
{
    if (rc.Height() <= 0)
        return lo;
    return std::clamp(lo + (hi - lo) * (rc.bottom - y) / rc.Height(), std::min(lo, hi), std::max(lo, hi));
}

BOOL CTickOpenBAWnd::CalcScale()
{
    // Cleared before the early return, since LayoutAreas takes four zeros to mean that there is no
    // scale yet.
    m_nLower = m_nUpper = m_nDiffLower = m_nDiffUpper = 0;
    const int nFirst = GetFirstVisible();
    if (GetVisibleCount() == 0)
        return FALSE;
    int m = INT_MAX;
    int M = INT_MIN;
    int dMin = INT_MAX;
    int dMax = INT_MIN;
    for (int i = nFirst; i < GetRowCount(); ++i) {
        const OpenBidAskRow& row = m_rows[static_cast<size_t>(i)];
        m = std::min({m, row.openBid, row.openAsk});
        M = std::max({M, row.openBid, row.openAsk});
        dMin = std::min(dMin, row.diff);
        dMax = std::max(dMax, row.diff);
    }
    m_nUpper = RoundScale(M);
    m_nLower = m;
    // The difference range is symmetric, so zero sits in the middle: differences from -350 to 120
    // give -400 to 400.
    const int U = RoundScale(std::max(std::abs(dMin), std::abs(dMax)));
    m_nDiffLower = -U;
    m_nDiffUpper = U;
    return TRUE;
}

// Number of parts the upper range is divided into. The spacing grows by whole text heights until
// at most 5 fit: 200 pixels with a text height of 12 give 16, 8, then 5.
int CTickOpenBAWnd::GetValueLabelCount(CDC* pDC)
{
    const int th = GetTextHeight(pDC, 1, TRUE, TRUE);
    if (th <= 0 || m_rcLabels.Height() <= 0)
        return 0;
    int c = 0;
    for (int k = 1;; ++k) {
        c = m_rcLabels.Height() / (th * k);
        if (c <= 5)
            break;
    }
    // No more parts than whole units in the range, so that the step in DrawCharts is at least 1.
    c = std::min(c, m_nUpper - m_nLower);
    return DownTo(c, {1, 2, 4, 5});
}

// Like GetValueLabelCount, but with spacing in multiples of 0.66 text heights and odd results
// only, so that one label falls on zero. 100 pixels with a text height of 12 give 12, then 6,
// which comes down to 5.
int CTickOpenBAWnd::GetDiffLabelCount(CDC* pDC)
{
    const int th = GetTextHeight(pDC, 1, TRUE, TRUE);
    if (th <= 0 || m_rcLower.Height() <= 0)
        return 0;
    int c = 0;
    for (int k = 1;; ++k) {
        c = TruncInt(m_rcLower.Height() / (th * k * 0.66));
        if (c <= 7)
            break;
    }
    c = std::min(c, 2 * m_nDiffUpper);
    return DownTo(c, {1, 3, 5, 7});
}

// Widens the difference range by a third of a label step at each end, which keeps the outer labels
// off the edges. With U = 400 and 5 labels the step is 200 and the range -466 to 466. Both ends
// stay 0 when no label fits.
void CTickOpenBAWnd::GetDiffRange(CDC* pDC, int* pLow, int* pHigh)
{
    *pLow = *pHigh = 0;
    const int c = GetDiffLabelCount(pDC);
    const int U = m_nDiffUpper;
    if (c < 1)
        return;
    const int nStep = 2 * U / (c > 1 ? c - 1 : c);
    if (nStep == 0)
        return;
    *pLow = TruncInt(-U - 0.33 * nStep);
    *pHigh = TruncInt(U + 0.33 * nStep);
}

// Takes rc by value and cuts strips off it in turn: buttons, legend, dates, labels. What is left
// is the chart, so the order of the cuts fixes the picture.
void CTickOpenBAWnd::LayoutAreas(CRect rc)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    // In a small window a strip can come out inverted; it is turned into an all-zero rectangle so
    // that later widths and heights are 0, not negative.
    auto emptied = [](CRect r) { return r.IsRectEmpty() ? CRect() : r; };
    m_rcButtons.SetRectEmpty();
    if (pKey != NULL && HasSubMarket(pKey->GetSymbolType())) {
        m_rcButtons = CRect(rc.left, rc.top + 2, rc.right, rc.top + 18);
        rc.top += 20;
    }
    CClientDC dc(this);
    const int hLarge = pData != NULL
        ? std::max(GetSampleHeight(&dc, pData->GetLargerFont(0), "國"), GetSampleHeight(&dc, pData->GetLargerFont(1), "0"))
        : 0;
    m_rcLegend = CRect(rc.left, rc.top, rc.right, rc.top + hLarge + 4);
    m_rcLegend.DeflateRect(2, 2);
    m_rcLegend = emptied(m_rcLegend);
    rc.top += hLarge + 4;
    const int hSmall = pData != NULL
        ? std::max(GetSampleHeight(&dc, pData->GetSmallerFont(0), "國"), GetSampleHeight(&dc, pData->GetSmallerFont(1), "0"))
        : 0;
    m_rcDate = CRect(rc.left, rc.bottom - hSmall - 4, rc.right, rc.bottom);
    m_rcDate.DeflateRect(2, 2);
    m_rcDate = emptied(m_rcDate);
    rc.bottom -= hSmall + 4;
    int w = 0;
    // Without a scale a sample text sets the column width; otherwise the widest of the four range
    // ends does, measured with one decimal although the chart labels are drawn without.
    if (m_nLower == 0 && m_nUpper == 0 && m_nDiffLower == 0 && m_nDiffUpper == 0) {
        w = GetTextWidth(&dc, 1, "10000.0", TRUE);
    } else {
        for (int v : {m_nLower, m_nUpper, m_nDiffLower, m_nDiffUpper})
            w = std::max(w, GetTextWidth(&dc, 1, FormatAmount(v, TRUE), TRUE));
    }
    m_rcLabels = CRect(rc.right - w - 4, rc.top, rc.right, rc.bottom);
    m_rcLabels.DeflateRect(2, 0);
    m_rcLabels = emptied(m_rcLabels);
    rc.right -= w + 4;
    rc.left += 2;
    m_rcChart = emptied(rc);
    const int yMid = m_rcChart.top + m_rcChart.Height() / 2;
    m_rcUpper = emptied(CRect(m_rcChart.left, m_rcChart.top, m_rcChart.right, yMid));
    m_rcLower = emptied(CRect(m_rcChart.left, yMid, m_rcChart.right, m_rcChart.bottom));
}

void CTickOpenBAWnd::RequestTicks()
{
    CStockKey* pKey = GetStockKey();
    const int nSeries = GetTickSeries();
    if (pKey != NULL && nSeries != -1)
        pKey->UpdateTick(nSeries, 0, 0);
}

// The record must belong to the current key. Kind 3 needs no more than that; other kinds must also
// name the series that RequestTicks asks for.
BOOL CTickOpenBAWnd::IsNotifyForMe(int nKind, const char* pData)
{
    if (!IsRecordOfKey(pData))
        return FALSE;
    return nKind == 3 || RecordNamesList(nKind, pData, GetTickSeries());
}

void CTickOpenBAWnd::Repaint()
{
    InvalidateOrDefer();
}

void CTickOpenBAWnd::OnSymbolChange()
{
    LoadData();
    RequestTicks();
    Repaint();
}

void CTickOpenBAWnd::OnWindowStatus(BOOL bShown)
{
    if (bShown)
        OnSymbolChange();
}

void CTickOpenBAWnd::OnRefresh()
{
    LoadData();
    if (CStockKey* pKey = GetStockKey()) {
        pKey->ClearBuffer(15);
        RequestTicks();
        pKey->UpdateData(15);
    }
    Repaint();
}

void CTickOpenBAWnd::OnChangeFontSize()
{
    Invalidate(FALSE);
}

// Each branch reloads before it moves the tool, because the tool goes to the last row of m_rows.
// The move is left out while redrawing is deferred. Kinds 9 and 10 reload without looking at the
// record.
void CTickOpenBAWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    const char* pRecord = static_cast<const char*>(pData);
    switch (nKind) {
    case 1:
    case 2:
        if (bRedraw) {
            LoadData();
            RequestTicks();
        }
        break;
    case 3:
        if (IsNotifyForMe(nKind, pRecord)) {
            LoadData();
            RequestTicks();
            if (!IsRedrawDeferred())
                MoveToolToLastRow(FALSE);
            Repaint();
        }
        break;
    case 4:
    case 5:
    case 6:
        if (IsNotifyForMe(nKind, pRecord)) {
            LoadData();
            Repaint();
            if (UpdateInstant()) {
                CalcScale();
                if (!IsRedrawDeferred())
                    MoveToolToLastRow(TRUE);
                Repaint();
            }
        }
        break;
    case 9:
    case 10:
        LoadData();
        if (!IsRedrawDeferred())
            MoveToolToLastRow(TRUE);
        Repaint();
        break;
    default:
        break;
    }
}

int CTickOpenBAWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Returning -1 makes window creation fail, so the pane does not come up without its date and
    // value windows.
    if (!m_wndDate.Create(this, IDC_OPENBA_DATE) || !m_wndValue.Create(this, IDC_OPENBA_VALUE))
        return -1;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 0;
    if (!m_buttons.Exists()) {
        // The market choice is kept in the mode data, where SwitchMarket stores it, and must be
        // read before ShowButtons passes it on.
        if (CTickModeData* pData = GetModeData())
            m_nMarketMode = pData->GetOpenBAMarket();
        if (!m_buttons.Create(this, IDC_OPENBA_MARKET1))
            return -1;
        m_buttons.InitBitmaps(GetColorSet());
    }
    ShowButtons(HasSubMarket(pKey->GetSymbolType()));
    return 0;
}

void CTickOpenBAWnd::ShowButtons(BOOL bShow)
{
    m_buttons.Show(bShow, m_nMarketMode);
}

// Runs on each paint of a shown symbol, so the buttons follow the latest layout and colour set.
// They are hidden when the type has no second market or the strip is empty.
void CTickOpenBAWnd::LayoutButtons()
{
    CStockKey* pKey = GetStockKey();
    if (!m_buttons.Exists() || m_rcButtons.IsRectEmpty() || pKey == NULL || !HasSubMarket(pKey->GetSymbolType())) {
        ShowButtons(FALSE);
        return;
    }
    m_buttons.InitBitmaps(GetColorSet());
    m_buttons.Place(m_rcButtons.left + 2, m_rcButtons.top, m_rcButtons.Height());
    ShowButtons(TRUE);
}

void CTickOpenBAWnd::SwitchMarket(int nMode)
{
    // Focus goes back to the owner pane first, even when the click turns out to change nothing.
    if (m_pOwnerPane != NULL && m_pOwnerPane->GetSafeHwnd() != NULL)
        m_pOwnerPane->SetFocus();
    if (!m_buttons.Press(&m_nMarketMode, nMode))
        return;
    // LoadData reads m_nMarketMode, whose address Press has just received, so the reload comes
    // after the press.
    if (CTickModeData* pData = GetModeData())
        pData->SetOpenBAMarket(nMode);
    if (LoadData())
        MoveToolToLastRow(TRUE);
    Repaint();
}

void CTickOpenBAWnd::OnMarket1()
{
    SwitchMarket(1);
}

void CTickOpenBAWnd::OnMarket2()
{
    SwitchMarket(2);
}

void CTickOpenBAWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    // A minimized or zero-sized window keeps its last layout.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    const CRect client(0, 0, cx, cy);
    LayoutAreas(client);
    // The label width follows the scales, the visible rows the layout.
    if (CalcScale())
        LayoutAreas(client);
    Invalidate(FALSE);
}

void CTickOpenBAWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    if (CTickPaneWnd* pPane = GetOwnerTickPane())
        pPane->OnToolChildShow(this, bShow);
    // The date and value windows are separate from this one and have to be hidden along with it.
    if (!bShow) {
        m_wndDate.Hide(NULL);
        m_wndValue.Hide(NULL);
    }
    CTickChildWnd::OnShowWindow(bShow, nStatus);
}

// Keys stop here: the base handler is not called, so default handling does not run.
void CTickOpenBAWnd::OnKeyDown(UINT, UINT, UINT) {}

void CTickOpenBAWnd::DrawNoticeText(CDC* pDC, const CRect& rcClient)
{
    ShowButtons(FALSE);
    pDC->FillSolidRect(&rcClient, GetSetColor(kBackColor));
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    CString strLead;
    CString strText;
    strLead.LoadString(39122);
    strText.LoadString(39063);
    DrawColoredText(pDC, strLead + strText, rcClient.left, rcClient.top, &rcClient, pData->GetLargerFont(0),
        GetSetColor(kNoticeColor), GetSetColor(kBackColor), 0);
}

void CTickOpenBAWnd::DrawContent(CDC* pDC)
{
    Paint(pDC);
}

void CTickOpenBAWnd::Print(CDC* pDC, int)
{
    if (pDC != NULL)
        Paint(pDC);
}

// Shared by the screen and Print. The tool is drawn last so that it lies over the charts.
void CTickOpenBAWnd::Paint(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    if (GetStockKey() == NULL || !IsShownType()) {
        DrawNoticeText(pDC, client);
        return;
    }
    if (GetColorSet() != NULL)
        pDC->FillSolidRect(&client, GetSetColor(kBackColor));
    LayoutButtons();
    DrawLegend(pDC);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    DrawCharts(pDC);
    pDC->SetBkMode(nOldMode);
    // Tool 13 stays off a preview of the page.
    CMainFrame* pMain = GetMainFrameOf(this);
    CmuView* pView = pMain != NULL ? pMain->GetActivePageView() : NULL;
    CToolMgr* pTools = GetToolMgr();
    if (pView == NULL || !pView->IsPrintPreview() || pTools == NULL || pTools->GetCurrentToolID() != 13)
        DrawCurrentTool(pDC);
}

void CTickOpenBAWnd::DrawLegend(CDC* pDC)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || m_rcLegend.IsRectEmpty())
        return;
    CFont* pOld = pDC->SelectObject(pData->GetFont(0));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // Measured after the font is selected, as the text extent depends on it. The fourth item has
    // no marker but keeps the same gap.
    const int nMarker = 3 * pDC->GetTextExtent("-").cx;
    struct Item {
        const char* pszMarker;
        CString strLabel;
        int nColor;
    };
    CString str[4];
    for (int i = 0; i < 4; ++i)
        str[i].LoadString(40441 + static_cast<UINT>(i));
    const Item items[4] = {{"-", str[0], kBidColor}, {"-", str[1], kAskColor}, {"-", str[2], kDiffColor},
        {"", str[3] + " : " + GetUnitText(), kLabelColor}};
    int x = m_rcLegend.left;
    for (const Item& item : items) {
        pDC->SetTextColor(GetSetColor(item.nColor));
        CRect rcMarker(x, m_rcLegend.top, x + nMarker, m_rcLegend.bottom);
        pDC->DrawText(item.pszMarker, &rcMarker, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        x = rcMarker.right;
        const int w = pDC->GetTextExtent(item.strLabel).cx;
        CRect rcLabel(x, m_rcLegend.top, x + w, m_rcLegend.bottom);
        pDC->DrawText(item.strLabel, &rcLabel, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        x = rcLabel.right;
    }
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOld);
}

void CTickOpenBAWnd::DrawCharts(CDC* pDC)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || m_rcChart.IsRectEmpty())
        return;
    CFont* pSmall = pData->GetSmallerFont(1);
    const int th = GetTextHeight(pDC, 1, TRUE, TRUE);
    const COLORREF crBack = GetSetColor(kBackColor);
    // Writes a label right-aligned in the column and centred vertically on its grid line.
    auto label = [&](const CString& strText, int y, const CRect& rcColumn) {
        CRect rc(rcColumn.left, y - th / 2, rcColumn.right, y - th / 2 + th);
        CFont* pOld = pDC->SelectObject(pSmall);
        pDC->SetTextColor(GetSetColor(kLabelColor));
        pDC->DrawText(strText, &rc, DT_RIGHT | DT_SINGLELINE);
        pDC->SelectObject(pOld);
    };
    // Value labels of the upper chart.
    const int cValues = GetValueLabelCount(pDC);
    const int nValueStep = cValues >= 1 ? (m_nUpper - m_nLower) / cValues : 0;
    // Starts at 1 and stops before cValues, so the two ends stay unlabelled: a range of 100 to 600
    // in 5 parts is labelled 200, 300, 400 and 500.
    for (int i = 1; i < cValues && nValueStep != 0; ++i) {
        const int v = m_nLower + i * nValueStep;
        const int y = TruncInt(ValueToY(v, m_nLower, m_nUpper, m_rcUpper));
        DrawPatternLine(pDC, m_rcUpper.left, y, m_rcUpper.right, y, kDotted, GetSetColor(kGridColor), crBack);
        label(FormatAmount(v, FALSE), y, m_rcLabels);
    }
    // Difference labels of the lower chart.
    int nLow = 0;
    int nHigh = 0;
    GetDiffRange(pDC, &nLow, &nHigh);
    const int cDiff = GetDiffLabelCount(pDC);
    const int nDiffStep = cDiff >= 1 ? 2 * m_nDiffUpper / (cDiff > 1 ? cDiff - 1 : cDiff) : 0;
    // Counts symmetrically about zero: 5 labels run from -2 to 2, which with a step of 200 gives
    // -400 to 400; a single label is zero itself.
    for (int i = -(cDiff / 2); i <= cDiff - cDiff / 2 - 1 && nDiffStep != 0; ++i) {
        const int v = i * nDiffStep;
        const int y = TruncInt(ValueToY(v, nLow, nHigh, m_rcLower));
        DrawPatternLine(pDC, m_rcLower.left, y, m_rcLower.right, y, kDotted, GetSetColor(kGridColor), crBack);
        label(FormatAmount(v, FALSE), y, CRect(m_rcLabels.left, m_rcLower.top, m_rcLabels.right, m_rcLower.bottom));
    }
    // Months along the date axis: the first visible month is taken as seen.
    m_monthLabels.clear();
    const int nFirst = GetFirstVisible();
    int nLastRight = INT_MIN;
    for (int i = nFirst + 1; i < GetRowCount(); ++i) {
        // Drops the two day digits: 20240315 becomes 202403, written as 2024/03.
        const int nMonth = m_rows[static_cast<size_t>(i)].date / 100;
        if (nMonth == m_rows[static_cast<size_t>(i - 1)].date / 100)
            continue;
        const int x = IndexToCenter(i);
        DrawPatternLine(pDC, x, m_rcChart.top, x, m_rcChart.bottom, kDotted, GetSetColor(kGridColor), crBack);
        CString strLabel;
        strLabel.Format("%4d/%02d", nMonth / 100, nMonth % 100);
        const int w = GetTextWidth(pDC, 1, strLabel, TRUE);
        const int nLeft = std::max(x - w / 2, 0);
        // The grid line above is drawn for every month change, but a label that would touch the
        // previous one is left out, and m_monthLabels gets only the months written.
        if (nLeft <= nLastRight)
            continue;
        CRect rcText(nLeft, m_rcDate.top, nLeft + w, m_rcDate.bottom);
        DrawColoredText(pDC, strLabel, nLeft, m_rcDate.top, &rcText, pSmall, GetSetColor(kDateColor), crBack, 0);
        nLastRight = nLeft + w;
        m_monthLabels.push_back(nMonth);
    }
    // The two lines from the chart's low left corner.
    for (int s = 0; s < 2 && GetVisibleCount() > 0; ++s) {
        CPen pen(PS_SOLID, pData->GetLineWidth(), GetSetColor(s == 0 ? kBidLineColor : kAskLineColor));
        CPen* pOld = pDC->SelectObject(&pen);
        pDC->MoveTo(m_rcUpper.left + 1, TruncInt(ValueToY(m_nLower, m_nLower, m_nUpper, m_rcUpper)));
        for (int i = nFirst; i < GetRowCount(); ++i) {
            const OpenBidAskRow& row = m_rows[static_cast<size_t>(i)];
            pDC->LineTo(IndexToCenter(i), TruncInt(ValueToY(s == 0 ? row.openBid : row.openAsk, m_nLower, m_nUpper,
                                              m_rcUpper)));
        }
        // The pen must be out of the device context before it is destroyed at the end of this
        // pass.
        pDC->SelectObject(pOld);
    }
    // The difference bars about zero.
    const int yZero = TruncInt(ValueToY(0, nLow, nHigh, m_rcLower));
    for (int i = nFirst; i < GetRowCount(); ++i) {
        const int d = m_rows[static_cast<size_t>(i)].diff;
        if (d == 0)
            continue;
        const int y = TruncInt(ValueToY(d, nLow, nHigh, m_rcLower));
        const int x = IndexToLeft(i);
        // A bar for a negative difference hangs below zero, so top and bottom are sorted to keep
        // the rectangle upright.
        CRect rcBar(x, std::min(y, yZero), x + kBarWidth, std::max(y, yZero));
        pDC->FillSolidRect(&rcBar, GetSetColor(d > 0 ? kBidLineColor : kAskLineColor));
    }
    // Frame and middle line come last, so that lines and bars do not cover them.
    CBrush frame(GetSetColor(kFrameColor));
    pDC->FrameRect(&m_rcChart, frame);
    const int yMid = m_rcChart.top + m_rcChart.Height() / 2;
    pDC->FillSolidRect(m_rcChart.left, yMid, m_rcChart.Width(), 1, GetSetColor(kFrameColor));
}
