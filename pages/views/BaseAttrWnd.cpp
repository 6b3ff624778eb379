/*
 * Draws a symbol's name and quote fields as one row of text and makes the name act as a link for
 * hovering, clicking and the context menu. It keeps no symbol of its own: the key and font are
 * fetched from the parent view at each use, so the parent need only invalidate it after a change.
 * An item number leads through GetItemField to a field, and text, colours and widths all build on
 * that. Screen and print output share DrawBuffered and one static memory DC cache.
 */
#include "pages/views/BaseAttrWnd.h"

#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/ModalGuard.h"
#include "base/QuoteFieldColors.h"
#include "base/MainWindow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "pages/views/BaseAttrViewWnd.h"
#include "pages/views/muView.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteCellColors.h"
#include "quotedata/StockMgr.h"
#include "base/SymbolTypeText.h"

#include <memory>

IMPLEMENT_DYNCREATE(CBaseAttrWnd, CWnd)

CMemDCCache CBaseAttrWnd::s_cache;

namespace {

// The order is that of the items on the row: the name, one value without a caption, then the
// values that each follow a caption. The caption strings from 42060 on must keep the same order.
const int kFields[] = {2, 47, 48, 78, 79, 51, 52};
const UINT kFirstCaption = 42060;
const UINT kCmdAddToList = 6118;
const UINT kAddToListText = 40031;
const int kFieldLast = 48;
const int kFieldChange = 78;
const int kFieldChangePct = 79;
const int kFieldTickVolume = 51;
const int kFieldTotalVolume = 52;
const int kFieldLimitUp = 10;
const int kFieldLimitDown = 11;
// The smallest int marks a field without a value. It is itself negative, so it has to be ruled out
// before a sign test.
const int kNoValue = static_cast<int>(0x80000000u);
const int kColorBack = 20;
const int kColorText = 21;
const int kColorUp = 28;
const int kColorDown = 29;
const int kColorAtLimitUp = 31;
const int kColorAtLimitDown = 33;
const int kTextFont = 0;
const int kMargin = 3;
const int kItemGap = 10;

} // namespace

BEGIN_MESSAGE_MAP(CBaseAttrWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_LBUTTONDOWN()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CStockKey* CBaseAttrWnd::GetStockKey()
{
    // Any other parent gives no key. The pointer stays the view's, which deletes it when it binds
    // another symbol, so it is fetched anew and not stored.
    auto* pView = dynamic_cast<CBaseAttrViewWnd*>(GetParent());
    return pView != NULL ? pView->GetStockKey() : NULL;
}

CString CBaseAttrWnd::GetDisplayName()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return CString();
    CString strID;
    pKey->GetID(strID, 0);
    return GetSymbolDisplayName(strID, "", TRUE);
}

// Odd items are values, even ones after 0 are captions and give 0. Item 1 gives kFields[1], field
// 47; item 3 gives kFields[2], field 48.
int CBaseAttrWnd::GetItemField(int nItem)
{
    if (nItem == 0)
        return kFields[0];
    return nItem > 0 && nItem < BASEATTR_ITEM_COUNT && nItem % 2 == 1 ? kFields[(nItem - 1) / 2 + 1] : 0;
}

CString CBaseAttrWnd::GetItemText(int nItem)
{
    if (nItem == 0)
        return GetDisplayName();
    const int nField = GetItemField(nItem);
    // A caption stands just before its value: item 4 loads string 42062 and item 5 is field 78.
    if (nField == 0)
        return LoadResString(kFirstCaption + static_cast<UINT>(nItem / 2));
    CStockKey* pKey = GetStockKey();
    CString strValue;
    if (pKey == NULL)
        return strValue;
    pKey->GetFieldString(nField, strValue, 0);
    // The two volume fields carry the symbol type's unit behind the number.
    if (nField == kFieldTickVolume || nField == kFieldTotalVolume) {
        CString strUnit;
        GetSymbolTypeText(pKey, strUnit);
        strValue += strUnit;
    }
    return strValue;
}

