/*
 * Shows the text of a symbol's fixed pages, two short lines per page. Pages are first added on the
 * stock key, then read into heap records in m_records, and painting works from those records
 * alone. A symbol change, the window being shown and certain data notifications rerun this loading
 * and invalidate the window. Both adding and loading are all or nothing: one unsuitable page
 * undoes the whole set.
 */
#include "panes/tick/TickSymbolInfoWnd.h"

#include "base/AppContext.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CTickSymbolInfoWnd, CTickNoToolChildWnd)

BEGIN_MESSAGE_MAP(CTickSymbolInfoWnd, CTickNoToolChildWnd)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace {

constexpr int kBackColor = 20;
constexpr int kTextColor = 21;
constexpr int kTextPage = 1;
// A read of two lines' bytes or fewer holds no text worth showing.
constexpr int kShortestRead = 2 * SYMBOL_INFO_LINE_BYTES;

// Where a piece of at most nMax bytes from p ends without splitting a
// multibyte character.
size_t PieceEnd(const char* p, size_t nMax)
{
    size_t n = nMax;
    // Steps back while the byte just after the piece has the bit pattern 10xxxxxx. With nMax 19,
    // if p[19] and p[18] match and p[17] does not, the result is 17. It reads p[nMax], so the
    // caller must guarantee that byte is readable.
    while (n > 0 && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

} // namespace

CTickSymbolInfoWnd::~CTickSymbolInfoWnd()
{
    // The array holds plain pointers, so the records have to be deleted explicitly.
    ClearRecords();
    ReleaseFixPages();
}

BOOL CTickSymbolInfoWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Names CTickChildWnd directly, so an override in the immediate base class would not run.
    return CTickChildWnd::PreCreateWindow(cs);
}

void CTickSymbolInfoWnd::OnMouseMove(UINT, CPoint)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

BOOL CTickSymbolInfoWnd::AddFixPages()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    // Dropping the earlier pages first lets this be called repeatedly, as symbol changes and
    // notifications do.
    ReleaseFixPages();
    for (int i = 0; i < pKey->GetFixPageAttrCount(); ++i) {
        FixPageAttr attr;
        if (!pKey->GetFixPageAttr(i, &attr) || attr.m_bText != kTextPage) {
            // Rolls back the pages added so far: a failure at index 2 removes 0 and 1. Page i
            // itself was not added yet.
            for (int j = 0; j < i; ++j)
                pKey->RemoveFixPage(j);
            return FALSE;
        }
        pKey->AddFixPage(i, 1);
    }
    return TRUE;
}

BOOL CTickSymbolInfoWnd::ReleaseFixPages()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    for (int i = 0; i < pKey->GetFixPageAttrCount(); ++i)
        pKey->RemoveFixPage(i);
    return TRUE;
}

void CTickSymbolInfoWnd::ClearRecords()
{
    // Delete before RemoveAll, which discards the pointers without freeing what they point to.
    for (INT_PTR i = 0; i < m_records.GetSize(); ++i)
        delete static_cast<CFixPageRecord*>(m_records[i]);
    m_records.RemoveAll();
}

void CTickSymbolInfoWnd::SplitLines(const char* pszText, CFixPageRecord* pRecord)
{
    size_t nLeft = strlen(pszText);
    const char* p = pszText;
    // At least a full line must remain, so the byte PieceEnd looks at is at worst the terminating
    // zero. Text after the second piece is not kept.
    for (int nLine = 0; nLine < 2 && nLeft >= SYMBOL_INFO_LINE_BYTES; ++nLine) {
        // A cut at byte 19 could split a double-byte character.
        const size_t n = PieceEnd(p, SYMBOL_INFO_LINE_BYTES);
        CString strPiece(p, static_cast<int>(n));
        strPiece.Trim();
        strncpy(pRecord->lines[nLine], strPiece.GetString(), SYMBOL_INFO_LINE_BYTES);
        // Advances by the bytes actually taken, before trimming, so a character held back from the
        // first line begins the second.
        p += n;
        nLeft -= n;
    }
    pRecord->nLines = 2;
}

