/*
 * Builds the alert list's columns and works out how wide they are. BuildColumns takes the saved
 * widths, or measures from the title where there is none; later calls measure the rows on show and
 * widen or reset the columns. MeasureItemWidths relies on the character, digit and title widths
 * that MeasureFieldTitles stores, so those must be measured first and again after a font change.
 * Some widths also go to the pane's data, others only to the table.
 */
#include "panes/quote/SymbolAlertListWnd.h"

#include "panes/tick/RUVPaneWnd.h"

#include <algorithm>

namespace {

const int kNoValue = ALERTLIST_NO_VALUE;
// Name fields by "NameField": title indexes 1, 12 to 15.
const int kNameTitleIndexes[5] = {1, 12, 13, 14, 15};
const int kNoColumnCode = 10;

// Fields whose width is their text in the digit font plus a margin, which GetFieldTextWidth
// chooses.
BOOL IsDigitMarginField(int nField)
{
    static const int kFields[] = {13, 14, 15, 16, 22, 23, 24, 25, 26, 32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43, 51,
        52, 54, 55, 56, 57, 58, 59, 60, 61, 62, 65, 66, 72, 74, 78, 79, 81, 97, 98, 99, 100, 101, 102, 103, 104, 117,
        118, 119, 129, 130, 132, 134, 135, 153, 154, 155, 156, 157, 158, 162, 163, 269, 270};
    return std::find(std::begin(kFields), std::end(kFields), nField) != std::end(kFields);
}

// Title indexes 16 and up are the alert fields, codes -1 and down.
int CodeOfTitleIndex(int nIndex)
{
    // Index 16 gives code -1 and index 24 gives -9. GetTitleIndex turns codes back with the same
    // 15 - n, so the two must change together.
    return nIndex >= 16 ? 15 - nIndex : nIndex;
}

} // namespace

