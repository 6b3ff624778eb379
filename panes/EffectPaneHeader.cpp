/*
 * Turns history bars and the live quote into the figures of the pane's title line and draws that
 * line. BuildLastBars lays out the last three bars of m_hist and, where the history is behind the
 * trading date, appends the quote as a new bar or merges it into the newest. ComputeFigures
 * compares two neighbouring bars and leaves the result in m_figures, which DrawHeader reads, so
 * the order is request, compute, draw. DrawHeader works from left to right in a shrinking
 * rectangle and records where the name and badge are. Prices stay scaled integers until they are
 * formatted.
 */
#include "base/AppPaths.h"
#include "panes/EffectPaneWnd.h"

#include "base/SymbolInput.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/QuoteFieldColors.h"
#include "charts/compare/EffectCompareWnd.h"
#include "charts/compare/EffectModeData.h"
#include "frame/MainFrame.h"
#include "html/SymbolBadgeStyle.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/ModeData.h"
#include "quotedata/DrawPrimitives.h"
#include "base/ScaleValueFormat.h"
#include "base/SymbolTypeText.h"
#include "tools/AlertTextPane.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kNoValue = CEffectFigures::NO_VALUE;
constexpr int kTextColor = 21;
constexpr int kFlatColor = 27;
constexpr int kUpColor = 28;
constexpr int kDownColor = 29;
constexpr int kBackColor = 20;
constexpr int kLimitUpBack = 31;
constexpr int kLimitUpText = 347;
constexpr int kLimitDownBack = 33;
constexpr int kLimitDownText = 348;
constexpr UINT kYuanText = 41055;
constexpr UINT kPointText = 41056;

bool HasValue(int n)
{
    return n != kNoValue;
}

// 20240105 splits into 2024, 1 and 5. Noon leaves room for the zone's offset: up to 11 hours
// either way, the UTC day that IsNewPeriod counts is still this date.
CTime FromYMD(int nDate)
{
    return CTime(nDate / 10000, nDate / 100 % 100, nDate % 100, 12, 0, 0);
}

} // namespace

void CEffectPaneWnd::RequestHistory(CStockKey* pKey, int nFreq)
{
    // A null key ends below with no history, so the last symbol's bars do not linger.
    m_hist.clear();
    m_nHistAckDate = 0;
    m_nHistCount = 0;
    if (pKey == NULL)
        return;
    MUHistData* pBars = NULL;
    const int n = pKey->GetNewHistData(nFreq, -1, 0, 3, 0, &pBars, TRUE, TRUE);
    if (n > 0 && pBars != NULL)
        m_hist.assign(pBars, pBars + n);
    ::operator delete(pBars);
    m_nHistAckDate = pKey->GetHistAckDate(nFreq);
    m_nHistCount = pKey->GetHistDataCount(nFreq);
}

// Tells whether nDate2 falls in another week or month than nDate1, the newest bar's date. The
// dates 0 and 19700101 are settled first, and the order of those tests matters when both dates are
// such: 0 as nDate1 gives TRUE whatever nDate2 is. A frequency that is neither weekly nor monthly
// counts as a new period.
BOOL CEffectPaneWnd::IsNewPeriod(int nDate1, int nDate2, int nFreq)
{
    if (nDate1 == 0)
        return TRUE;
    if (nDate2 == 0)
        return FALSE;
    if (nDate2 == 19700101)
        return TRUE;
    if (nDate1 == 19700101)
        return FALSE;
    if (CFrequencyUtility::IsWAdjustW(nFreq)) {
        const CTime t1 = FromYMD(nDate1);
        const CTime t2 = FromYMD(nDate2);
        // Days since 1970 less the day of the week (Sunday is 1) give one number per week from
        // Sunday to Saturday. Friday 20240105 gives 19727 - 6 = 19721 and Monday 20240108 gives
        // 19730 - 2 = 19728, so the week is new; Monday 20240101 gives 19721 as well.
        const long n1 = static_cast<long>(t1.GetTime() / 86400) - t1.GetDayOfWeek();
        const long n2 = static_cast<long>(t2.GetTime() / 86400) - t2.GetDayOfWeek();
        return n1 != n2;
    }
    if (CFrequencyUtility::IsMAdjustM(nFreq))
        return nDate1 / 100 != nDate2 / 100;
    return TRUE;
}

