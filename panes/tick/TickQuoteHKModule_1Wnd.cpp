/*
 * Shows a scrollable table of quote values for one symbol, with a caption on the left and a value
 * on the right of each row. Symbol changes and matching notifications run Rebuild, which formats
 * all rows into m_rows and invalidates; painting then takes the row values from that cache.
 * IsStockKeyExisted refreshes the m_pKey the other methods work with, so it has to succeed before
 * they use it. Window size sets the number of visible rows, which in turn decides whether the
 * scroll bar exists, how wide the table is and which slice is drawn.
 */
#include "panes/tick/TickQuoteHKModule_1Wnd.h"

#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickNotifyRecord.h"
#include "panes/tick/TickPaneWnd.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteCellColors.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CTickQuoteHKModule_1Wnd, CTickNoToolChildWnd)

BEGIN_MESSAGE_MAP(CTickQuoteHKModule_1Wnd, CTickNoToolChildWnd)
    ON_WM_VSCROLL()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace {

// Quote fields by row; the negative ones are worked out here.
const int kRowFields[HK_FIELD_ROWS] = {48, 78, 79, 7, 8, 9, 6, 52, 158, -2, 77, -3, -4, 132, 188, 189, 130, -5, 191,
    186, 81, -6};
// Captions are consecutive string resources: row i uses this ID plus i. The order of kRowFields
// and of the string table must therefore stay in step, or values appear beside the wrong captions.
constexpr UINT IDS_FIRST_CAPTION = 42101;
constexpr UINT IDS_HUNDRED_MILLION = 39111;
constexpr UINT IDS_TEN_THOUSAND = 39113;
constexpr UINT IDS_TRADE_UNIT = 42151;
constexpr int kDailyCloses = 16;
constexpr int kTextLimit = 259;
constexpr int kBarWidth = 16;
constexpr int kLastRow = HK_FIELD_ROWS - 1;
constexpr int kBackColor = 20;
constexpr int kCaptionColor = 21;
constexpr int kRiseColor = 28;
constexpr int kFallColor = 29;
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;

CString LoadText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

// Missing, empty or "--": no number.
BOOL ReadNumber(const CString& strText, float* pValue)
{
    // On FALSE the caller's value is left untouched. Other text goes through atof, so text that is
    // no number reads as 0 and still returns TRUE.
    if (strText.IsEmpty() || strText == "--")
        return FALSE;
    *pValue = static_cast<float>(std::atof(strText));
    return TRUE;
}

} // namespace

CTickQuoteHKModule_1Wnd::CTickQuoteHKModule_1Wnd() = default;

// The bar's window is destroyed here, before its C++ object is freed with the members. The
// IsWindow test covers a bar whose window is already gone, for instance destroyed along with its
// parent.
CTickQuoteHKModule_1Wnd::~CTickQuoteHKModule_1Wnd()
{
    if (m_pScrollBar != NULL && ::IsWindow(m_pScrollBar->GetSafeHwnd()))
        m_pScrollBar->DestroyWindow();
}

// Calls CTickChildWnd directly, passing over the immediate base class.
BOOL CTickQuoteHKModule_1Wnd::PreCreateWindow(CREATESTRUCT& cs)
{
    return CTickChildWnd::PreCreateWindow(cs);
}

// A row outside the table gives 0 instead of reading past the array.
int CTickQuoteHKModule_1Wnd::GetRowField(int nRow)
{
    return nRow >= 0 && nRow < HK_FIELD_ROWS ? kRowFields[nRow] : 0;
}

BOOL CTickQuoteHKModule_1Wnd::IsPaneReady()
{
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    return pPane != NULL && pPane->IsReady();
}

// Stores the current key in m_pKey as a side effect. Call it at the start of each piece of work,
// because the stored pointer is as old as the last call.
BOOL CTickQuoteHKModule_1Wnd::IsStockKeyExisted()
{
    m_pKey = GetStockKey();
    return m_pKey != NULL;
}

