/*
 * Measures, sizes and draws the lists of the account views in the paint manager's bold font, and
 * copies orders and chosen accounts into the containers a caller passes. A message handed to
 * HandleOwnerDrawnList goes to GetListItemHeight for WM_MEASUREITEM and to DrawListItem for
 * WM_DRAWITEM, which a list sends once MakeOwnerDrawn has set its style. AutoSizeListColumns
 * measures the cells present at the call, so it belongs after the list is filled. Column fitting,
 * row height and drawing each select the same font, so a change of font has to be made in all
 * three.
 */
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muTrade/TradeColor.h"
#include "platform/kit.h"
#include "trade/viewbase/ViewTitleBase.h"

#include <algorithm>

namespace {
const char kReferenceChar[] = "國";
const UINT kDrawFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP | DT_END_ELLIPSIS;
const int kCellInset = 4;
const int kEvenBack = 18;
const int kEvenText = 19;

// DT_CALCRECT only grows the rectangle and draws nothing; the result depends on the font selected
// into dc at the call.
int TextWidth(CDC& dc, const CString& strText)
{
    CRect rc(0, 0, 0, 0);
    dc.DrawText(strText, &rc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return rc.Width();
}

UINT AlignFlags(int nAlign)
{
    // Right wins when both bits are set; neither bit means left.
    if (nAlign & LISTCELL_RIGHT)
        return DT_RIGHT;
    return (nAlign & LISTCELL_CENTER) ? DT_CENTER : DT_LEFT;
}

void DrawCell(CDC* pDC, CRect rc, const CString& strText, UINT nAlign, COLORREF clrText, const COLORREF* pBack)
{
    // The fill comes before the inset, so the colour covers the whole cell while the text keeps 4
    // pixels free on either side. A null pBack leaves what is already there.
    if (pBack != nullptr)
        pDC->FillSolidRect(&rc, *pBack);
    pDC->SetTextColor(clrText);
    rc.DeflateRect(kCellInset, 0);
    pDC->DrawText(strText, &rc, kDrawFlags | nAlign);
}
}

BOOL CViewTitleBase::AutoSizeListColumns(CXTListCtrl* pList, int nList)
{
    if (nList != 0 && nList != 1)
        return FALSE;
    // Cleared before the list is checked, so a failed fit leaves width 0 and no needed widths; a
    // bad nList returns earlier and changes nothing.
    m_nListWidth[nList] = 0;
    m_arrColWidth.clear();
    if (pList == nullptr || pList->GetSafeHwnd() == nullptr)
        return FALSE;
    CClientDC dc(pList);
    CFont* pOldFont = dc.SelectObject(XTPPaintManager()->GetRegularBoldFont());
    const int nRef = TextWidth(dc, kReferenceChar);
    CHeaderCtrl* pHeader = pList->GetHeaderCtrl();
    const int nColumns = pHeader != nullptr ? pHeader->GetItemCount() : 0;
    for (int i = 0; i < nColumns; ++i) {
        char szText[256] = {};
        HDITEM item {};
        item.mask = HDI_TEXT;
        item.pszText = szText;
        item.cchTextMax = sizeof(szText);
        pHeader->GetItem(i, &item);
        int nWidest = 0;
        for (int r = 0; r < pList->GetItemCount(); ++r) {
            const CString strCell = pList->GetItemText(r, i);
            // The width is taken from the text ConvertNumber returns, not from the raw cell.
            if (!strCell.IsEmpty())
                nWidest = std::max(nWidest, TextWidth(dc, COrderUtil::ConvertNumber(strCell, -1)));
        }
        // One and a half reference characters and 4 pixels are added to the wider of header and
        // cells: with a reference of 16, a header of 40 and a widest cell of 60 the column needs
        // 24 + 60 + 4 = 88.
        m_arrColWidth.push_back(static_cast<int>(nRef * 1.5 + std::max(TextWidth(dc, szText), nWidest) + 4));
    }
    dc.SelectObject(pOldFont);
    if (m_arrColWidth.empty())
        return FALSE;
    for (int i = 0; i < static_cast<int>(m_arrColWidth.size()); ++i) {
        // A column now 100 wide that needs 88 stays at 100, and 100 is what goes into the sum.
        const int nWidth = std::max(pList->GetColumnWidth(i), static_cast<int>(m_arrColWidth[static_cast<size_t>(i)]));
        m_nListWidth[nList] += nWidth;
        pList->SetColumnWidth(i, nWidth);
    }
    return TRUE;
}

int CViewTitleBase::GetFirstColumnFormat(int)
{
    return LISTCELL_CENTER;
}

int CViewTitleBase::GetListItemHeight()
{
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(XTPPaintManager()->GetRegularBoldFont());
    CRect rc(0, 0, 0, 0);
    dc.DrawText(kReferenceChar, &rc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    dc.SelectObject(pOldFont);
    // The fraction is cut off: a character 17 high gives 27.2, so a row of 27.
    return static_cast<int>(rc.Height() * 1.6);
}

void CViewTitleBase::MakeOwnerDrawn(CListCtrl& list)
{
    // The style goes on before the font: only an owner-drawn list asks for its row height.
    list.ModifyStyle(0, LVS_OWNERDRAWFIXED);
    list.SetFont(list.GetFont());
}

BOOL CViewTitleBase::HandleOwnerDrawnList(UINT message, WPARAM wParam, LPARAM lParam, UINT nID, CListCtrl* pList)
{
    // Both messages carry the control's id in wParam and a structure's address in lParam, so this
    // one test covers both casts below.
    if (wParam != nID || lParam == 0)
        return FALSE;
    if (message == WM_DRAWITEM) {
        // The empty format list makes DrawListItem fall back to its default colours and the
        // columns' own alignment.
        DrawListItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam), pList, CListCellFormats(), FALSE);
        return TRUE;
    }
    if (message == WM_MEASUREITEM) {
        reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)->itemHeight = static_cast<UINT>(GetListItemHeight());
        return TRUE;
    }
    return FALSE;
}