BOOL CEffectPaneWnd::HasBadge(CStockKey* pKey)
{
    if (pKey == NULL)
        return FALSE;
    const int nKind = pKey->GetField(5);
    const int nMark = pKey->GetField(12);
    return nKind == 10 || nKind == 11 || nKind == 12 || nKind == 50 || nKind == 51 || nKind == 55 || nMark == 49
        || nMark == 50;
}

// Kinds 52 and 53 take the price from the newest tick, which sits one below the current index;
// with no tick there is no price and *pHas is FALSE. Other kinds use the quote's own field 48.
// Neither pKey nor pHas may be null.
int CEffectPaneWnd::LivePrice(CStockKey* pKey, BOOL* pHas) const
{
    const int nKind = pKey->GetField(5);
    if (nKind == 52 || nKind == 53) {
        const int nIndex = pKey->GetTickCurrentIndex(1);
        *pHas = nIndex > 0;
        return nIndex > 0 ? pKey->GetTickField(1, nIndex - 1, 48) : kNoValue;
    }
    const int nPrice = pKey->GetField(48);
    *pHas = HasValue(nPrice);
    return nPrice;
}

void CEffectPaneWnd::AppendQuoteBar(CStockKey* pKey, MUHistData* pBars, int nToday)
{
    BOOL bHas = FALSE;
    const int nPrice = LivePrice(pKey, &bHas);
    if (!HasValue(pKey->GetField(48)) || !bHas)
        return;
    const int nFreq = GetFrequency(pKey, GetEffectModeData());
    const double dLot = std::max(1, pKey->GetDBLotSize(nFreq));
    const double dUnit = std::max(1, pKey->GetField(128));
    // The oldest bar drops out to make room at the end, so pBars must hold three bars.
    pBars[0] = pBars[1];
    pBars[1] = pBars[2];
    // lTime stays 0, so the header shows this bar's date without a time.
    pBars[2] = MUHistData{};
    MUHistData& bar = pBars[2];
    bar.lDate = nToday;
    bar.lTradeDate = nToday;
    // A missing or zero open, high or low falls back to the live price, so the new bar has no
    // holes.
    const auto orPrice = [nPrice](int n) { return HasValue(n) && n != 0 ? n : nPrice; };
    bar.lOpen = orPrice(pKey->GetField(7));
    bar.lHigh = orPrice(pKey->GetField(8));
    bar.lLow = orPrice(pKey->GetField(9));
    bar.lClose = pKey->GetSymbolType() == 17 ? pKey->GetField(49) : nPrice;
    const int nKind = pKey->GetField(5);
    const int nVolume = nKind == 52 || nKind == 53 ? pKey->GetTickField(1, pKey->GetTickCurrentIndex(1) - 1, 52)
                                                   : pKey->GetField(52);
    // A volume of 500 with dUnit 1000 and dLot 1000 gives 500 * 1000 / 1000 = 500. Both factors
    // are at least 1, so the division cannot be by zero.
    bar.dVolume = HasValue(nVolume) ? nVolume * dUnit / dLot : 0.0;
}

// Updates the newest bar in place when today belongs to its week or month. The open and the date
// stay the bar's own; the high and low can only widen, and the close is replaced.
void CEffectPaneWnd::MergeQuoteIntoBar(CStockKey* pKey, MUHistData* pBars)
{
    BOOL bHas = FALSE;
    const int nPrice = LivePrice(pKey, &bHas);
    const int nKind = pKey->GetField(5);
    if ((nKind == 52 || nKind == 53) && !bHas)
        return;
    const int nClose = pKey->GetSymbolType() == 17 ? pKey->GetField(49) : nPrice;
    const int nFreq = GetFrequency(pKey, GetEffectModeData());
    const int nLot = pKey->GetDBLotSize(nFreq) == 0 ? 1 : pKey->GetDBLotSize(nFreq);
    const int nVolume = nKind == 52 || nKind == 53 ? pKey->GetTickField(1, pKey->GetTickCurrentIndex(1) - 1, 52)
                                                   : pKey->GetField(52);
    const double dAdded = HasValue(nVolume) ? static_cast<double>(nVolume) * pKey->GetField(128) / nLot : 0.0;
    MUHistData& bar = pBars[2];
    const int nHigh = pKey->GetField(8);
    const int nLow = pKey->GetField(9);
    if (nHigh > 0 && HasValue(nHigh))
        bar.lHigh = std::max(bar.lHigh, nHigh);
    if (nLow > 0 && HasValue(nLow))
        bar.lLow = bar.lLow > 0 ? std::min(bar.lLow, nLow) : nLow;
    if (nClose > 0 && HasValue(nClose))
        bar.lClose = nClose;
    // Adding works because BuildLastBars copies the bar afresh from m_hist on each call; merging
    // twice into the same array would count the volume twice.
    if (dAdded > 0)
        bar.dVolume += dAdded;
}