// Both colours get the defaults first, so captions, and all items when there is no key, can return
// early with something valid.
void CBaseAttrWnd::GetItemColors(int nItem, CColorSet* pColors, COLORREF& crText, COLORREF& crBack)
{
    CStockKey* pKey = GetStockKey();
    crBack = pColors->GetColor(kColorBack);
    crText = pColors->GetColor(kColorText);
    const int nField = GetItemField(nItem);
    if (pKey == NULL || (nField == 0 && nItem != 0))
        return;
    if (nItem == 0) {
        CString strID;
        pKey->GetID(strID, 0);
        crText = GetSymbolColor2(strID, pColors);
        return;
    }
    const int nValue = pKey->GetField(nField);
    if (nField == kFieldLast) {
        crText = GetPriceColor(this, pColors, pKey, nValue, nField, 0, 0, FALSE);
        // A price shown as "--" gets no limit background, even if the raw number equals a limit.
        if (GetItemText(nItem) == "--")
            return;
        const int nUp = pKey->GetField(kFieldLimitUp);
        const int nDown = pKey->GetField(kFieldLimitDown);
        if (nUp != kNoValue && nUp == nValue)
            crBack = pColors->GetColor(kColorAtLimitUp);
        // Tested after the upper limit and not instead of it, so if both limits equal the price,
        // the lower limit's colour wins.
        if (nDown != kNoValue && nDown == nValue)
            crBack = pColors->GetColor(kColorAtLimitDown);
    } else if (nField == kFieldChange) {
        if (nValue != kNoValue && nValue > 0)
            crText = pColors->GetColor(kColorUp);
        else if (nValue != kNoValue && nValue < 0)
            crText = pColors->GetColor(kColorDown);
    } else if (nField == kFieldChangePct) {
        crText = GetChangeColor(pKey, pColors);
    }
}

// Without a view or font the rectangles are left as they came.
void CBaseAttrWnd::CalcItemRects(CDC* pDC, CRect* pRects)
{
    auto* pView = dynamic_cast<CBaseAttrViewWnd*>(GetParent());
    CFontRef* pFont = pView != NULL ? pView->GetFont(kTextFont) : NULL;
    if (pFont != NULL)
        LayoutItems(pDC, pFont, pRects);
}

// Each item starts where the one before it ended, so they must be measured from left to right. A
// name 50 wide spans 3 to 53, item 1 starts at 56, and later items follow 10 pixels after their
// neighbour. The font stays selected in the DC; Draw puts the old one back.
void CBaseAttrWnd::LayoutItems(CDC* pDC, CFontRef* pFont, CRect* pRects)
{
    pDC->SelectObject(pFont->GetFont());
    // One full-height character sets the height of every item, so the row does not depend on the
    // texts in it.
    const int h = pFont->CalcTextSizeCached(pDC, "國").cy;
    for (int i = 0; i < BASEATTR_ITEM_COUNT; ++i) {
        const int w = pFont->CalcTextSizeCached(pDC, GetItemText(i)).cx;
        const int nLeft = i == 0 ? kMargin : pRects[i - 1].right + (i == 1 ? kMargin : kItemGap);
        pRects[i] = CRect(nLeft, kMargin, nLeft + w, kMargin + h);
    }
}

// Uses the same layout as the drawing, so the area that reacts to the mouse is the one where the
// name is seen.
CRect CBaseAttrWnd::GetNameRect(CDC* pDC)
{
    CRect rects[BASEATTR_ITEM_COUNT];
    CalcItemRects(pDC, rects);
    return rects[0];
}

void CBaseAttrWnd::Draw(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    // Filled before the key is checked, so a page without a symbol shows an empty strip and no old
    // text.
    pDC->FillSolidRect(&rc, pColors->GetColor(kColorBack));
    if (GetStockKey() == NULL)
        return;
    // Saved here because CalcItemRects selects the strip's font.
    CFont* pOldFont = pDC->GetCurrentFont();
    CRect rects[BASEATTR_ITEM_COUNT];
    CalcItemRects(pDC, rects);
    // Opaque text is what makes the limit colours visible behind the price.
    const int nOldMode = pDC->SetBkMode(OPAQUE);
    for (int i = 0; i < BASEATTR_ITEM_COUNT; ++i) {
        COLORREF crText = 0;
        COLORREF crBack = 0;
        GetItemColors(i, pColors, crText, crBack);
        pDC->SetTextColor(crText);
        pDC->SetBkColor(crBack);
        CString strText = GetItemText(i);
        pDC->DrawText(strText, &rects[i], DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // The hover underline is a bar one pixel high in the name's colour. FillSolidRect changes
        // the background colour, which the next item sets again.
        if (i == 0 && m_bHover)
            pDC->FillSolidRect(rects[0].left, rects[0].bottom - 1, rects[0].Width(), 1, crText);
    }
    pDC->SetBkMode(nOldMode);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}

BOOL CBaseAttrWnd::IsPreviewing()
{
    IMainWindow* pMain = GetMainWindowOf(this);
    CmuView* pView = pMain != NULL ? pMain->GetActivePageView() : NULL;
    return pView != NULL && pView->IsPrintPreview();
}

// The screen gets a plain copy; print output goes through PaintFromMemDC, which is told whether a
// preview is running. If no memory DC is to be had, the row is drawn straight onto the target.
void CBaseAttrWnd::DrawBuffered(CDC* pDC, BOOL bDirect)
{
    CRect rc;
    GetClientRect(&rc);
    CDC* pMemDC = s_cache.GetMemDC(rc.Width(), rc.Height(), !IsPreviewing());
    if (pMemDC == NULL) {
        Draw(pDC);
        return;
    }
    Draw(pMemDC);
    if (bDirect)
        pDC->BitBlt(0, 0, rc.Width(), rc.Height(), pMemDC, 0, 0, SRCCOPY);
    else
        PaintFromMemDC(pDC, pMemDC, rc, IsPreviewing());
}

void CBaseAttrWnd::OnPaint()
{
    // Made before the early return, because it validates the window; otherwise Windows would go on
    // sending WM_PAINT.
    CPaintDC dc(this);
    CRect rcClip;
    ::GetClipBox(dc.GetSafeHdc(), &rcClip);
    if (rcClip.IsRectEmpty())
        return;
    DrawBuffered(&dc, TRUE);
}

BOOL CBaseAttrWnd::OnEraseBkgnd(CDC*)
{
    // Draw fills the whole client area, so erasing first would only flicker.
    return TRUE;
}

void CBaseAttrWnd::PrintTo(CDC* pDC)
{
    DrawBuffered(pDC, FALSE);
}

// Measured anew each time, since the name's width changes with symbol and font. Only this part of
// the row is repainted, without erasing.
void CBaseAttrWnd::InvalidateName()
{
    CClientDC dc(this);
    CRect rc = GetNameRect(&dc);
    rc.InflateRect(0, 0, 0, 1);
    InvalidateRect(&rc, FALSE);
}

void CBaseAttrWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // Windows ends the tracking once it has sent WM_MOUSELEAVE, so it is asked for again on every
    // move; without it the underline would stay after the mouse has left.
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 1};
    ::TrackMouseEvent(&track);
    CClientDC dc(this);
    m_bHover = GetStockKey() != NULL && GetNameRect(&dc).PtInRect(point);
    InvalidateName();
    CWnd::OnMouseMove(nFlags, point);
}