// Computes every row, visible or not, so scrolling needs no new data. Without a key the old rows
// stay in the map, but DrawTable then stops before drawing them.
BOOL CTickQuoteHKModule_1Wnd::BuildRows()
{
    if (!IsStockKeyExisted())
        return FALSE;
    m_rows.clear();
    for (int i = 0; i < HK_FIELD_ROWS; ++i) {
        CRowRecord& row = m_rows[i];
        row.strText = ComputeRow(kRowFields[i], &row.nCode).Left(kTextLimit);
    }
    return TRUE;
}

// A row not in the map reads as "--" with code 0, the code that also suppresses the change
// triangle.
int CTickQuoteHKModule_1Wnd::GetRowText(int nRow, CString* pText)
{
    auto it = m_rows.find(nRow);
    if (pText != NULL)
        *pText = it != m_rows.end() ? it->second.strText : CString("--");
    return it != m_rows.end() ? it->second.nCode : 0;
}

// Expects m_pKey to be set by BuildRows. The code returned beside the text later selects colour
// and triangle; rows worked out here, such as the averages, leave it at 0.
CString CTickQuoteHKModule_1Wnd::ComputeRow(int nField, int* pCode)
{
    CString strText;
    *pCode = 0;
    CString strID;
    m_pKey->GetID(strID, 0);
    const auto serverInfo = [this](int nID) {
        CString strInfo;
        m_pKey->GetExtAttrField(nID, "V1", strInfo);
        return strInfo;
    };
    switch (nField) {
    case 78:
        *pCode = m_pKey->GetFieldString(nField, strText, 1);
        return strText;
    case 52: {
        // The raw number is kept as the code before the text is reformatted, so colouring does not
        // depend on the formatted text.
        const int nRaw = m_pKey->GetFieldString(nField, strText);
        *pCode = nRaw;
        FormatQuoteFieldValue(strID, m_pKey->GetSymbolType(), m_pKey->GetSubType(), &strText,
            static_cast<double>(nRaw), nField, m_pKey->GetField(MU_FIELD_UNIT), m_pKey->GetField(MU_FIELD_MULTIPLIER),
            NULL, FALSE);
        return strText;
    }
    case 158: {
        double dValue = 0;
        if (!m_pKey->GetStockValue(dValue))
            return "--";
        FormatWithUnit(dValue, strText, FALSE);
        return strText;
    }
    case 81:
        m_pKey->GetCurrency(strText);
        return strText;
    case 132:
        return FormatTurnover();
    case 186:
        *pCode = m_pKey->GetFieldString(nField, strText);
        return strText + LoadText(IDS_TRADE_UNIT);
    case 188:
    case 189:
        strText = serverInfo(nField);
        return strText.IsEmpty() ? CString("--") : strText;
    case 191: {
        const CString strFirst = serverInfo(191);
        const CString strSecond = serverInfo(190);
        // The row joins two attributes, 191 first and then 190; if either is empty the whole row
        // is "--" rather than half a value.
        if (strFirst.IsEmpty() || strSecond.IsEmpty())
            return "--";
        strText.Format("%s%s%s", strFirst.GetString(), " ", strSecond.GetString());
        return strText;
    }
    case -2: {
        const int nTicks = m_pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
        // Just a negative index means no value; zero is shown as "0".
        if (nTicks < 0)
            return "--";
        strText.Format("%d", nTicks);
        return strText;
    }
    case -3:
        return FormatDailyAverage(10);
    case -4:
        return FormatDailyAverage(20);
    case -5:
        return FormatPriceEarnings();
    case -6:
        strText.Format("%s/%s", FormatTickSize(MU_FIELD_BID).GetString(), FormatTickSize(MU_FIELD_ASK).GetString());
        return strText;
    default:
        *pCode = m_pKey->GetFieldString(nField, strText);
        return strText;
    }
}