// Fills three bars, oldest first, and returns FALSE for a quote that is not valid or a frequency
// outside the range from day to adjusted month. pBars may already be cleared when the result is
// FALSE, so the caller must test it first.
BOOL CEffectPaneWnd::BuildLastBars(CStockKey* pKey, MUHistData* pBars)
{
    if (pKey == NULL || !pKey->IsQuoteValid() || pBars == NULL || GetEffectModeData() == NULL)
        return FALSE;
    std::fill(pBars, pBars + 3, MUHistData{});
    // The market's date of the quote, not its time read in this machine's zone.
    const int nQuoteTime = pKey->GetField(3);
    const int nTradingDate = pKey->GetTradingDate();
    const int nToday = nQuoteTime > 0 && HasValue(nQuoteTime) && nTradingDate > 0 && HasValue(nTradingDate)
                           ? nTradingDate
                           : 0;
    const int nFreq = GetFrequency(pKey, GetEffectModeData());
    if (nFreq < FREQ_DAY || nFreq > FREQ_ADJ_MONTH)
        return FALSE;
    const size_t nHist = std::min<size_t>(m_hist.size(), 3);
    // Aligned to the end: with two history bars, slots 1 and 2 are filled and slot 0 stays zeroed,
    // which ComputeFigures takes as no bar.
    std::copy(m_hist.end() - static_cast<std::ptrdiff_t>(nHist), m_hist.end(), pBars + (3 - nHist));
    // The history may be acknowledged through today without holding today's
    // bar yet: the live quote stands in for it then.
    const int nNewest = nHist > 0 ? m_hist.back().lDate : 0;
    const BOOL bBehind = m_nHistAckDate < nToday || m_nHistCount == 0 || nNewest < nToday;
    if (!bBehind)
        return TRUE;
    // With weekly bars and a newest bar of 20240103, a quote of 20240105 is merged into it, while
    // one of 20240108 starts a new bar. Daily bars and an empty history take a new bar without
    // comparing dates.
    if (CFrequencyUtility::IsDAdjustD(nFreq) || m_nHistCount == 0 || IsNewPeriod(nNewest, nToday, nFreq))
        AppendQuoteBar(pKey, pBars, nToday);
    else
        MergeQuoteIntoBar(pKey, pBars);
    return TRUE;
}

void CEffectPaneWnd::ComputeFigures()
{
    CStockKey* pKey = m_pMainKey;
    // Without bars, or without a previous close further down, m_figures is left untouched and
    // keeps what it held before.
    if (pKey == NULL || !BuildLastBars(pKey, m_bars.data()))
        return;
    int n = 1;
    const MUHistData& r1 = m_bars[1];
    const MUHistData& r2 = m_bars[2];
    // Slot 2 is the current bar only if it is later than slot 1; otherwise slot 1 is, and it is
    // compared with slot 0.
    if (r2.lTradeDate > r1.lTradeDate || (r2.lTradeDate == r1.lTradeDate && r2.lTime > r1.lTime))
        n = 2;
    const MUHistData& prev = m_bars[static_cast<size_t>(n - 1)];
    const MUHistData& bar = m_bars[static_cast<size_t>(n)];
    if (prev.lDate == 0 || prev.lTradeDate == 0 || prev.lClose == 0)
        return;
    m_figures.nRefClose = prev.lClose;
    m_figures.nOpen = bar.lOpen;
    m_figures.nHigh = bar.lHigh;
    m_figures.nLow = bar.lLow;
    m_figures.nClose = bar.lClose;
    m_figures.nChange = bar.lClose - prev.lClose;
    // In hundredths of a percent, cut toward zero: from 2000 to 2050 the change is 50 and the
    // result 250, drawn as +2.50%. The double factor keeps the product from overflowing an int.
    m_figures.nPercent = static_cast<int>(m_figures.nChange * 10000.0 / prev.lClose);
    m_figures.nTime = bar.lTime;
    m_figures.nDate = bar.lDate;
    m_figures.nTickVolume = 0;
    m_figures.nVolume = static_cast<int>(bar.dVolume);
    m_figures.nLimitUp = pKey->GetField(10);
    m_figures.nLimitDown = pKey->GetField(11);
}