BOOL CViewTitleBase::DrawListItem(LPDRAWITEMSTRUCT lpDIS, CListCtrl* pList, const CListCellFormats& formats, BOOL bPerRow)
{
    if (pList == nullptr || lpDIS == nullptr)
        return FALSE;
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    // Clip region, font, text colour and background mode all change below; RestoreDC at the end
    // puts them back, so no return may come in between.
    const int nSaved = pDC->SaveDC();
    const int nItem = static_cast<int>(lpDIS->itemID);
    const int nItems = std::max(1, pList->GetItemCount());
    // Per row, the formats lie row after row: 15 formats for 3 rows make 5 a row, and item 2
    // starts at 10. Otherwise every row uses the formats from 0. At least one item is assumed to
    // keep the division valid.
    const size_t nRowBase = bPerRow ? formats.size() / static_cast<size_t>(nItems) * static_cast<size_t>(nItem) : 0;
    CRect rcBounds;
    CRect rcLabel;
    pList->GetItemRect(nItem, &rcBounds, LVIR_BOUNDS);
    pList->GetItemRect(nItem, &rcLabel, LVIR_LABEL);
    // LVIR_BOUNDS spans all columns, so the first cell is cut out by the width of column 0. The
    // clip holds its text there, as DT_NOCLIP keeps DrawText from doing so.
    CRect rcCell(rcBounds.left, rcBounds.top, rcBounds.left + pList->GetColumnWidth(0), rcBounds.bottom);
    pDC->IntersectClipRect(&rcCell);
    pDC->SelectObject(XTPPaintManager()->GetRegularBoldFont());
    pDC->SetBkMode(TRANSPARENT);

    const CString strFirst = pList->GetItemText(nItem, 0);
    if (!strFirst.IsEmpty()) {
        if (nRowBase < formats.size()) {
            const LISTCELLFORMAT& format = formats[nRowBase];
            DrawCell(pDC, rcLabel, strFirst, AlignFlags(format.nAlign), format.clrText, &format.clrBack);
        } else {
            const COLORREF clrBack = GetColor(kEvenBack);
            DrawCell(pDC, rcLabel, strFirst, AlignFlags(GetFirstColumnFormat(nItem)), GetColor(kEvenText), &clrBack);
        }
    }

    CRect rcClient;
    pList->GetClientRect(&rcClient);
    CRect rcRow = rcBounds;
    rcRow.right = std::max(rcRow.right, rcClient.right);
    CRgn rgnRow;
    rgnRow.CreateRectRgnIndirect(&rcRow);
    // Replaces the first cell's clip, which would hide the other columns, with the full row out to
    // the client edge.
    pDC->SelectClipRgn(&rgnRow);

    LVCOLUMN column {};
    column.mask = LVCF_FMT | LVCF_WIDTH;
    // GetColumn fails past the last column, which ends the loop. The cell rectangle moves on
    // before the empty-text check, so a skipped cell still takes up its width.
    for (int i = 1; pList->GetColumn(i, &column); ++i) {
        rcCell.left = rcCell.right;
        rcCell.right = rcCell.left + column.cx;
        const CString strText = pList->GetItemText(nItem, i);
        if (strText.IsEmpty())
            continue;
        const size_t nEntry = nRowBase + static_cast<size_t>(i);
        if (nEntry < formats.size()) {
            const LISTCELLFORMAT& format = formats[nEntry];
            DrawCell(pDC, rcCell, strText, AlignFlags(format.nAlign), format.clrText, &format.clrBack);
            continue;
        }
        const int nFormat = column.fmt & LVCFMT_JUSTIFYMASK;
        const UINT nAlign = nFormat == LVCFMT_RIGHT ? DT_RIGHT : nFormat == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
        // Odd columns get black text and no fill; even ones get the same colours as column 0
        // without a format.
        if (i % 2 == 1) {
            DrawCell(pDC, rcCell, strText, nAlign, RGB(0, 0, 0), nullptr);
        } else {
            const COLORREF clrBack = GetColor(kEvenBack);
            DrawCell(pDC, rcCell, strText, nAlign, GetColor(kEvenText), &clrBack);
        }
    }
    pDC->RestoreDC(nSaved);
    return TRUE;
}

