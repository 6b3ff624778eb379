/*
 * Draws, measures and orders list rows whose item data points to a ZNBaseAttr record. Both
 * DrawItem methods take the text colour from the record's class through GetAlertClassColor and use
 * CSavedColors to put the device context's colours back. The lists borrow the records, which must
 * outlive the rows.
 */
#include "modesettings/pages/AlertListBox.h"

#include "outside/muSymbol/muSymbolConstants.h"

#include <cstring>

namespace wizpages {

namespace {

const ZNBaseAttr* RecordOf(DWORD_PTR nData)
{
    return reinterpret_cast<const ZNBaseAttr*>(nData);
}

// The colours the item's drawing leaves the device context with.
class CSavedColors {
public:
    // Reads the colours before the drawing changes them; the destructor then restores them on
    // every way out.
    explicit CSavedColors(HDC hDC) : m_hDC(hDC), m_crText(GetTextColor(hDC)), m_crBack(GetBkColor(hDC)) {}
    ~CSavedColors()
    {
        SetTextColor(m_hDC, m_crText);
        SetBkColor(m_hDC, m_crBack);
    }
    // A copy would restore the colours a second time, at its own end.
    CSavedColors(const CSavedColors&) = delete;
    CSavedColors& operator=(const CSavedColors&) = delete;

private:
    HDC m_hDC;
    COLORREF m_crText;
    COLORREF m_crBack;
};

} // namespace

int GetAlertClass(const ZNBaseAttr& attr)
{
    short nClass = 0;
    // The class is a two-byte value at a byte offset in the record; memcpy reads it without any
    // demand on alignment.
    memcpy(&nClass, reinterpret_cast<const char*>(&attr) + MU_ALERT_DIRECTION_OFFSET, sizeof(nClass));
    return nClass;
}

COLORREF GetAlertClassColor(const ZNBaseAttr* pAttr, BOOL bEnabled)
{
    // With no record the class becomes -1, which falls through to the plain text colours.
    const int nClass = pAttr != NULL ? GetAlertClass(*pAttr) : -1;
    if (nClass == 0)
        return RGB(255, 0, 0);
    if (nClass == 1)
        return RGB(23, 123, 47);
    // Disabling greys the other classes alone; classes 0 and 1 keep their red and green.
    return bEnabled ? GetSysColor(COLOR_WINDOWTEXT) : RGB(128, 128, 128);
}

void CAlertListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const DRAWITEMSTRUCT& draw = *lpDrawItemStruct;
    CSavedColors saved(draw.hDC);
    CString strText;
    // An empty list can ask for drawing with item -1; the row is then filled but has no text.
    if (static_cast<int>(draw.itemID) >= 0)
        GetText(static_cast<int>(draw.itemID), strText);
    const bool bSelected = (draw.itemState & ODS_SELECTED) != 0;
    const COLORREF crBack = GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    const COLORREF crText = bSelected ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                      : GetAlertClassColor(RecordOf(draw.itemData), IsWindowEnabled());
    RECT rc = draw.rcItem;
    HBRUSH hBrush = CreateSolidBrush(crBack);
    FillRect(draw.hDC, &rc, hBrush);
    DeleteObject(hBrush);
    SetBkColor(draw.hDC, crBack);
    SetTextColor(draw.hDC, crText);
    ::DrawText(draw.hDC, strText, strText.GetLength(), &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CAlertListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    CString strText;
    if (static_cast<int>(lpMeasureItemStruct->itemID) >= 0 && GetSafeHwnd() != NULL)
        GetText(static_cast<int>(lpMeasureItemStruct->itemID), strText);
    CClientDC dc(this);
    // A fresh DC holds the system font, so the list's own font is selected for measuring and put
    // back before the DC goes.
    CFont* pOld = dc.SelectObject(GetFont());
    // Rows are twice the text height: text 16 high gives 32. "A" stands in for a missing text.
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(dc.GetTextExtent(strText.IsEmpty() ? CString("A") : strText).cy * 2);
    dc.SelectObject(pOld);
}

int CAlertListBox::CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct)
{
    const ZNBaseAttr* pFirst = RecordOf(lpCompareItemStruct->itemData1);
    const ZNBaseAttr* pSecond = RecordOf(lpCompareItemStruct->itemData2);
    if (pFirst == NULL || pSecond == NULL)
        return 0;
    // The operands are swapped, so codes sort downwards: for "A" against "B" the result is
    // positive and "A" goes after "B". The length limit covers a code that fills its field without
    // a terminator.
    return strncmp(pSecond->m_info.m_szCode, pFirst->m_info.m_szCode, sizeof(pFirst->m_info.m_szCode));
}

void CAlertCheckListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const DRAWITEMSTRUCT& draw = *lpDrawItemStruct;
    // A change of focus alone is skipped; the focus frame is drawn with the full or selection
    // redraw below.
    if (static_cast<int>(draw.itemID) < 0 || (draw.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0)
        return;
    CSavedColors saved(draw.hDC);
    const BOOL bEnabled = IsWindowEnabled();
    const bool bSelected = (draw.itemState & ODS_SELECTED) != 0;
    COLORREF crBack = GetSysColor(COLOR_WINDOW);
    COLORREF crText = GetAlertClassColor(RecordOf(draw.itemData), bEnabled);
    // Unlike the list above, a disabled list shows its selected row in the normal colours.
    if (bSelected && bEnabled) {
        crBack = GetSysColor(COLOR_HIGHLIGHT);
        crText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    CString strText;
    GetText(static_cast<int>(draw.itemID), strText);
    SetBkColor(draw.hDC, crBack);
    SetTextColor(draw.hDC, crText);
    const RECT& rc = draw.rcItem;
    ::ExtTextOut(draw.hDC, rc.left + 2, rc.top + 3, ETO_OPAQUE | ETO_CLIPPED, &rc, strText,
        static_cast<UINT>(strText.GetLength()), NULL);
    // Comes after the opaque text, which would otherwise paint over the frame.
    if (bSelected && ::GetFocus() == GetSafeHwnd())
        DrawFocusRect(draw.hDC, &rc);
}

} // namespace wizpages