BOOL CTickSymbolInfoWnd::LoadRecords()
{
    CStockKey* pKey = GetStockKey();
    // Clears even when there is no key, so the old symbol's text cannot remain on display.
    ClearRecords();
    if (pKey == NULL)
        return FALSE;
    for (int i = 0; i < pKey->GetFixPageAttrCount(); ++i) {
        auto* pRecord = new CFixPageRecord;
        const char* pszData = NULL;
        const BOOL bAttr = pKey->GetFixPageAttr(i, &pRecord->attr);
        // The read length is the page's columns times rows, which are valid only once
        // GetFixPageAttr has succeeded; otherwise the length counts as 0 and the page is rejected
        // below.
        const int nRead = bAttr ? pKey->ReadFixPageField(i, 0, pRecord->attr.m_nColumns * pRecord->attr.m_nRows, &pszData)
                                : 0;
        if (!bAttr || pRecord->attr.m_bText != kTextPage || nRead <= kShortestRead || pszData == NULL) {
            // This record is not in the array yet, so ClearRecords would not free it.
            delete pRecord;
            ClearRecords();
            return FALSE;
        }
        pRecord->pszText = pszData;
        SplitLines(pszData, pRecord);
        m_records.Add(pRecord);
    }
    return TRUE;
}

void CTickSymbolInfoWnd::OnSymbolChange()
{
    // Pages are added before reading; the result is not needed, because LoadRecords checks each
    // page again and leaves the list empty on failure.
    AddFixPages();
    LoadRecords();
    Invalidate(TRUE);
}

void CTickSymbolInfoWnd::OnZNDataNotify(int nKind, void*, BOOL bForKey)
{
    if (!bForKey)
        return;
    // Kinds 1 and 2 add the pages anew before the reload; 3, 11 and 24 only reread them. Other
    // kinds are ignored.
    if (nKind == 1 || nKind == 2)
        AddFixPages();
    if (nKind == 1 || nKind == 2 || nKind == 3 || nKind == 11 || nKind == 24) {
        LoadRecords();
        Invalidate(TRUE);
    }
}

void CTickSymbolInfoWnd::OnColorSetChange()
{
    Invalidate(TRUE);
}

void CTickSymbolInfoWnd::OnWindowStatus(BOOL bShown)
{
    if (bShown)
        OnSymbolChange();
}

void CTickSymbolInfoWnd::OnRefresh()
{
    // Empties the window at once: with the records gone, UpdateWindow paints without waiting for
    // the queued paint message. Text returns with the next load.
    ClearRecords();
    ReleaseFixPages();
    Invalidate(TRUE);
    UpdateWindow();
}

void CTickSymbolInfoWnd::Print(CDC* pDC, int)
{
    if (pDC == NULL || GetColorSetOf(this) == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // Filled before the readiness test, so a pane that is not ready still prints a plain
    // background.
    pDC->FillSolidRect(&rcClient, GetSetColor(kBackColor));
    if (!IsPaneReady())
        return;
    DrawRecords(pDC);
    DrawTabFrame(pDC, &rcClient);
}

void CTickSymbolInfoWnd::DrawContent(CDC* pDC)
{
    PaintStrip(pDC, [this](CDC* pDraw) {
        CRect rcClient;
        GetClientRect(&rcClient);
        DrawRecords(pDraw);
        DrawTabFrame(pDraw, &rcClient);
    });
}

void CTickSymbolInfoWnd::DrawRecords(CDC* pDC)
{
    CRect rcArea;
    GetClientRect(&rcArea);
    rcArea.DeflateRect(3, 3);
    CModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    // Leaves before SelectObject, so there is no font to restore on this path.
    if (pFont == NULL)
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    for (INT_PTR i = 0; i < m_records.GetSize(); ++i) {
        const auto* pRecord = static_cast<const CFixPageRecord*>(m_records[i]);
        if (pRecord->pszText == NULL || *pRecord->pszText == '\0')
            continue;
        // Each line moves the top down by its drawn height, so wrapped text pushes later records
        // lower. Skipped records take up no space.
        for (int nLine = 0; nLine < pRecord->nLines; ++nLine)
            rcArea.top += DrawLine(pDC, pRecord->lines[nLine], &rcArea);
    }
    pDC->SelectObject(pOld);
}

int CTickSymbolInfoWnd::DrawLine(CDC* pDC, const char* pszText, CRect* pArea)
{
    if (GetColorSetOf(this) == NULL)
        return 0;
    const COLORREF crOld = pDC->SetTextColor(GetSetColor(kTextColor));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CRect rc = *pArea;
    pDC->DrawText(pszText, -1, &rc, DT_WORDBREAK | DT_END_ELLIPSIS);
    // Measures on a fresh copy, since DT_CALCRECT changes the rectangle and draws nothing. A
    // height of 12 moves the caller's top from 3 to 15.
    CRect rcCalc = *pArea;
    pDC->DrawText(pszText, -1, &rcCalc, DT_CALCRECT | DT_WORDBREAK);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOld);
    return rcCalc.Height();
}