// Chooses the unit by size. A field text of "2.35" stays as it is with the larger unit, while
// "0.5" becomes 0.5 * 10000 = "5000.0" with the smaller one.
CString CTickQuoteHKModule_1Wnd::FormatTurnover()
{
    CString strText;
    if (!IsStockKeyExisted() || m_pKey->GetFieldString(132, strText) == MU_NOVALUE)
        return "--";
    const double v = std::atof(strText);
    CString strOut;
    if (v >= 1)
        strOut.Format("%s%s", strText.GetString(), LoadText(IDS_HUNDRED_MILLION).GetString());
    else
        strOut.Format("%.1f%s", v * 10000, LoadText(IDS_TEN_THOUSAND).GetString());
    return strOut;
}

// Averages exactly nDays prices or gives "--"; it never divides by fewer days. When the quote's
// date differs from that of the daily data, the last price stands in for one close. For 10 days, a
// price of 50 and nine closes adding up to 441 give 491 / 10 = "49.100".
CString CTickQuoteHKModule_1Wnd::FormatDailyAverage(int nDays)
{
    if (nDays <= 0 || !IsStockKeyExisted())
        return "--";
    m_pKey->UpdateDBData(kDailyCloses, "");
    CString strPrice;
    float fPrice = 0;
    const BOOL bPrice = m_pKey->GetFieldString(MU_FIELD_LAST, strPrice) != MU_NOVALUE && ReadNumber(strPrice, &fPrice);
    const int nDailyDate = m_pKey->GetDBDataDate(kDailyCloses, "");
    const int nQuoteDate = m_pKey->GetTradingDate();
    // Both dates must be known. Otherwise the last price is left out, since it could count the
    // same day twice.
    const BOOL bNewDay = nDailyDate > 0 && nQuoteDate > 0 && nQuoteDate != nDailyDate;
    float fSum = 0;
    int nCloses = nDays;
    if (bNewDay && bPrice && fPrice != 0) {
        fSum = fPrice;
        nCloses = nDays - 1;
    }
    for (int i = 0; i < nCloses; ++i) {
        const CStringArray* pItem = m_pKey->GetDBItemStringArrayAt(kDailyCloses, i, "");
        // One missing close voids the average, because the divisor stays nDays.
        if (pItem == NULL || pItem->GetSize() < 1)
            return "--";
        fSum += static_cast<float>(std::atof(pItem->GetAt(0)));
    }
    CString strText;
    strText.Format("%.3f", fSum / static_cast<float>(nDays));
    return strText;
}

// Divides price by earnings: 50 and 4 give "12.500". Missing or zero earnings give "--", which
// also keeps the division from meeting zero.
CString CTickQuoteHKModule_1Wnd::FormatPriceEarnings()
{
    if (!IsStockKeyExisted())
        return "--";
    CString strPrice;
    float fPrice = 0;
    if (m_pKey->GetFieldString(MU_FIELD_LAST, strPrice) == MU_NOVALUE || !ReadNumber(strPrice, &fPrice)
        || fPrice == 0) {
        // Without a usable last price the reference price takes its place; strPrice and fPrice are
        // overwritten.
        if (m_pKey->GetFieldString(MU_FIELD_REF, strPrice) == MU_NOVALUE || !ReadNumber(strPrice, &fPrice))
            return "--";
    }
    CString strEarnings;
    float fEarnings = 0;
    if (m_pKey->GetFieldString(MU_FIELD_EARNINGS, strEarnings) == MU_NOVALUE || !ReadNumber(strEarnings, &fEarnings)
        || fEarnings == 0)
        return "--";
    CString strText;
    strText.Format("%.3f", fPrice / fEarnings);
    return strText;
}

