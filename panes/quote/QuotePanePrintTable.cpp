/*
 * Lays the quote table out for paper and draws it one page at a time. Page counting must run
 * first: it clears the old layout, formats the rows' texts, values and marks, then sizes the
 * columns and splits them into groups that fit the page width. Drawing reads only that stored
 * layout, turning a page number into a column group and a slice of rows. The column breaks tell
 * both halves whether a layout exists: with fewer than two of them the pane prints as it shows on
 * screen.
 */
#include "panes/quote/QuotePaneWnd.h"

#include "base/TextUtil.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "pages/views/muView.h"
#include "panes/quote/BackProcDlg.h"
#include "panes/quote/QuoteModeData.h"
#include "panes/signal/QuotePaneSignalDataMgr.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteCellMarks.h"
#include "quotedata/QuoteCellTexts.h"
#include "quotedata/StockList.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

constexpr UINT kMessageColumnText = 42058;
constexpr int kLineGap = 20;
constexpr int kHeaderGap = 20;
constexpr int kCellGap = 8;
// What a cell built without a value holds.
constexpr int kNoPrintValue = static_cast<int>(0x80000000);
constexpr int kLastPriceField = 48;
constexpr int kRiseColour = 28;
constexpr int kFallColour = 29;
constexpr int kBarColour = 33;
constexpr int kSignedBack = 302;
// Printers of at most this many colours get the fixed bar colours.
constexpr int kFewColours = 256;
constexpr int kSpotStockSubType = 2;

BOOL IsLeftAlignedField(int nField)
{
    static constexpr int kFields[] = {1, 2, 81, 99, 100, 134, 135, 155, 156, 157, 164, QUOTE_SIGNAL_FIELD};
    return std::find(std::begin(kFields), std::end(kFields), nField) != std::end(kFields);
}

// The prices drawn with their state mark or tick arrow.
BOOL IsPriceMarkField(int nField)
{
    return nField == 48 || nField == 268 || nField == 103;
}

// Only options and stocks of sub-type 2 print their spot's price marks.
BOOL PrintsSpotOf(CStockKey* pKey)
{
    const int nType = pKey->GetSymbolType();
    return (nType == MU_TYPE_STOCK && pKey->GetSubType() == kSpotStockSubType) || nType == MU_TYPE_OPTION;
}

// Rows whose index falls outside 0 to 9999 have no stock key to ask for; PrintAt draws them as one
// line of text across the table.
BOOL IsListItem(int nItem)
{
    return nItem >= 0 && nItem < 10000;
}

} // namespace

// The print font is the font manager's default at its largest size. NULL when there is no manager
// or it has no such font, and callers treat that as nothing to lay out.
CFontRef* CQuotePaneWnd::GetPrintFontRef()
{
    CFontMgr2* pFonts = GetFontMgr2();
    CFontRef* pRef = NULL;
    if (pFonts == NULL || !pFonts->GetDefaultFontRef(pFonts->GetMaxFontSize(), &pRef))
        return NULL;
    return pRef;
}

CFont* CQuotePaneWnd::GetPrintFont()
{
    CFontRef* pRef = GetPrintFontRef();
    return pRef != NULL ? pRef->GetFont() : NULL;
}

