/*
 * Shows a symbol's credit rate records as one line of text: a title, a record's date and its
 * texts. Records come from the stock key's database items; loading lists them with their dates,
 * finds the latest date and gathers the records that carry it, and timer calls step the display
 * through these. Data notices and symbol changes ask the key for an update, reload the lists or
 * both, then invalidate. Screen painting and printing share one drawing routine, in which the
 * title comes first because its width places the rest.
 */
#include "panes/tick/TickCreditRateWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockTickTables.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNCREATE(CTickCreditRateWnd, CTickNoToolChildWnd)

BEGIN_MESSAGE_MAP(CTickCreditRateWnd, CTickNoToolChildWnd)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace {

constexpr int kBackColor = 20;
constexpr int kTextColor = 21;
constexpr UINT kTitleText = 42152;
constexpr int kMaxTexts = 500;
constexpr int kCellGap = 10;
constexpr int kStripInset = 3;

int CompareStrings(const void* pLeft, const void* pRight)
{
    // Byte order, as multibyte order is for the date texts.
    return std::strcmp(static_cast<const CString*>(pLeft)->GetString(), static_cast<const CString*>(pRight)->GetString());
}

} // namespace

void CSortStringArray::Sort(int (*pCompare)(const void*, const void*))
{
    // Elements move as texts: a byte-wise sort would break their storage.
    CString* pFirst = GetData();
    // The comparison function answers in the qsort manner, while std::sort wants a plain "less
    // than": only a negative result counts, so equal texts are not less than each other.
    std::sort(pFirst, pFirst + GetSize(),
        [pCompare](const CString& a, const CString& b) { return pCompare(&a, &b) < 0; });
}

CTickCreditRateWnd::~CTickCreditRateWnd()
{
    m_records.RemoveAll();
    m_dates.RemoveAll();
    m_sorted.RemoveAll();
    m_cycle.RemoveAll();
}

BOOL CTickCreditRateWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Calls CTickChildWnd directly, so an override in the class between them would not run.
    return CTickChildWnd::PreCreateWindow(cs);
}

void CTickCreditRateWnd::OnMouseMove(UINT, CPoint)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

int CTickCreditRateWnd::LoadCreditRecords()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 0;
    const int nCount = pKey->GetDBItemCount(MU_DB_CREDITRATES, "");
    m_records.RemoveAll();
    m_dates.RemoveAll();
    m_sorted.RemoveAll();
    m_cycle.RemoveAll();
    // The old position belongs to the old list, so the cycle starts again from its first entry.
    m_nCyclePos = 0;
    for (int i = 0; i < nCount; ++i) {
        const CStringArray* pRecord = pKey->GetDBItemStringArrayAt(MU_DB_CREDITRATES, i, "");
        if (pRecord == NULL)
            continue;
        // The list stores pointers to the key's arrays, not copies. It must be rebuilt when the
        // key's records change, and emptying it frees none of them.
        m_records.Add(const_cast<CStringArray*>(pRecord));
        CString strDate;
        strDate.Format("%ld", static_cast<long>(GetRecordDate(i)));
        m_dates.Add(strDate);
    }
    if (m_dates.GetSize() > 0) {
        // Sorting works on a copy because m_dates must keep its loading order: BuildCycle turns
        // positions in it into record numbers.
        m_sorted.Copy(m_dates);
        m_sorted.Sort(CompareStrings);
        // Dates of eight digits sort in time order as texts, "20240102" before "20240315", so the
        // last entry is the latest.
        m_strLatest = m_sorted[m_sorted.GetSize() - 1];
        BuildCycle();
    }
    return static_cast<int>(m_records.GetSize());
}

int CTickCreditRateWnd::BuildCycle()
{
    m_cycle.RemoveAll();
    for (INT_PTR i = 0; i < m_dates.GetSize(); ++i) {
        // Collects the position of each date equal to the latest. Dates 20240315, 20240102,
        // 20240315 give the cycle 0, 2.
        if (m_dates[i].CompareNoCase(m_strLatest) == 0)
            m_cycle.Add(static_cast<UINT>(i));
    }
    return static_cast<int>(m_cycle.GetSize());
}