// Gives 0 without a font or a window. The old font is selected back before the device context goes
// away, since a font must not stay selected in it.
int CSymbolAlertListWnd::TextWidth(CFont* pFont, const CString& strText)
{
    if (pFont == nullptr || GetSafeHwnd() == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    const int nWidth = dc.GetTextExtent(strText).cx;
    dc.SelectObject(pOld);
    return nWidth;
}

// The result stays within 0 to 24, the range MeasureFieldTitles fills in m_fieldWidths, so it can
// index that array directly. Code 1 depends on the pane's name field: name field 2 gives title
// index 13.
int CSymbolAlertListWnd::GetTitleIndex(int nPos)
{
    RUVPaneWnd* pPane = GetPane();
    RUVModeData* pData = GetPaneData();
    if (pPane == nullptr || pData == nullptr)
        return 0;
    const int nCode = pPane->GetColumnCode(nPos);
    if (nCode == 1)
        return kNameTitleIndexes[std::clamp(pData->GetNameField(), 0, 4)];
    if (nCode >= -9 && nCode <= -1)
        return 15 - nCode;
    return std::clamp(nCode, 0, 24);
}

// An entry of 0 in widths means not measured yet. Such an entry is filled in here and saved to the
// pane's data as well, so the caller gets the completed widths back.
void CSymbolAlertListWnd::BuildColumns(std::vector<UINT>& widths)
{
    RUVPaneWnd* pPane = GetPane();
    RUVModeData* pData = GetPaneData();
    if (pPane == nullptr || pData == nullptr)
        return;
    SetSortField(pData->GetSortField());
    // The table's columns and m_columnWidths are emptied together, because RestoreColumnWidths
    // uses the index of one for the other.
    RemoveAllColumns();
    m_columnWidths.clear();
    const int nCount = pPane->GetFieldColumnCount();
    for (int nPos = 0; nPos < nCount; ++nPos) {
        const int nCode = pPane->GetColumnCode(nPos);
        CString strTitle;
        pPane->GetFieldTitle(CodeOfTitleIndex(GetTitleIndex(nPos)), strTitle);
        int nWidth = 0;
        // The saved widths are used within their entries; columns beyond are measured.
        if (static_cast<size_t>(nPos) < widths.size() && widths[static_cast<size_t>(nPos)] != 0) {
            nWidth = static_cast<int>(widths[static_cast<size_t>(nPos)]);
        } else {
            nWidth = GetFieldTextWidth(pPane->GetColumnField(nPos), strTitle, FALSE);
            if (static_cast<size_t>(nPos) < widths.size()) {
                widths[static_cast<size_t>(nPos)] = static_cast<UINT>(nWidth);
                pData->SetColumnWidth(nPos, nWidth, FALSE);
            }
        }
        // The width is settled and saved before the skip, so saved widths keep to pane positions.
        // m_columnWidths gains an entry only along with a table column.
        if (nCode == kNoColumnCode)
            continue;
        AddColumn(strTitle, nWidth, TRUE);
        m_columnWidths.push_back(nWidth);
    }
    ShowHeader(pData->GetShowHeader() != 0);
}

// Stores the widths that MeasureItemWidths and GetTitleMinWidth use later. On FALSE the earlier
// values stay as they were.
BOOL CSymbolAlertListWnd::MeasureFieldTitles()
{
    RUVPaneWnd* pPane = GetPane();
    CFont* pText = GetViewFont(0);
    CFont* pDigit = GetViewFont(1);
    if (pPane == nullptr || pText == nullptr || pDigit == nullptr || GetSafeHwnd() == NULL)
        return FALSE;
    m_nCharWidth = TextWidth(pText, "國");
    m_nDigitWidth = TextWidth(pDigit, "8");
    // These are the 25 title indexes that GetTitleIndex can return.
    for (int i = 0; i < 25; ++i) {
        CString strTitle;
        pPane->GetFieldTitle(CodeOfTitleIndex(i), strTitle);
        m_fieldWidths[i] = TextWidth(pText, strTitle);
    }
    return TRUE;
}

int CSymbolAlertListWnd::GetFieldTextWidth(int nField, const CString& strText, BOOL)
{
    CFont* pText = GetViewFont(0);
    CFont* pDigit = GetViewFont(1);
    if (pText == nullptr || pDigit == nullptr || GetPaneData() == nullptr)
        return 0;
    // W is the width of one full-width character and D that of one digit; the widths below are
    // built from them so that they follow the fonts.
    const int W = TextWidth(pText, "國");
    const int D = TextWidth(pDigit, "8");
    int w = 0;
    if (nField == 1 || nField == 208) {
        // The text counts for six wide characters at most. With W 16, a text of 120 is cut to 96,
        // and the two additions of 4 make the result 104.
        w = std::min(TextWidth(pText, strText), 6 * W) + 4;
    } else if (nField == 2) {
        int nMarkCol = -1;
        // One wide character of spare room, or two when alert marks are shown, since DrawCellText
        // keeps the right end of the cell clear for the mark.
        w = TextWidth(pText, strText) + (ShowsAlertMarks(&nMarkCol) ? 2 * W : W);
    } else if (IsDigitMarginField(nField)) {
        // With D 8 the margin is 8 as a rule, 12 for fields 78 and 269, 6 for 79 and 270, and 20
        // for 103 and 104.
        int nMargin = D;
        if (nField == 78 || nField == 269)
            nMargin = D + D / 2;
        else if (nField == 79 || nField == 270)
            nMargin = static_cast<int>(D * 0.8);
        else if (nField == 103 || nField == 104)
            nMargin = static_cast<int>(D * 2.5);
        w = TextWidth(pDigit, strText) + nMargin;
    } else if (nField == 80) {
        // From here to field 3 the passed text has no say: the width comes from a number of
        // characters or a sample string, so a short title can't make the column too narrow for its
        // values.
        w = 4 * W;
    } else if (nField == 126) {
        w = 12 * D;
    } else if (nField == 159) {
        w = TextWidth(pDigit, "000.0000");
    } else if (nField == 253) {
        w = static_cast<int>(W + D * 1.8);
    } else if (nField == 47) {
        w = D / 2 + TextWidth(pDigit, "00:00:000");
    } else if (nField == 3) {
        w = TextWidth(pDigit, "1970/01/010");
    } else {
        w = TextWidth(pDigit, strText) + D / 2;
    }
    return w + 4;
}

// Callers must pass a position of 0 or more; only the upper end is checked. The stored character
// widths are used when they are there, else they are measured on the spot.
int CSymbolAlertListWnd::GetTitleMinWidth(int nPos)
{
    RUVPaneWnd* pPane = GetPane();
    if (pPane == nullptr || nPos >= GetColumnCount() || pPane->GetColumnField(nPos) == kNoValue)
        return 0;
    const int W = m_nCharWidth != 0 ? m_nCharWidth : TextWidth(GetViewFont(0), "國");
    const int D = m_nDigitWidth != 0 ? m_nDigitWidth : TextWidth(GetViewFont(1), "8");
    const CTableColumn* pColumn = GetColumn(nPos);
    // Counts two units of title length as one wide character and adds one to spare: a length of 4
    // with W 16 gives 3 * 16 = 48.
    const int nTitle = (pColumn->strTitle.GetLength() / 2 + 1) * W;
    return std::max(nTitle, pPane->GetColumnField(nPos) == 78 ? 2 * D : D / 2);
}

// Fills one width for each pane position, not for each table column; positions without a field
// stay 0. For an item without a symbol it returns FALSE and leaves widths alone.
BOOL CSymbolAlertListWnd::MeasureItemWidths(CDC* pDC, int nItem, std::vector<int>& widths)
{
    RUVPaneWnd* pPane = GetPane();
    CFont* pText = GetViewFont(0);
    CFont* pDigit = GetViewFont(1);
    if (pDC == nullptr || pPane == nullptr || pText == nullptr || pDigit == nullptr)
        return FALSE;
    SymbolAlertRecordPtr pRecord;
    {
        // The lock covers only the lookup. The measuring below works on the record pointer taken
        // under it and doesn't hold up other users of the items.
        std::lock_guard<std::recursive_mutex> lock(m_itemLock);
        pRecord = CurrentRowLocked(MapItemLocked(nItem));
    }
    if (pRecord == nullptr || pRecord->m_strSymbol.IsEmpty())
        return FALSE;
    const int nCount = pPane->GetFieldColumnCount();
    widths.assign(static_cast<size_t>(nCount), 0);
    CFont* pOld = pDC->SelectObject(pText);
    int nMarkCol = -1;
    const BOOL bMarks = ShowsAlertMarks(&nMarkCol);
    for (int nPos = 0; nPos < nCount; ++nPos) {
        const int f = pPane->GetColumnField(nPos);
        if (f == kNoValue)
            continue;
        CString t;
        GetFieldText(pRecord, f, &t, 0);
        int m = 0;
        if (f == 2 || f == 155 || f == 156 || f == 157 || f == 164) {
            pDC->SelectObject(pText);
            m = pDC->GetTextExtent(t).cx + (bMarks ? 2 * m_nCharWidth : m_nCharWidth);
        } else if (f == 47 || f == -9) {
            // A fixed sample is measured instead of the text, so the column doesn't change width
            // as the time in it changes.
            pDC->SelectObject(pDigit);
            m = pDC->GetTextExtent("88:88:888").cx;
        } else if (f == -8 || f == -7 || f == -3 || f == -1) {
            pDC->SelectObject(pText);
            m = pDC->GetTextExtent(t).cx;
        } else {
            pDC->SelectObject(pDigit);
            m = pDC->GetTextExtent(t).cx;
        }
        // Field 78 needs two digits of room because DrawCellText puts a triangle 1.8 digits to the
        // left of the number.
        m += f == 78 ? 2 * m_nDigitWidth : m_nDigitWidth / 2;
        // The title plus one wide character is the least width. With text 30, D 8, title 32 and W
        // 16, the value needs 34 and the title 48, so the result is 48.
        widths[static_cast<size_t>(nPos)] = std::max(m, m_fieldWidths[GetTitleIndex(nPos)] + m_nCharWidth);
    }
    pDC->SelectObject(pOld);
    return TRUE;
}

// Takes the widest value of the column over the rows on show, with RowFromY(0) as their number.
// Each row is measured for all its columns, so a call costs rows times columns.
int CSymbolAlertListWnd::GetContentWidth(CDC* pDC, int nPos)
{
    if (GetPaneData() == nullptr || m_nTopItem < 0)
        return 0;
    int nWidest = 0;
    const int nRows = RowFromY(0);
    for (int r = 0; r < nRows; ++r) {
        std::vector<int> widths;
        if (MeasureItemWidths(pDC, m_nTopItem + r, widths) && static_cast<size_t>(nPos) < widths.size())
            nWidest = std::max(nWidest, widths[static_cast<size_t>(nPos)]);
    }
    return nWidest;
}

// Pane positions can run past the table's columns, as BuildColumns leaves some out; such a
// position is ignored.
void CSymbolAlertListWnd::SetColumnWidthIfExists(int nCol, int nWidth)
{
    if (nCol >= 0 && nCol < GetColumnCount())
        SetColumnWidth(nCol, nWidth, FALSE);
}

void CSymbolAlertListWnd::AutoSizeColumn(int nPos, BOOL bForce)
{
    RUVModeData* pData = GetPaneData();
    if (GetSafeHwnd() == NULL || pData == nullptr || nPos < 0
        || static_cast<size_t>(nPos) >= pData->GetColumnWidths().size() || RowFromY(0) < 1)
        return;
    CClientDC dc(this);
    const int w = std::max(GetTitleMinWidth(nPos), GetContentWidth(&dc, nPos));
    const int nSaved = static_cast<int>(pData->GetColumnWidths()[static_cast<size_t>(nPos)]);
    // A saved width wins unless bForce is set. With 60 saved and 82 measured, the column gets 60;
    // with bForce it gets 82, which is also saved.
    if (nSaved < 1 || bForce) {
        pData->SetColumnWidth(nPos, w, FALSE);
        SetColumnWidthIfExists(nPos, w);
    } else {
        SetColumnWidthIfExists(nPos, nSaved);
    }
}

void CSymbolAlertListWnd::AutoSizeColumns(BOOL bForce)
{
    RUVPaneWnd* pPane = GetPane();
    if (pPane == nullptr)
        return;
    for (int nPos = 0; nPos < pPane->GetFieldColumnCount(); ++nPos)
        AutoSizeColumn(nPos, bForce);
    // One layout after the loop serves for all the columns.
    RecalcLayout();
}

// Columns only get wider here, and the new widths aren't written to the pane's data. Layout and
// redraw are asked for through flags rather than done at once, so several items can share one
// pass.
BOOL CSymbolAlertListWnd::GrowColumnsForItem(int nItem)
{
    if (GetSafeHwnd() == NULL)
        return FALSE;
    CClientDC dc(this);
    std::vector<int> widths;
    if (!MeasureItemWidths(&dc, nItem, widths))
        return FALSE;
    BOOL bGrew = FALSE;
    for (int i = 0; i < GetColumnCount() && static_cast<size_t>(i) < widths.size(); ++i)
        if (GetColumn(i)->nWidth < widths[static_cast<size_t>(i)]) {
            SetColumnWidthIfExists(i, widths[static_cast<size_t>(i)]);
            bGrew = TRUE;
        }
    if (bGrew) {
        m_bNeedLayout = 1;
        m_bNeedRedraw = 1;
    }
    return bGrew;
}

// Goes back to the widths BuildColumns set, which undoes later growth.
void CSymbolAlertListWnd::RestoreColumnWidths()
{
    for (size_t j = 0; j < m_columnWidths.size(); ++j)
        SetColumnWidthIfExists(static_cast<int>(j), m_columnWidths[j]);
}

void CSymbolAlertListWnd::PlaceTable(const CRect& rcClient, const CRect& rcTop, const CRect& rcBottom)
{
    const int nTop = rcClient.top + rcTop.Height();
    // The bottom is kept from rising above the top, so a pane too low for its bars gives a height
    // of 0, not a negative one. A client from 0 to 300 with bars of 20 and 24 gives a table from
    // 20 to 276.
    const int nBottom = std::max(rcClient.bottom - rcBottom.Height(), nTop);
    MoveWindow(2, nTop, std::max(rcClient.Width() - 2, 0), nBottom - nTop, TRUE);
    RecalcLayout();
    UpdateScrollBar();
    Invalidate();
}

void CSymbolAlertListWnd::FitColumnWidths()
{
    if (GetPaneData() == nullptr || GetSafeHwnd() == NULL)
        return;
    ApplySearch(FALSE);
    CClientDC dc(this);
    const int nRows = RowFromY(0);
    // Holds the widest need found for each column, with 0 for a column that can stay as it is.
    // Rows needing 60, 72 and 64 in a column 50 wide leave 72. The widths are applied after the
    // loop, so all rows are compared with the same starting widths.
    std::vector<int> grown(static_cast<size_t>(GetColumnCount()), 0);
    BOOL bGrew = FALSE;
    for (int r = 0; r < nRows; ++r) {
        std::vector<int> widths;
        if (!MeasureItemWidths(&dc, m_nTopItem + r, widths))
            continue;
        for (size_t i = 0; i < grown.size() && i < widths.size(); ++i)
            if (widths[i] > GetColumn(static_cast<int>(i))->nWidth && widths[i] > grown[i]) {
                grown[i] = widths[i];
                bGrew = TRUE;
            }
    }
    if (!bGrew)
        return;
    SetLayoutMode(1);
    for (size_t i = 0; i < grown.size(); ++i)
        if (grown[i] > 0)
            SetColumnWidthIfExists(static_cast<int>(i), grown[i]);
    RecalcLayout();
}

// Joins the current tab's symbols with commas and returns how many there are. The text is emptied
// first, so an empty tab gives an empty text and 0.
int CSymbolAlertListWnd::GetSymbolText(CString* pText)
{
    CString& strText = *pText;
    strText.Empty();
    int nCount = 0;
    // Held through the loop so that the tab's items can't change while they are walked.
    std::lock_guard<std::recursive_mutex> lock(m_itemLock);
    for (const SymbolAlertRecordPtr& p : m_tabItems[static_cast<size_t>(std::clamp(m_nCurTab, 0, 2))])
        if (p != nullptr && !p->m_strSymbol.IsEmpty()) {
            strText += p->m_strSymbol + ",";
            ++nCount;
        }
    // Each symbol brought its own comma, so the last one is cut: "A,B," becomes "A,B".
    if (!strText.IsEmpty())
        strText.Delete(strText.GetLength() - 1);
    return nCount;
}