LRESULT CBaseAttrWnd::OnMouseLeave(WPARAM, LPARAM)
{
    m_bHover = FALSE;
    InvalidateName();
    return 1;
}

void CBaseAttrWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CStockKey* pKey = GetStockKey();
    CClientDC dc(this);
    // A click on the name hands the symbol to the main window's edit field; a click elsewhere just
    // goes on to the base class.
    if (pKey != NULL && GetNameRect(&dc).PtInRect(point)) {
        CString strID;
        pKey->GetID(strID, 0);
        if (IMainWindow* pMain = GetMainWindowOf(this))
            pMain->SetSymbolEditText(strID, FALSE, FALSE, TRUE, 0);
    }
    CWnd::OnLButtonDown(nFlags, point);
}

// The point comes in screen coordinates and is converted for the hit test. Off the name, or
// without a key or main window, no menu opens.
void CBaseAttrWnd::OnContextMenu(CWnd*, CPoint point)
{
    CStockKey* pKey = GetStockKey();
    IMainWindow* pMain = GetMainWindowOf(this);
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    CClientDC dc(this);
    const CRect rcName = GetNameRect(&dc);
    if (pKey == NULL || pMain == NULL || !rcName.PtInRect(ptClient))
        return;
    // The menu is owned here and must outlive TrackPopupMenu below.
    std::unique_ptr<CMenu> pMenu(pMain->CreateSymbolPopupMenu(pKey));
    if (pMenu == NULL)
        return;
    CString strID;
    pKey->GetID(strID, 0);
    // Set before the menu opens, because the chosen command goes to the frame window and not to
    // this strip.
    pMain->SetCommandText(strID);
    pMenu->AppendMenu(MF_STRING, kCmdAddToList, LoadResString(kAddToListText));
    // The menu hangs from the name's lower left corner, wherever in the name the click was.
    CPoint ptMenu(rcName.left, rcName.bottom);
    ClientToScreen(&ptMenu);
    CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RIGHTBUTTON, ptMenu.x, ptMenu.y, pMain->GetFrameWnd());
}

// The view calls this for its add command. It does nothing without a key, a manager or its symbol
// list manager.
void CBaseAttrWnd::AddToSymbolList()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || g_pStockMgr == NULL || g_pStockMgr->GetSymbolListMgr() == NULL)
        return;
    // Lives until the function returns, and so through the dialog.
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CString strID;
    pKey->GetID(strID, 0);
    CListID list;
    // The page's own list goes along to the dialog; a page without one passes a default ID.
    auto* pView = dynamic_cast<CBaseAttrViewWnd*>(GetParent());
    if (pView == NULL || !pView->GetPageListID(list))
        list = CListID();
    CMUSymbolListMgr* pLists = g_pStockMgr->GetSymbolListMgr();
    pLists->DoSymbolAddUI(pLists, g_pStockMgr->GetSymbolTableMgr(), GetSafeHwnd(), strID, list.GetID());
}