CString CViewTitleBase::GetOrderTypeText(int nOrderType)
{
    // The order type is the index, as the ids do not run in sequence: type 1 loads 38082, type 11
    // loads 38080.
    static const UINT kTexts[] = {37145, 38082, 37147, 37148, 37149, 37150, 37151, 37152, 37198, 37199, 37200, 38080};
    if (nOrderType < 0 || nOrderType >= static_cast<int>(sizeof(kTexts) / sizeof(kTexts[0])))
        return CString();
    return CStrUtil::LoadResourceString(kTexts[nOrderType]);
}

BOOL CViewTitleBase::CopyOrdersFromVector(const std::vector<COrder>& orders, CPtrArray& destination)
{
    // A CPtrArray does not delete what it points to, so the receiver of the array must delete each
    // copy.
    destination.SetSize(static_cast<INT_PTR>(orders.size()));
    for (size_t i = 0; i < orders.size(); ++i)
        destination[static_cast<INT_PTR>(i)] = new COrder(orders[i]);
    return TRUE;
}

BOOL CViewTitleBase::FillRequestAccounts(ITSObject* pObject, std::vector<ZKP_ACCOUNT_INFO>& accounts) const
{
    CComboBox* pCombo = GetAccountCombo();
    const int nSelected = pCombo != nullptr ? pCombo->GetCurSel() : CB_ERR;
    if (nSelected == CB_ERR)
        return FALSE;
    auto append = [&](const TSAccountRecord& record) {
        ZKP_ACCOUNT_INFO account {};
        DealMgr()->BuildRequestAccInfo(pObject, &account, record.m_strID, record.m_strKey, VIEWTITLE_REQUEST_KIND);
        accounts.push_back(account);
    };
    // Null item data marks the all-accounts entry; a real account is added alone.
    if (const auto* pChosen = static_cast<const TSAccountRecord*>(pCombo->GetItemDataPtr(nSelected))) {
        append(*pChosen);
        return TRUE;
    }
    // Starts at 1 because the all-accounts entry is entry 0. Records are appended to what accounts
    // already holds, and those added before a FALSE stay in it.
    for (int i = 1; i < pCombo->GetCount(); ++i) {
        const auto* pAccount = static_cast<const TSAccountRecord*>(pCombo->GetItemDataPtr(i));
        if (pAccount == nullptr)
            return FALSE;
        append(*pAccount);
    }
    return TRUE;
}