// Scales the spread found for the price by the symbol's decimals: a spread of 5 with 3 decimals is
// 5 / 1000 = "0.005". The price goes to FindSpread unscaled, as an integer.
CString CTickQuoteHKModule_1Wnd::FormatTickSize(int nField)
{
    if (!IsStockKeyExisted())
        return "--";
    const int nPrice = m_pKey->GetField(nField);
    if (nPrice == 0 || nPrice == MU_NOVALUE)
        return "--";
    const int nDecimals = m_pKey->GetDecimalPt();
    const double dScale = nDecimals > 0 ? std::pow(10.0, nDecimals) : 1.0;
    CString strText;
    strText.Format("%.3f", m_pKey->FindSpread(nPrice) / dScale);
    return strText;
}

// UpdateVisibleRows and DrawTable both take the height from here, so the row count and the drawn
// rows agree.
int CTickQuoteHKModule_1Wnd::GetRowHeight(CDC* pDC)
{
    return std::max(GetTextHeight(pDC, 0, FALSE, TRUE), GetTextHeight(pDC, 1, FALSE, TRUE));
}

// Counts whole rows below the 3 pixel top margin: a height of 203 with rows of 20 gives 10. If
// font or height is not available yet, the previous count stays.
void CTickQuoteHKModule_1Wnd::UpdateVisibleRows()
{
    CTickModeData* pData = GetModeData();
    CClientDC dc(this);
    const int h = GetRowHeight(&dc);
    if (h == 0 || pData == NULL || pData->GetFont(1) == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    const int nRows = (rc.Height() - 3) / h;
    m_nVisibleRows = nRows > kLastRow ? HK_FIELD_ROWS : nRows;
}

// Relies on m_nVisibleRows, so UpdateVisibleRows has to run first. A borderless full screen gets
// no bar even if rows are hidden.
BOOL CTickQuoteHKModule_1Wnd::NeedsScrollBar()
{
    return GetModeData() != NULL && !IsBorderlessFullScreenOf(this) && m_nVisibleRows <= kLastRow;
}

// Creates the bar the first time it is needed and afterwards just hides or shows it. Without a bar
// the top row returns to 0, since the user could not scroll back.
void CTickQuoteHKModule_1Wnd::UpdateScrollBar()
{
    if (!NeedsScrollBar()) {
        if (m_pScrollBar != NULL && ::IsWindow(m_pScrollBar->GetSafeHwnd()))
            m_pScrollBar->ShowWindow(SW_HIDE);
        m_nTopRow = 0;
        return;
    }
    if (m_pScrollBar == NULL) {
        // Held locally until Create succeeds; after a failure m_pScrollBar stays empty and the
        // next call tries again.
        auto pBar = std::make_unique<CFlatScrollbar>();
        CColorSet* pColors = GetColorSet();
        if (!pBar->Create(NULL, NULL, 0x50000301, CRect(), this, HK_FIELD_SCROLL_ID, 0,
                pColors != NULL ? pColors->GetStyle() : 0))
            return;
        m_pScrollBar = std::move(pBar);
    }
    CRect rc;
    GetClientRect(&rc);
    m_pScrollBar->MoveWindow(rc.right - kBarWidth, rc.top + 1, kBarWidth, std::max(rc.Height() - 2, 0), TRUE);
    m_pScrollBar->ShowWindow(SW_SHOWNA);
    // The range is given in rows, 0 to kLastRow. With the page set to the visible rows, a standard
    // scroll bar stops at kLastRow - page + 1, the position where the last row sits at the bottom.
    SCROLLINFO si = {sizeof(si), SIF_DISABLENOSCROLL | SIF_RANGE | SIF_POS, 0, kLastRow, 0, m_nTopRow, 0};
    if (m_nVisibleRows > 0) {
        si.fMask |= SIF_PAGE;
        si.nPage = static_cast<UINT>(m_nVisibleRows);
    }
    m_pScrollBar->SetScrollInfo(&si, TRUE);
}

// The min and max calls keep the rectangle from turning inside out when the client is smaller than
// its margins.
CRect CTickQuoteHKModule_1Wnd::GetTableRect()
{
    CRect rc;
    GetClientRect(&rc);
    const BOOL bBar = m_pScrollBar != NULL && NeedsScrollBar();
    CRect rcTable;
    rcTable.left = std::min(rc.left + 3, rc.right);
    rcTable.top = std::min(rc.top + 3, rc.bottom);
    // 19 is kBarWidth plus the usual margin of 3. A client 200 wide gives a right edge of 181 with
    // the bar and 197 without.
    rcTable.right = std::max(rc.right - (bBar ? 19 : 3), rcTable.left);
    rcTable.bottom = std::max(rc.bottom - 6, rcTable.top);
    return rcTable;
}

// Works out a new top row, then limits it. Requests not listed, such as SB_THUMBTRACK, keep the
// present row, so dragging takes effect at SB_THUMBPOSITION.
void CTickQuoteHKModule_1Wnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int t = m_nTopRow;
    const int v = m_nVisibleRows;
    int nTop = t;
    switch (nSBCode) {
    case SB_LINEUP: nTop = t - 1; break;
    // The limit 20 fits a table of 22 rows, the number kRowFields lists. With 10 rows visible, top
    // row 10 moves to 11, 11 to 12, and 12 stays at 22 - 10 = 12; a new row means changing this
    // number too.
    case SB_LINEDOWN: nTop = t + v <= 20 ? t + 1 : HK_FIELD_ROWS - v; break;
    case SB_PAGEUP: nTop = std::max(t - v, 0); break;
    // t + 2 * v - 1 is the last row of the next page. With 10 visible, top row 0 goes to 10, and
    // from 10 the value 29 is too far, so the top becomes 12.
    case SB_PAGEDOWN: nTop = t + 2 * v - 1 <= 20 ? t + v : HK_FIELD_ROWS - v; break;
    case SB_THUMBPOSITION: nTop = static_cast<int>(nPos); break;
    default: break;
    }
    // Line up from row 0 gives -1 and ends here; the bar already stands at 0 and needs no new
    // position. A row past the table is ignored.
    if (nTop < 0) {
        m_nTopRow = 0;
    } else if (nTop < HK_FIELD_ROWS) {
        m_nTopRow = nTop;
        if (m_pScrollBar != NULL)
            m_pScrollBar->SetScrollPos(nTop, TRUE);
    }
    Invalidate(FALSE);
}