CStringArray* CTickCreditRateWnd::GetRecord(int nRecord)
{
    if (nRecord < 0 || nRecord >= m_records.GetSize() || GetStockKey() == NULL)
        return NULL;
    auto* pRecord = static_cast<CStringArray*>(m_records[nRecord]);
    // A record of more than 500 texts is treated as absent, and the caller draws only its date.
    return pRecord != NULL && pRecord->GetSize() <= kMaxTexts ? pRecord : NULL;
}

int CTickCreditRateWnd::GetRecordDate(int nRecord)
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL ? static_cast<int>(pKey->GetDBItemDateAt(MU_DB_CREDITRATES, nRecord, "")) : -1;
}

CString CTickCreditRateWnd::FormatDate(int nDate)
{
    if (nDate <= 0)
        return CString();
    CString strDate;
    strDate.Format("%d", nDate);
    if (strDate.GetLength() != 8)
        return CString();
    // The right-hand slash goes in first so that position 4 still holds for the other: 20240315
    // becomes "202403/15", then "2024/03/15".
    strDate.Insert(6, '/');
    strDate.Insert(4, '/');
    return strDate;
}

void CTickCreditRateWnd::OnCycleTimer()
{
    const int nCount = static_cast<int>(m_cycle.GetSize());
    if (nCount == 0)
        return;
    if (nCount == 1) {
        m_nCyclePos = 0;
        m_nCurrent = static_cast<int>(m_cycle[0]);
    } else {
        // The position is left one past the shown entry and wraps on the next call. With the cycle
        // 0, 2 the calls show record 0, then 2, then 0 again. The wrap must come before the index
        // is used.
        if (m_nCyclePos >= nCount)
            m_nCyclePos = 0;
        m_nCurrent = static_cast<int>(m_cycle[m_nCyclePos]);
        ++m_nCyclePos;
    }
    Invalidate(TRUE);
}

void CTickCreditRateWnd::OnSymbolChange()
{
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    if (pPane == NULL)
        return;
    // The update is requested before the lists are loaded, so the load reads whatever the key
    // holds after that call.
    if (CStockKey* pKey = pPane->GetStockKey())
        pKey->UpdateDBData(MU_DB_CREDITRATES, "");
    LoadCreditRecords();
    m_nCurrent = 0;
    Invalidate(TRUE);
}

void CTickCreditRateWnd::OnZNDataNotify(int nKind, void*, BOOL bForKey)
{
    CTickPaneWnd* pPane = bForKey ? GetTickPaneOf(NULL) : NULL;
    CStockKey* pKey = pPane != NULL ? pPane->GetStockKey() : NULL;
    if (pKey == NULL)
        return;
    // Kinds 1 and 2 only request an update, 3 also reloads the lists, and 8 reloads without a
    // request. Other kinds return before the repaint.
    switch (nKind) {
    case 1:
    case 2:
        pKey->UpdateDBData(MU_DB_CREDITRATES, "");
        break;
    case 3:
        pKey->UpdateDBData(MU_DB_CREDITRATES, "");
        LoadCreditRecords();
        break;
    case 8:
        LoadCreditRecords();
        break;
    default:
        return;
    }
    Invalidate(TRUE);
}

void CTickCreditRateWnd::OnColorSetChange()
{
    Invalidate(TRUE);
}

void CTickCreditRateWnd::OnWindowStatus(BOOL bShown)
{
    // Being shown counts as a symbol change, which requests and loads the records again; hiding
    // does nothing.
    if (bShown)
        OnSymbolChange();
}

void CTickCreditRateWnd::OnRefresh()
{
    // Makes the next paint draw "--" in place of the date and texts. DrawContent clears it, and
    // UpdateWindow forces that paint before this method returns.
    SetFullRedraw(1);
    Invalidate(TRUE);
    OnSymbolChange();
    UpdateWindow();
}

void CTickCreditRateWnd::DrawContent(CDC* pDC)
{
    // The flag is cleared only when PaintStrip reports success, so after a failed paint the next
    // one still draws in full.
    if (PaintStrip(pDC, [this](CDC* pDraw) { DrawStrip(pDraw); }))
        SetFullRedraw(0);
}

void CTickCreditRateWnd::DrawStrip(CDC* pDC)
{
    DrawTitle(pDC);
    DrawRecord(pDC, m_nCurrent);
    CRect rcClient;
    GetClientRect(&rcClient);
    DrawTabFrame(pDC, &rcClient);
}