// The height of one tall glyph plus the gap, before scaling: a glyph 24 high gives a line of 44.
// Returns 0 without a font or a window, which CalcPrintPages takes as a table it cannot lay out.
int CQuotePaneWnd::PrintLineHeight()
{
    CFont* pFont = GetPrintFont();
    if (pFont == NULL || m_hWnd == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    const int cy = dc.GetTextExtent("國").cy;
    dc.SelectObject(pOld);
    return cy + kLineGap;
}

// Emptying the column breaks marks the pane as not laid out, so an early return from
// CalcPrintPages leaves PrintAt on its plain path. The field list has to be emptied too, because
// PrepareRowsForPrint appends to it.
void CQuotePaneWnd::ResetPrintState()
{
    m_nPrintRows = 0;
    m_nRowsPerPage = 0;
    m_nRowPages = 1;
    m_nColPages = 1;
    m_PrintTexts.clear();
    m_PrintValues.clear();
    m_PrintMarks.clear();
    m_arPrintEntry.clear();
    m_arPrintWidth.clear();
    m_arColBreak.clear();
    m_arPrintField.clear();
}

// The total is row pages times column groups. With a page 1000 high, lines of 44 and scale 2, 1000
// / 88 gives 11 lines, 10 of them for rows; 25 rows need 3 row pages, and 2 column groups make 6
// pages.
int CQuotePaneWnd::CalcPrintPages(int nScale, int, int, int cx, int cy, int, LPCSTR)
{
    ResetPrintState();
    const int nLine = PrintLineHeight();
    if (nLine == 0 || m_pStockList == NULL || GetModeData() == NULL)
        return 1;
    // A scale below 1 would make the division by the scaled line height fail or turn negative.
    nScale = std::max(nScale, 1);
    m_nPrintRows = m_nRowCount;
    // The header line takes the first line of every page.
    m_nRowsPerPage = std::max(cy / (nLine * nScale) - 1, 1);
    // Rounds up. No rows give 0 row pages, which the total below still counts as one, so an empty
    // table prints its header.
    m_nRowPages = m_nPrintRows / m_nRowsPerPage + (m_nPrintRows % m_nRowsPerPage != 0 ? 1 : 0);
    // The texts come first, so that each column is as wide as its longest text.
    PrepareRowsForPrint();
    m_nColPages = CalcColumnPages(cx, nScale);
    return std::max(std::max(m_nRowPages, 1) * m_nColPages, 1);
}

// The title knows nothing of the message column that PrepareRowsForPrint appends, so a column past
// the title's own takes its heading from the resources.
CString CQuotePaneWnd::PrintHeaderText(int nCol)
{
    if (nCol >= m_pTitle->GetColumnCount())
        return LoadResString(kMessageColumnText);
    return m_pTitle->GetFieldName(0, nCol);
}

// Fills the unscaled column widths and the breaks between column groups, and returns the number of
// groups. It returns 0 with the breaks still empty when the font, the mode data or the fields are
// missing.
int CQuotePaneWnd::CalcColumnPages(int nPageWidth, int nScale)
{
    CFont* pFont = GetPrintFont();
    CQuoteModeData* pData = GetModeData();
    if (pFont == NULL || pData == NULL || m_arPrintField.empty())
        return 0;
    // The print widths are the screen's rules in the print font; the
    // screen's own widths stay.
    const std::vector<UINT> saved = pData->m_arrColumnWidth;
    FitColumns(pFont, TRUE, TRUE);
    const std::vector<UINT> fitted = pData->m_arrColumnWidth;
    pData->m_arrColumnWidth = saved;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    const int nCount = static_cast<int>(m_arPrintField.size());
    m_arPrintWidth.assign(static_cast<size_t>(nCount), 0);
    for (int i = 0; i < nCount; ++i) {
        int nWidth = dc.GetTextExtent(PrintHeaderText(i)).cx + kHeaderGap;
        if (static_cast<size_t>(i) < fitted.size())
            nWidth = std::max(nWidth, static_cast<int>(fitted[static_cast<size_t>(i)]));
        // Rows off the screen may hold longer texts than the fit measured.
        for (const std::vector<CString>& texts : m_PrintTexts)
            nWidth = std::max(nWidth, static_cast<int>(dc.GetTextExtent(texts[static_cast<size_t>(i)]).cx) + kCellGap);
        m_arPrintWidth[static_cast<size_t>(i)] = nWidth;
    }
    dc.SelectObject(pOld);
    m_arColBreak.assign(1, 0);
    int nGroups = 1;
    // On a page 300 wide, columns of 100, 150 and 200 at scale 1 bring the sum to 101, 251 and
    // 451. The third does not fit, so a break goes in at column 2 and the sum restarts at 201.
    int nAcc = 1;
    for (int i = 0; i < nCount; ++i) {
        const int nWidth = m_arPrintWidth[static_cast<size_t>(i)] * nScale;
        nAcc += nWidth;
        // A column wider than the page still gets a group of its own.
        if (nAcc >= nPageWidth && i > m_arColBreak.back()) {
            m_arColBreak.push_back(i);
            nAcc = 1 + nWidth;
            ++nGroups;
        }
    }
    // The closing entry lets group g run from break g up to, but not including, break g + 1. The
    // example above ends as 0, 2, 3 for two groups.
    m_arColBreak.push_back(nCount);
    return nGroups;
}

// Collects the printed fields, has the quotes brought up to date, then formats the rows. The field
// list must be complete before the first row is formatted, since the rows' texts are indexed by
// position in it.
void CQuotePaneWnd::PrepareRowsForPrint()
{
    CQuoteModeData* pData = GetModeData();
    if (m_pStockList == NULL || pData == NULL)
        return;
    const int nTitleColumns = m_pTitle->GetColumnCount();
    for (int i = 0; i < nTitleColumns; ++i)
        m_arPrintField.push_back(m_pTitle->GetFieldID(0, i));
    if (pData->m_nShowMessageField != 0)
        m_arPrintField.push_back(QUOTE_SIGNAL_FIELD);
    // A request the server did not take would leave the dialog waiting for a Cancel.
    const CString strItems = BuildSymbolText(0, m_nRowCount, NULL);
    // This runs modally, so the formatting below waits until the dialog closes. With no symbols to
    // ask for, the dialog is skipped.
    CBackProcDlg dlg(NULL);
    if (!strItems.IsEmpty() && dlg.StartBackProc(strItems))
        dlg.DoModal();
    m_pStockList->RefreshQuotes(NULL, FALSE);
    CFont* pFont = GetPrintFont();
    CClientDC dc(this);
    CFont* pOld = pFont != NULL ? dc.SelectObject(pFont) : NULL;
    // Maps a table row to its place in the texts, values and marks. Rows without a key stay at -1,
    // so those three hold fewer entries than the table has rows: with a group line at row 0, row 1
    // is entry 0.
    m_arPrintEntry.assign(static_cast<size_t>(m_nRowCount), -1);
    for (int nRow = 0; nRow < m_nRowCount; ++nRow) {
        const int nItem = m_rows[static_cast<size_t>(nRow)].nIndex;
        CStockKey* pKey = IsListItem(nItem) ? m_pStockList->GetStockKey(nItem) : NULL;
        if (pKey == NULL)
            continue;
        m_arPrintEntry[static_cast<size_t>(nRow)] = static_cast<int>(m_PrintTexts.size());
        FormatRowForPrint(&dc, pKey, nItem);
    }
    if (pOld != NULL)
        dc.SelectObject(pOld);
}

// Adds one entry to each of the texts, values and marks, and each entry has exactly one element
// per printed field. DrawPrintCell relies on that when it uses the column number as the index into
// all three.
void CQuotePaneWnd::FormatRowForPrint(CDC* pDC, CStockKey* pKey, int nItem)
{
    CString strSymbol;
    m_pStockList->GetSymbolStr(nItem, strSymbol, FALSE);
    std::vector<CString> texts;
    std::vector<int> values;
    std::vector<CPrintMark> marks;
    for (int nField : m_arPrintField) {
        // Fields without a price mark get an empty one, to keep the marks in step with the
        // columns.
        marks.push_back(PrintMarkOf(nField, pKey, strSymbol));
        CString strText;
        int nValue = kNoPrintValue;
        if (nField == QUOTE_SIGNAL_FIELD) {
            int nColor = 0;
            // A row without a signal prints a blank cell, while a quote field that cannot be
            // formatted prints \"--\".
            if (m_spSignalData == NULL || !GetSignalCueText(strSymbol, strText, &nColor))
                strText.Empty();
        } else {
            CQuoteCellArgs args;
            args.pWnd = this;
            args.pDC = pDC;
            args.pColorSet = m_pColorSet;
            args.nField = nField;
            args.nItem = nItem;
            // The cell as the table shows it: the key's own name and code, the
            // computed value where the rows' service holds it.
            args.pKey = CQuoteGridWnd::IsSpotValueField(nField) ? GetSpotKey(strSymbol) : pKey;
            args.pFont = GetPrintFont();
            args.pCells = m_pCalcService.get();
            args.pCalc = CQuoteGridWnd::CellTextsOf(m_pCalcService.get(), nItem, nField);
            args.rcText = CRect(0, 0, 10000, 100);
            COLORREF crText = 0;
            if (!GetQuoteCellText(args, &strText, &crText, &nValue))
                strText = "--";
        }
        texts.push_back(strText);
        values.push_back(nValue);
    }
    m_PrintTexts.push_back(std::move(texts));
    m_PrintValues.push_back(std::move(values));
    m_PrintMarks.push_back(std::move(marks));
}

// NULL stands for a row with nothing prepared: a group line, a row without a key, or the header's
// row -1. The pointer goes into the stored layout and does not outlive the next ResetPrintState.
const std::vector<CString>* CQuotePaneWnd::GetPrintTexts(int nRow) const
{
    if (nRow < 0 || nRow >= static_cast<int>(m_arPrintEntry.size()))
        return NULL;
    const int nEntry = m_arPrintEntry[static_cast<size_t>(nRow)];
    return nEntry >= 0 ? &m_PrintTexts[static_cast<size_t>(nEntry)] : NULL;
}

const std::vector<CQuotePaneWnd::CPrintMark>* CQuotePaneWnd::GetPrintMarks(int nRow) const
{
    if (nRow < 0 || nRow >= static_cast<int>(m_arPrintEntry.size()))
        return NULL;
    const int nEntry = m_arPrintEntry[static_cast<size_t>(nRow)];
    return nEntry >= 0 ? &m_PrintMarks[static_cast<size_t>(nEntry)] : NULL;
}

// Gathers while laying out what DrawPrintCell later needs for a price's state mark or arrow. A
// mark left at its defaults is the answer for other fields and for a missing key.
CQuotePaneWnd::CPrintMark CQuotePaneWnd::PrintMarkOf(int nField, CStockKey* pKey, const CString& strSymbol)
{
    CPrintMark mark;
    // Field 268 shows the spot's price, so its mark is read from the spot key, and only for the
    // kinds that print it.
    CStockKey* pMarked = nField == 268 ? (PrintsSpotOf(pKey) ? GetSpotKey(strSymbol) : NULL) : pKey;
    if (!IsPriceMarkField(nField) || pMarked == NULL)
        return mark;
    // A field the key does not hold reads 0.
    const auto field = [pMarked](int nID) {
        const int nValue = pMarked->GetField(nID);
        return nValue == kNoPrintValue ? 0 : nValue;
    };
    CString strText;
    // Field 103 carries a price of its own, while the other two use the last price. Validity is
    // judged by the last price in all three cases.
    mark.nPrice = nField == 103 ? pMarked->GetFieldString(103, strText, 0) : field(kLastPriceField);
    mark.bValid = field(kLastPriceField) != 0;
    mark.nState = field(5);
    mark.nFlag = field(12);
    mark.nCompare = field(82);
    mark.nExchID = pMarked->GetExchID();
    mark.nAuth = field(714);
    return mark;
}

const std::vector<int>* CQuotePaneWnd::GetPrintValues(int nRow) const
{
    if (nRow < 0 || nRow >= static_cast<int>(m_arPrintEntry.size()))
        return NULL;
    const int nEntry = m_arPrintEntry[static_cast<size_t>(nRow)];
    return nEntry >= 0 ? &m_PrintValues[static_cast<size_t>(nEntry)] : NULL;
}

// Sets the colours that the bar cells of DrawPrintCell use, so it has to run before any cell is
// drawn. The preview takes the screen's colours however few the printer has.
void CQuotePaneWnd::SetPrintColors()
{
    CMainFrame* pMain = GetMainFrameOf(this);
    CmuView* pView = pMain != NULL ? pMain->GetActivePageView() : NULL;
    const BOOL bColours = pView != NULL && (pView->IsPrintPreview() || pView->GetPrinterColors() > kFewColours);
    m_crPrint1 = bColours ? GetGridColor(kRiseColour) : RGB(237, 27, 35);
    m_crPrint2 = bColours ? GetGridColor(kBarColour) : RGB(186, 217, 128);
    m_crPrint3 = 0;
    m_crPrint4 = 0;
}

void CQuotePaneWnd::PrintAt(CDC* pDC, int nScale, int nPage, CRect rcPage, int dx, int dy)
{
    // Without a laid-out table the pane prints as it shows.
    if (m_arColBreak.size() < 2) {
        CPaneWnd::PrintAt(pDC, nScale, nPage, rcPage, dx, dy);
        return;
    }
    CFont* pFont = GetPrintFont();
    const int nLine = PrintLineHeight();
    if (pDC == NULL || pFont == NULL || m_arPrintField.empty())
        return;
    const int nRowPages = std::max(m_nRowPages, 1);
    // Pages run down all the rows of one column group before the next group starts. With 3 row
    // pages of 10 rows, page 5 gives (5 - 1) / 3 = 1, the second group, and 4 % 3 = 1, so its rows
    // start at row 10.
    const int nGroup = (std::max(nPage, 1) - 1) / nRowPages;
    // A page past the last group prints nothing.
    if (nGroup + 1 >= static_cast<int>(m_arColBreak.size()))
        return;
    const int nFirst = m_nRowPages == 0 ? 0 : ((std::max(nPage, 1) - 1) % nRowPages) * m_nRowsPerPage;
    const int c0 = m_arColBreak[static_cast<size_t>(nGroup)];
    const int c1 = m_arColBreak[static_cast<size_t>(nGroup) + 1];
    const int nLast = std::min(m_nPrintRows, nFirst + m_nRowsPerPage);
    CFont* pOld = pDC->SelectObject(pFont);
    const COLORREF crOldText = pDC->SetTextColor(RGB(0, 0, 0));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    SetPrintColors();
    DrawPrintHeader(pDC, c0, c1, nLine);
    int y = nLine;
    // The row count is checked again here because nLast rests on the count taken at layout time,
    // and m_rows may have become shorter since.
    for (int nRow = nFirst; nRow < nLast && nRow < m_nRowCount; ++nRow, y += nLine) {
        const int nItem = m_rows[static_cast<size_t>(nRow)].nIndex;
        if (!IsListItem(nItem)) {
            DrawGroupRow(pDC, nRow, y, nLine);
            continue;
        }
        const std::vector<CString>* pTexts = GetPrintTexts(nRow);
        CRect rc(0, y, 0, y + nLine);
        for (int c = c0; c < c1; ++c) {
            rc.right = rc.left + m_arPrintWidth[static_cast<size_t>(c)];
            const size_t i = static_cast<size_t>(c);
            // A row without prepared texts still gets its frames, with empty cells.
            DrawPrintCell(pDC, rc, pTexts != NULL ? (*pTexts)[i] : CString(), c, nRow);
            rc.left = rc.right;
        }
    }
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOldText);
    pDC->SelectObject(pOld);
}