void CTickQuoteHKModule_1Wnd::OnSize(UINT nType, int cx, int cy)
{
    CTickNoToolChildWnd::OnSize(nType, cx, cy);
    // The row count comes first because UpdateScrollBar decides by it.
    UpdateVisibleRows();
    UpdateScrollBar();
}

void CTickQuoteHKModule_1Wnd::OnMouseMove(UINT, CPoint)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

// Needs a colour set, which both callers check beforehand. The background is filled before the key
// and font checks, so a missing symbol leaves an empty table instead of old values.
void CTickQuoteHKModule_1Wnd::DrawTable(CDC* pDC)
{
    CColorSet* pColors = GetColorSet();
    const CRect rcTable = GetTableRect();
    pDC->FillSolidRect(&rcTable, pColors->GetColor(kBackColor));
    CTickModeData* pData = GetModeData();
    CFont* pText = pData != NULL ? pData->GetFont(0) : NULL;
    CFont* pDigit = pData != NULL ? pData->GetFont(1) : NULL;
    if (!IsStockKeyExisted() || pText == NULL || pDigit == NULL)
        return;
    // All captions are measured, not just the visible ones, so the columns do not shift while
    // scrolling. The value width below is taken over all rows for the same effect.
    int nCaptionWidth = 0;
    {
        CFontSelectGuard font(pDC, pText);
        for (int i = 0; i < HK_FIELD_ROWS; ++i) {
            CRect rcCalc(0, 0, 0, 0);
            pDC->DrawText(LoadText(IDS_FIRST_CAPTION + i), &rcCalc, DT_CALCRECT | DT_SINGLELINE);
            nCaptionWidth = std::max(nCaptionWidth, rcCalc.Width());
        }
    }
    CFontRef* pDigitRef = CFontRef::FromFont(pDigit);
    int nValueWidth = 0;
    for (const auto& row : m_rows)
        nValueWidth = std::max(nValueWidth,
            pDigitRef != NULL ? static_cast<int>(pDigitRef->DoCalcTextSize(pDC, row.second.strText).cx) : 0);
    const int h = GetRowHeight(pDC);
    const int nSide = pData->GetFontSize();
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOldText = pDC->GetTextColor();
    CString strRef;
    m_pKey->GetFieldString(MU_FIELD_REF, strRef);
    for (int i = m_nTopRow; i < std::min(HK_FIELD_ROWS, m_nTopRow + m_nVisibleRows); ++i) {
        const int y = rcTable.top + (i - m_nTopRow) * h;
        const int nField = kRowFields[i];
        CRect rcCaption(rcTable.left, y, std::min(static_cast<int>(rcTable.right), rcTable.left + nCaptionWidth), y + h);
        {
            CFontSelectGuard font(pDC, pText);
            pDC->SetTextColor(pColors->GetColor(kCaptionColor));
            pDC->DrawText(LoadText(IDS_FIRST_CAPTION + i), &rcCaption, DT_LEFT | kTextFormat);
        }
        CString strValue = "--";
        int nCode = 0;
        // During a full redraw the values stay "--". DrawContent clears the flag after its copy,
        // so the paint after that reads the cached rows.
        if (!GetFullRedraw())
            nCode = GetRowText(i, &strValue);
        COLORREF crValue = GetFieldDefaultColor(this, pDC, pColors, m_pKey, nField, nCode, strValue, FALSE);
        float fValue = 0;
        float fRef = 0;
        // The two averages are coloured against the reference price: 49.1 over 48 takes
        // kRiseColor. Equal or unreadable numbers keep the default colour.
        if ((nField == -3 || nField == -4) && ReadNumber(strValue, &fValue) && ReadNumber(strRef, &fRef)
            && fValue != fRef)
            crValue = pColors->GetColor(fValue > fRef ? kRiseColor : kFallColor);
        // The value column starts no further left than the caption's end, so a long value is
        // shortened rather than drawn over the caption.
        CRect rcValue(std::max(rcCaption.right, rcTable.right - nValueWidth), y, rcTable.right, y + h);
        CFontSelectGuard font(pDC, pDigit);
        if (nField == MU_FIELD_CHANGE && nCode != 0 && nCode != MU_NOVALUE) {
            const int nText = pDC->GetTextExtent(strValue).cx;
            // Places the triangle directly before the right-aligned text. With a right edge of
            // 197, text of 40 and a side of 12 it starts at 145 and the text fills 157 to 197.
            // Text as wide as the cell puts it at the cell's left edge.
            const int nLeft = nText >= rcValue.Width() ? rcValue.left
                                                       : std::max(static_cast<int>(rcValue.left), rcTable.right - nText - nSide);
            const int nTop = y + (h - nSide) / 2;
            if (nLeft + nSide <= rcTable.right) {
                DrawUpDownTriangle(pDC, CRect(nLeft, nTop, nLeft + nSide, nTop + nSide), crValue, nCode >= 1);
                // The text gives up the triangle's width, so a long value is cut with an ellipsis
                // and does not cover it.
                rcValue.left = nLeft + nSide;
            }
        }
        pDC->SetTextColor(crValue);
        pDC->DrawText(strValue, &rcValue, DT_RIGHT | kTextFormat);
    }
    pDC->SetTextColor(crOldText);
    pDC->SetBkMode(nOldMode);
}