void CEffectPaneWnd::DrawBadge(CDC* pDC, CEffectModeData* pData, const CRect& rcSquare)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (rcSquare.IsRectEmpty() || pData == NULL || m_pMainKey == nullptr || pColors == NULL)
        return;
    const char cKind = static_cast<char>(m_pMainKey->GetField(5));
    const char cMark = static_cast<char>(m_pMainKey->GetField(12));
    CString strLabel;
    COLORREF crFirst = 0;
    COLORREF crSecond = 0;
    // The quote mark comes first, and the symbol badge is asked for only when the mark gives no
    // label. GetBadgeTip asks in the same order, so the tip fits the badge shown.
    if (!GetQuoteMarkStyle(cKind, cMark, strLabel, crFirst, crSecond, pColors) || strLabel.IsEmpty())
        if (!GetSymbolBadgeStyle(m_pMainKey->GetField(5), strLabel, &crFirst, &crSecond, pColors))
            return;
    if (strLabel.IsEmpty())
        return;
    CFont font;
    if (!font.CreateFont(-(pData->GetFontSize() - 2), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, pData->GetTextFontFace()))
        return;
    CFont* pOld = pDC->SelectObject(&font);
    CDrawFunc::DrawTextICON(pDC, rcSquare, strLabel, crFirst, crSecond);
    // The font must leave the DC before its destructor deletes it.
    pDC->SelectObject(pOld);
}

CString CEffectPaneWnd::GetBadgeTip()
{
    CString strTip;
    if (m_pMainKey == nullptr)
        return strTip;
    const char cKind = static_cast<char>(m_pMainKey->GetField(5));
    const char cMark = static_cast<char>(m_pMainKey->GetField(12));
    if (!GetQuoteMarkTip(cKind, cMark, strTip) || strTip.IsEmpty())
        GetSymbolBadgeTip(m_pMainKey->GetField(5), strTip);
    return strTip;
}

CString CEffectPaneWnd::PriceUnitText(CStockKey* pKey)
{
    CString strUnit;
    const int nType = pKey != NULL ? pKey->GetSymbolType() : 0;
    if (nType == 1 || nType == 12)
        strUnit.LoadString(kYuanText);
    else if (nType == 2 || nType == 3 || nType == 4 || nType == 6 || nType == 13 || nType == 14)
        strUnit.LoadString(kPointText);
    return strUnit;
}

void CEffectPaneWnd::DrawPriceValue(CDC* pDC, CColorSet* pColors, CRect rc, const CString& strText, int nClose)
{
    int nBack = kBackColor;
    int nText = kTextColor;
    const int nFreq = GetFrequency(m_pMainKey, GetEffectModeData());
    // A close at its day's limit is marked only where a bar is a day or less.
    const BOOL bWithinDay =
        CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq) || CFrequencyUtility::IsDAdjustD(nFreq);
    if (nClose != 0 && HasValue(nClose)) {
        // Tested before the reference close, so a close at the limit gets the limit's colours and
        // not the plain up or down one.
        if (bWithinDay && nClose == m_figures.nLimitUp) {
            nBack = kLimitUpBack;
            nText = kLimitUpText;
        } else if (bWithinDay && nClose == m_figures.nLimitDown) {
            nBack = kLimitDownBack;
            nText = kLimitDownText;
        } else if (m_figures.nRefClose > 0 && m_figures.nRefClose != nClose) {
            nText = m_figures.nRefClose < nClose ? kUpColor : kDownColor;
        }
    }
    // OPAQUE makes DrawText paint the background colour behind the text. The header draws
    // transparently, so mode and background are put back; the text colour is not, and drawIn sets
    // its own.
    const int nOldMode = pDC->SetBkMode(OPAQUE);
    const COLORREF crOldBack = pDC->SetBkColor(pColors->GetColor(nBack));
    pDC->SetTextColor(pColors->GetColor(nText));
    pDC->DrawText(strText, &rc, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    pDC->SetBkColor(crOldBack);
    pDC->SetBkMode(nOldMode);
}