void CQuotePaneWnd::DrawPrintHeader(CDC* pDC, int c0, int c1, int nLine)
{
    CRect rc(0, 0, 0, nLine);
    for (int c = c0; c < c1; ++c) {
        rc.right = rc.left + m_arPrintWidth[static_cast<size_t>(c)];
        // Row -1 has no stored values, so DrawPrintCell takes its plain text path and the headings
        // line up as their columns do.
        DrawPrintCell(pDC, rc, PrintHeaderText(c), c, -1);
        rc.left = rc.right;
    }
}

// Draws the frame, then picks the content by field. The order of the tests matters: a cell without
// stored values is plain text whatever its field, and a special field whose condition fails falls
// through to the text at the end.
void CQuotePaneWnd::DrawPrintCell(CDC* pDC, CRect rc, const CString& strText, int nCol, int nRow)
{
    const std::vector<int>* pValues = GetPrintValues(nRow);
    const std::vector<CPrintMark>* pMarks = GetPrintMarks(nRow);
    const size_t i = static_cast<size_t>(nCol);
    const int* pValue = pValues != NULL ? &(*pValues)[i] : NULL;
    pDC->Draw3dRect(&rc, RGB(0, 0, 0), RGB(0, 0, 0));
    rc.DeflateRect(1, 1);
    const int nField = m_arPrintField[static_cast<size_t>(nCol)];
    const UINT nAlign = IsLeftAlignedField(nField) ? DT_LEFT : DT_RIGHT;
    const UINT nFormat = nAlign | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    const int nValue = pValue != NULL ? *pValue : kNoPrintValue;
    if (pValue == NULL) {
        pDC->DrawText(strText, &rc, nFormat);
    } else if (nField == 78 || nField == 269) {
        DrawChangeCell(pDC, rc, strText, nValue);
    } else if (nField == 80 && nValue != kNoPrintValue) {
        // -1 has no shares: the frame alone.
        const double dLeft = nValue == -1 ? 0 : nValue / 100.0;
        // The value is the left share in hundredths of a percent: 6250 draws 62.5 to the left and
        // 37.5 to the right.
        const double dRight = nValue == -1 ? 0 : (10000 - nValue) / 100.0;
        DrawRatioBar2(pDC, rc, m_crPrint2, dLeft, m_crPrint1, dRight, m_crPrint3, TRUE);
    } else if (IsPriceMarkField(nField) && pMarks != NULL && (*pMarks)[i].nPrice != 0) {
        const CPrintMark& mark = (*pMarks)[i];
        rc.right -= 2;
        // The mark takes its room out of the cell first; the price is then drawn in the rectangle
        // handed back.
        const CRect rcText = DrawQuoteStateMark(pDC, GetPrintFontRef(), m_pColorSet, rc, mark.nState, mark.nFlag,
            mark.nPrice, mark.nCompare, m_crPrint4, GetGridColor(kRiseColour), GetGridColor(kFallColour), mark.nExchID,
            mark.nAuth, mark.bValid, TRUE, -1);
        pDC->DrawText(strText, CRect(rcText), nFormat);
    } else if (nField == QUOTE_KBAR_FIELD) {
        if (CQuoteGridWnd* pGrid = GetGrid(m_nFocusGrid))
            pGrid->DrawKBarCell(m_rows[static_cast<size_t>(nRow)].nIndex, &rc, pDC, TRUE);
    } else if (nField == 160) {
        DrawRangeBarCell(pDC, m_pCalcService.get(), rc, m_crPrint1, m_crPrint2, nValue);
    } else if (nField == 161) {
        DrawSignedBarCell(pDC, m_pCalcService.get(), rc, m_crPrint1, m_crPrint2, nValue, GetGridColor(kSignedBack));
    } else if ((nField == 126 || nField == 168) && strText != "--") {
        const CString strRest = DrawTrendMarks(pDC, GetPrintFontRef(), rc, strText, RGB(0, 0, 0),
            GetGridColor(kRiseColour), GetGridColor(kFallColour));
        pDC->DrawText(strRest, &rc, nFormat);
    } else {
        // Field 80 gets here only without a value, and shows dashes in place of its bar.
        pDC->DrawText(nField == 80 ? CString("--") : strText, &rc, nFormat);
    }
}