void CTickQuoteHKModule_1Wnd::DrawContent(CDC* pDC)
{
    if (dynamic_cast<CPaintDC*>(pDC) == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pBuffer = NULL;
    CDC* pDraw = GetPaintTarget(pDC, &pBuffer);
    CColorSet* pColors = GetColorSet();
    if (!IsPaneReady() || pColors == NULL)
        return;
    // Fills the whole client because DrawTable covers just its own rectangle, not the margins or
    // the strip beside the bar.
    pDraw->FillSolidRect(&rcClient, pColors->GetColor(kBackColor));
    DrawTable(pDraw);
    DrawTabFrame(pDraw, &rcClient);
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    CopyFromBuffer(pDC, pBuffer, rcClip);
    // Cleared after the table is drawn, since DrawTable reads the flag.
    SetFullRedraw(FALSE);
}

// Draws directly at client size, leaving the full redraw flag unchanged. The scroll bar is a
// window of its own and has to be printed separately.
void CTickQuoteHKModule_1Wnd::Print(CDC* pDC, int nScale)
{
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || !IsPaneReady() || pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(kBackColor));
    DrawTable(pDC);
    DrawTabFrame(pDC, &rc);
    if (!NeedsScrollBar() || m_pScrollBar == NULL)
        return;
    // Viewport offsets are in device units, hence the scale: at scale 4 and width 300 the origin
    // moves by 4 * (300 - 16) = 1136. The old origin is put back afterwards.
    POINT ptOld = {0, 0};
    ::OffsetViewportOrgEx(pDC->GetSafeHdc(), nScale * (rc.Width() - kBarWidth), nScale * rc.top, &ptOld);
    m_pScrollBar->Printing(pDC);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}