// Keeps one registered alert mark in step with the header. w is changed for the caller: its left
// edge moves by nGap plus half of nSide, but only when the mark has room and an inspector window
// exists.
void CEffectPaneWnd::DrawAlertMark(CDC* pDC, const CString& strID, CRect& w, int nSide, int nGap)
{
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    if (pAlerts == NULL)
        return;
    const int nTop = w.CenterPoint().y - nSide / 2;
    const CRect rcMark(w.left, nTop, w.left + nSide, nTop + nSide);
    CRect rcInside;
    CMainFrame* pMain = GetMainFrameOf(this);
    CAlertTextPane* pInspector = pMain != NULL ? pMain->GetAlertInspector() : NULL;
    const BOOL bFits = rcInside.IntersectRect(&rcMark, &w) && rcInside == rcMark;
    std::vector<CSymbolAlertMark> marks(1);
    if (!bFits || IsBorderlessFullScreenOf(this) || pInspector == NULL || !::IsWindow(pInspector->GetSafeHwnd())) {
        // The mark is hidden by an empty rectangle and stays registered under its symbol. When
        // room returns, the rectangle differs and the update below brings it back without a new
        // registration.
        if (!m_alertMark.m_strID.IsEmpty()) {
            m_alertMark.m_rect.SetRectEmpty();
            marks[0] = m_alertMark;
            pAlerts->UpdateMarks(GetSafeHwnd(), marks, 1, 0);
        }
        return;
    }
    w.left += nGap + nSide / 2;
    if (m_alertMark.m_strID != strID) {
        // The old symbol's mark goes first, while m_strID still names it.
        if (!m_alertMark.m_strID.IsEmpty())
            pAlerts->RemoveMarks(GetSafeHwnd(), m_alertMark.m_strID);
        m_alertMark.m_strID = strID;
        m_alertMark.m_rect = rcMark;
        marks[0] = m_alertMark;
        pAlerts->RegisterMarks(GetSafeHwnd(), marks, 0, pInspector, NULL);
    } else if (m_alertMark.m_rect != rcMark) {
        m_alertMark.m_rect = rcMark;
        marks[0] = m_alertMark;
        pAlerts->UpdateMarks(GetSafeHwnd(), marks, 1, 0);
    }
    marks[0] = m_alertMark;
    pAlerts->DrawMarks(GetSafeHwnd(), pDC, marks, 0);
}

// Printer fonts of other faces run wider than their screen measure.
double CEffectPaneWnd::PrintFactor(CDC* pDC, CFont* pDigit)
{
    if (pDC == NULL || !pDC->IsPrinting())
        return 1.0;
    LOGFONT lf {};
    if (pDigit != NULL && pDigit->GetLogFont(&lf) != 0) {
        // A face name that starts with a Latin letter keeps the measured width; another first
        // byte, a null font or a failed query gives 1.1.
        const char c = lf.lfFaceName[0];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return 1.0;
    }
    return 1.1;
}