void CTickCreditRateWnd::Print(CDC* pDC, int)
{
    if (pDC == NULL || GetColorSetOf(this) == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // The background is filled here because printing does not go through PaintStrip. It is printed
    // even when the pane is not ready and the text is left out.
    pDC->FillSolidRect(&rcClient, GetSetColor(kBackColor));
    if (IsPaneReady())
        DrawStrip(pDC);
}

void CTickCreditRateWnd::DrawTitle(CDC* pDC)
{
    CRect rcStrip;
    GetClientRect(&rcStrip);
    rcStrip.DeflateRect(kStripInset, kStripInset);
    CModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    if (GetColorSetOf(this) == NULL || pFont == NULL)
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    const CString strTitle = LoadResString(kTitleText);
    // Kept for DrawRecord, which starts the date at this distance from the strip's left edge;
    // hence the title is drawn before the record.
    m_nTitleWidth = pDC->GetTextExtent(strTitle).cx;
    const CRect rcTitle(rcStrip.left, rcStrip.top, rcStrip.left + m_nTitleWidth, rcStrip.bottom);
    DrawCellText(pDC, strTitle, &rcTitle, GetSetColor(kTextColor), DT_LEFT);
    pDC->SelectObject(pOld);
}

void CTickCreditRateWnd::DrawRecord(CDC* pDC, int nRecord)
{
    CRect rcStrip;
    GetClientRect(&rcStrip);
    rcStrip.DeflateRect(kStripInset, kStripInset);
    CModeData* pData = GetModeData();
    CFont* pDigits = pData != NULL ? pData->GetFont(1) : NULL;
    if (GetColorSetOf(this) == NULL || nRecord < 0 || pDigits == NULL)
        return;
    const int nDate = GetRecordDate(nRecord);
    // GetRecordDate gives -1 without a stock key, and then not even the dashes are drawn.
    if (nDate == -1)
        return;
    const COLORREF crText = GetSetColor(kTextColor);
    int x = rcStrip.left + m_nTitleWidth;
    const CString strDate = GetFullRedraw() != 0 ? CString("--") : FormatDate(nDate);
    CFont* pOld = pDC->SelectObject(pDigits);
    CRect rcCell(x, rcStrip.top, rcStrip.right, rcStrip.bottom);
    DrawCellText(pDC, strDate, &rcCell, crText, DT_LEFT);
    // Measured while the digit font is still selected, so the width matches the drawn text. With x
    // at 63 and a date 70 wide, the first text starts at 63 + 70 + 10 = 143.
    x += pDC->GetTextExtent(strDate).cx + kCellGap;
    pDC->SelectObject(pOld);
    const CStringArray* pRecord = GetRecord(nRecord);
    if (pRecord == NULL || pRecord->GetSize() == 0)
        return;
    // A record's last text of three or more is never shown.
    int nTexts = static_cast<int>(pRecord->GetSize());
    // Of four texts three are drawn; a record of one or two keeps them all.
    if (nTexts > 2)
        --nTexts;
    CFont* pBefore = NULL;
    for (int i = 0; i < nTexts; ++i) {
        const CString strText = GetFullRedraw() != 0 ? CString("--") : pRecord->GetAt(i);
        // A text that starts with a nonzero whole number takes the digit font: "12.50" reads as
        // 12. Words and the "--" filler read as 0 and take the text font.
        CFont* pFont = pData->GetFont(atol(strText) != 0 ? 1 : 0);
        if (pFont == NULL)
            break;
        CFont* pPrev = pDC->SelectObject(pFont);
        // Only the first selection returns the DC's own font; later ones return a font chosen by
        // this loop. The first is therefore kept and put back at the end, also after a break.
        if (pBefore == NULL)
            pBefore = pPrev;
        rcCell.left = x;
        DrawCellText(pDC, strText, &rcCell, crText, DT_LEFT);
        x += pDC->GetTextExtent(strText).cx + kCellGap;
    }
    if (pBefore != NULL)
        pDC->SelectObject(pBefore);
}

void CTickCreditRateWnd::DrawCellText(CDC* pDC, const CString& strText, const CRect* pCell, COLORREF crText,
    UINT nFormat)
{
    pDC->SetTextColor(crText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // DrawText takes a rectangle it may change, so it works on a copy and the caller's cell stays
    // as it was.
    CRect rc = *pCell;
    pDC->DrawText(strText, &rc, nFormat | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    pDC->SetBkMode(nOldMode);
}