void CTickQuoteHKModule_1Wnd::Rebuild()
{
    BuildRows();
    Invalidate(FALSE);
}

void CTickQuoteHKModule_1Wnd::PrepareData()
{
    if (IsStockKeyExisted())
        m_pKey->UpdateDBData(kDailyCloses, "");
}

// The key is refreshed first because the records are compared with m_pKey. A match rebuilds all
// rows, as one record can affect several derived values.
void CTickQuoteHKModule_1Wnd::OnZNDataNotify(int nKind, void* pData, BOOL bForKey)
{
    if (!IsStockKeyExisted())
        return;
    const CTickNotifyRecord record(nKind, pData);
    switch (nKind) {
    case ZNS_ExchChange:
    case ZNS_ExchSymbolChage:
    case ZNS_KWExtendDataChange:
        if (bForKey)
            Rebuild();
        return;
    case ZNS_SymbolDayStart:
        if (record.IsValid() && record.IsForKey(m_pKey))
            Rebuild();
        return;
    case ZNS_SymbolChange:
    case ZNS_SymbolTick:
        if (record.IsValid() && record.IsForKey(m_pKey) && record.NamesList(1))
            Rebuild();
        return;
    case ZNS_SymbolTickListChange:
        // Looks at the first ID alone, unlike the quote and tick kinds, which ask NamesList.
        if (record.IsValid() && record.IsForKey(m_pKey) && record.GetID(0) == 1)
            Rebuild();
        return;
    case ZNS_DBDataChange:
        if (bForKey) {
            // The daily data is updated before the rows are rebuilt, because the two averages read
            // it.
            PrepareData();
            Rebuild();
        }
        return;
    default:
        return;
    }
}

void CTickQuoteHKModule_1Wnd::OnSymbolChange()
{
    PrepareData();
    Rebuild();
}

void CTickQuoteHKModule_1Wnd::OnWindowStatus(BOOL bShown)
{
    if (bShown)
        OnSymbolChange();
}

// The flag must be set before UpdateWindow, which paints at once: that paint shows "--" for the
// values and then clears the flag.
void CTickQuoteHKModule_1Wnd::OnRefresh()
{
    SetFullRedraw(TRUE);
    OnSymbolChange();
    UpdateWindow();
}

// The bar was given its style at creation and must be told of a new one. The table fetches its
// colours in every paint, so invalidating is enough.
void CTickQuoteHKModule_1Wnd::OnColorSetChange()
{
    if (m_pScrollBar != NULL)
        if (CColorSet* pColors = GetColorSet())
            m_pScrollBar->ColorSetChange(pColors->GetStyle());
    Invalidate(FALSE);
}