// Draws badge, name, alert mark, date, close, change, percent and volumes in that order. w is the
// room left: fits measures it, drawing starts at its left edge, and the edge then moves on. The
// name is drawn without such a test.
void CEffectPaneWnd::DrawHeader(CDC* pDC, CEffectModeData* pData, CRect rcTitle)
{
    CFont* pText = pData->GetLargerFont(0);
    CFont* pDigit = pData->GetLargerFont(1);
    CColorSet* pColors = GetColorSetOf(this);
    if (pText == NULL || pDigit == NULL || pColors == NULL)
        return;
    CRect w = rcTitle;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(pDigit);
    // The digit width G spaces the items and its half H the parts of one item; i, a text line's
    // height less 1, sizes the badge and the alert mark.
    const int G = pDC->GetTextExtent("9").cx;
    const int H = G / 2;
    pDC->SelectObject(pText);
    const int i = std::max(1, pDC->GetTextExtent("國").cy - 1);
    const UINT nFlags = DT_LEFT | DT_SINGLELINE | DT_VCENTER;
    const double dFactor = PrintFactor(pDC, pDigit);
    // On paper with factor 1.1, an item measured at 100 needs 110.
    const auto fits = [&w, dFactor](int nNeed) { return w.Width() >= nNeed * dFactor; };
    const auto widthIn = [pDC](CFont* pFont, const CString& s) {
        CFont* pOld = pDC->SelectObject(pFont);
        const int cx = pDC->GetTextExtent(s).cx;
        pDC->SelectObject(pOld);
        return cx;
    };
    const auto drawIn = [&](CFont* pFont, const CString& s, COLORREF cr, UINT nExtra = 0) {
        pDC->SelectObject(pFont);
        pDC->SetTextColor(cr);
        CRect rc = w;
        pDC->DrawText(s, &rc, nFlags | nExtra);
    };
    CStockKey* pKey = m_pMainKey;
    const CString strID = pKey != NULL ? CEffectCompareWnd::KeyID(pKey) : pData->GetSymbol();
    // Name, with its badge before it.
    const CString strName = GetSymbolDisplayName(strID, "", pData->GetShowSymbolID());
    const COLORREF crName = GetSymbolColor2(strID, pColors);
    m_rcBadge.SetRectEmpty();
    if (HasBadge(pKey)) {
        const int s = i + 2;
        m_rcBadge = CRect(w.left, w.CenterPoint().y - s / 2, w.left + s, w.CenterPoint().y - s / 2 + s);
        DrawBadge(pDC, pData, m_rcBadge);
        w.left += s + 3;
    }
    const int nNameWidth = widthIn(pText, strName);
    // DT_NOPREFIX shows an ampersand in a name instead of underlining the next letter.
    drawIn(pText, strName, crName, DT_NOPREFIX);
    m_rcName = CRect(w.left, w.top, w.left + nNameWidth + G, w.bottom);
    if (m_bNameHot)
        pDC->FillSolidRect(w.left, m_rcName.bottom - 1, nNameWidth, 1, crName);
    w.left += nNameWidth + i / 3;
    DrawAlertMark(pDC, strID, w, i, G);
    w.left += G;
    // Each item is drawn only while it fits; none after the first that does not.
    [&] {
        // Date.
        CString strDate = "--";
        // nTime counts the seconds of the day: 34200 gives 09:30:00.
        if (m_figures.nDate > 0 && m_figures.nTime > 0)
            strDate.Format("%04d/%02d/%02d %02d:%02d:%02d", m_figures.nDate / 10000, m_figures.nDate / 100 % 100,
                m_figures.nDate % 100, m_figures.nTime / 3600, m_figures.nTime / 60 % 60, m_figures.nTime % 60);
        else if (m_figures.nDate > 0)
            strDate.Format("%04d/%02d/%02d", m_figures.nDate / 10000, m_figures.nDate / 100 % 100, m_figures.nDate % 100);
        const int nDateWidth = widthIn(pDigit, strDate);
        if (!fits(nDateWidth))
            return;
        drawIn(pDigit, strDate, pColors->GetColor(kTextColor));
        w.left += nDateWidth + G;
        {
            const int nDecimals = pKey != NULL ? pKey->GetDecimalPt() : 0;
            double dScale = 1.0;
            for (int k = 0; k < nDecimals; ++k)
                dScale *= 10.0;
            // Scale and precision are separate: the value is divided according to the symbol's
            // decimals, while FindSpread may set how many digits are shown. 12345 with 2 decimals
            // is 123.45.
            int nShown = nDecimals;
            if (pKey != NULL)
                pKey->FindSpread(1, &nShown);
            const auto price = [&](int nValue) {
                CString s;
                s.Format("%.*f", nShown, nValue / dScale);
                if (pKey != NULL && pKey->GetExchID() == 12)
                    TrimTrailingZeros(&s);
                return s;
            };
            // Close, with the price unit after it.
            CString strLabel;
            strLabel.LoadString(60066);
            const BOOL bClose = HasValue(m_figures.nClose) && m_figures.nClose != 0;
            const CString strClose = bClose ? price(m_figures.nClose) : CString("--");
            const CString strUnit = bClose ? PriceUnitText(pKey) : CString();
            // The whole item is measured before a part of it is drawn, so a label does not stand
            // without its value.
            if (!fits(G + widthIn(pText, strLabel) + widthIn(pDigit, strClose) + widthIn(pText, strUnit)))
                return;
            drawIn(pText, strLabel, pColors->GetColor(kTextColor));
            w.left += widthIn(pText, strLabel) + H;
            pDC->SelectObject(pDigit);
            DrawPriceValue(pDC, pColors, w, strClose, bClose ? m_figures.nClose : 0);
            w.left += widthIn(pDigit, strClose) + H;
            drawIn(pText, strUnit, pColors->GetColor(kTextColor));
            w.left += G + widthIn(pText, strUnit);
            // Change.
            strLabel.LoadString(60067);
            const BOOL bChange = HasValue(m_figures.nChange);
            const CString strChange = bChange ? price(std::abs(m_figures.nChange)) : CString("--");
            const int nDir = !bChange || m_figures.nChange == 0 ? 0 : (m_figures.nChange > 0 ? 1 : -1);
            const int e = pData->GetFontSize() + 2;
            if (!fits(G + widthIn(pText, strLabel) + widthIn(pDigit, strChange) + (nDir != 0 ? e : 0)))
                return;
            drawIn(pText, strLabel, pColors->GetColor(kTextColor));
            w.left += widthIn(pText, strLabel) + H;
            COLORREF crChange = pColors->GetColor(kFlatColor);
            if (nDir != 0) {
                crChange = pColors->GetColor(nDir > 0 ? kUpColor : kDownColor);
                const int mid = w.CenterPoint().y;
                DrawUpDownTriangle(pDC, CRect(w.left, mid - e / 2, w.left + e, mid + e / 2), crChange, nDir > 0);
                w.left += e;
            }
            drawIn(pDigit, strChange, crChange);
            w.left += widthIn(pDigit, strChange) + G;
            // Percent.
            strLabel.LoadString(60068);
            CString strPercent = "--";
            // 250 gives +2.50%; a negative number brings its own minus, so -130 gives -1.30%.
            if (HasValue(m_figures.nPercent))
                strPercent.Format(m_figures.nPercent > 0 ? "+%.2f%%" : "%.2f%%", m_figures.nPercent / 100.0);
            if (!fits(G + widthIn(pText, strLabel) + widthIn(pDigit, strPercent)))
                return;
            drawIn(pText, strLabel, pColors->GetColor(kTextColor));
            w.left += widthIn(pText, strLabel) + H;
            const int nPercentColor = !HasValue(m_figures.nPercent) ? kDownColor
                                    : m_figures.nPercent > 0       ? kUpColor
                                    : m_figures.nPercent == 0      ? kFlatColor
                                                                   : kDownColor;
            drawIn(pDigit, strPercent, pColors->GetColor(nPercentColor));
            w.left += widthIn(pDigit, strPercent) + G;
            // The two volume fields.
            for (const int nField : {51, 52}) {
                if (pKey == NULL)
                    break;
                // String 60069 labels field 51 and string 60070 field 52.
                strLabel.LoadString(60018 + static_cast<UINT>(nField));
                CString strValue;
                const int nKind = pKey->GetField(5);
                if (nField == 51 && (nKind == 52 || nKind == 53))
                    strValue.Format("%d", m_figures.nTickVolume);
                else
                    pKey->GetFieldString(nField, strValue);
                if (strValue.IsEmpty() || strValue[0] == '-')
                    strValue = "0";
                CString strUnit;
                GetSymbolTypeText(pKey, strUnit);
                if (!fits(G + widthIn(pText, strLabel) + widthIn(pDigit, strValue) + widthIn(pText, strUnit)))
                    return;
                drawIn(pText, strLabel, pColors->GetColor(kTextColor));
                w.left += widthIn(pText, strLabel) + H;
                int nColor = kTextColor;
                if (nField == 51) {
                    // Field 53 is compared with the characters '1' and '2', not the numbers 1 and
                    // 2; another value keeps the plain text colour.
                    const int nSign = pKey->GetField(53);
                    nColor = nSign == '1' ? kDownColor : nSign == '2' ? kUpColor : kTextColor;
                }
                drawIn(pDigit, strValue, pColors->GetColor(nColor));
                w.left += widthIn(pDigit, strValue) + H;
                drawIn(pText, strUnit, pColors->GetColor(kTextColor));
                w.left += widthIn(pText, strUnit) + G;
            }
        }
    }();
    // The items run in a lambda so that an early return there still reaches this restoring of font
    // and mode.
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
}