// Picks the shown text and the arrow's direction: 1 up, -1 down, 0 none. A value of 250 keeps its
// text and gets 1, -500 gets -1, 0 reads \"0.00\", -10000 keeps its text without an arrow, and
// -100001 becomes \"--\".
CString CQuotePaneWnd::ChangeCellText(const CString& strText, int nValue, int* pMark)
{
    *pMark = 0;
    if (nValue == kNoPrintValue || nValue < -100000)
        return "--";
    if (nValue == 0)
        return "0.00";
    // Values from -100000 to -10000 carry no mark.
    if (nValue > -10000)
        *pMark = nValue > 0 ? 1 : -1;
    return strText;
}

void CQuotePaneWnd::DrawChangeCell(CDC* pDC, CRect rc, const CString& strText, int nValue)
{
    CFontRef* pRef = GetPrintFontRef();
    CQuoteModeData* pData = GetModeData();
    if (pRef == NULL || pData == NULL)
        return;
    int nMark = 0;
    const CString strShown = ChangeCellText(strText, nValue, &nMark);
    if (nMark != 0) {
        const int cy = pRef->GetHeight();
        // The arrow sits just left of the right-aligned number. With the right edge at 200, a
        // four-character text, digits 10 wide and a wide glyph of 20, it starts at 200 - 40 - 20 =
        // 140 and ends where the number begins.
        const int nLeft = rc.right - strShown.GetLength() * pRef->GetDigitWidth() - pRef->GetWideWidth();
        const int nTop = rc.CenterPoint().y - cy / 2;
        CRect rcMark(nLeft, nTop, nLeft + pRef->GetWideWidth(), nTop + cy);
        rcMark.bottom -= 1;
        if (pData->m_nShowUpDownSymbol != 0)
            DrawUpDownTriangle(pDC, rcMark, GetGridColor(nMark > 0 ? kRiseColour : kFallColour), nMark > 0);
    }
    pDC->DrawText(strShown, &rc, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
}

void CQuotePaneWnd::DrawGroupRow(CDC* pDC, int nRow, int y, int nLine)
{
    const int nWidth = std::accumulate(m_arPrintWidth.begin(), m_arPrintWidth.end(), 0);
    CRect rc(0, y, nWidth, y + nLine);
    pDC->Draw3dRect(&rc, RGB(0, 0, 0), RGB(0, 0, 0));
    rc.DeflateRect(1, 1);
    // A group line's text comes straight from the row, as PrepareRowsForPrint stores nothing for
    // it.
    pDC->DrawText(m_rows[static_cast<size_t>(nRow)].strText, &rc, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}
