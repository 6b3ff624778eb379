#include "frame/CommandListBox.h"

#include "base/TextUtil.h"
#include "frame/MainFrame.h"
#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPImageManagerIcon.h"

namespace {
const UINT kSeparatorCaption = 36072;
const int kIconSize = 16;
const int kRowMargin = 2;
}

CString CCommandListBox::GetCommandCaption(UINT nCmd)
{
    if (nCmd == CMDLIST_SEPARATOR)
        return LoadResString(kSeparatorCaption);
    CString str = LoadResString(nCmd);
    int nBreak = str.Find('\n');
    if (nBreak < 0)
        return CString();
    CString strRest = str.Mid(nBreak + 1);
    int nNext = strRest.Find('\n');
    return nNext < 0 ? strRest : strRest.Left(nNext);
}

int CCommandListBox::AddCommand(UINT nCmd)
{
    return InsertCommand(-1, nCmd);
}

int CCommandListBox::InsertCommand(int nIndex, UINT nCmd)
{
    int nItem = InsertString(nIndex, GetCommandCaption(nCmd));
    if (nItem < 0)
        return -1;
    SetItemData(nItem, nCmd);
    return nItem;
}

BOOL CCommandListBox::DeleteItem(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    return DeleteString(static_cast<UINT>(nIndex)) >= 0;
}

BOOL CCommandListBox::Move(int nIndex, int nStep)
{
    int nTarget = nIndex + nStep;
    if (nIndex < 0 || nIndex >= GetCount() || nTarget < 0 || nTarget >= GetCount())
        return FALSE;
    UINT nCmd = GetItemCommand(nIndex);
    DeleteItem(nIndex);
    return InsertCommand(nTarget, nCmd) == nTarget;
}

BOOL CCommandListBox::MoveUp(int nIndex)
{
    return Move(nIndex, -1);
}

BOOL CCommandListBox::MoveDown(int nIndex)
{
    return Move(nIndex, 1);
}

UINT CCommandListBox::GetItemCommand(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return 0;
    return static_cast<UINT>(GetItemData(nIndex));
}

void CCommandListBox::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    if ((GetStyle() & LBS_OWNERDRAWFIXED) != 0)
        SetItemHeight(0, kIconSize + 2 * kRowMargin);
}

void CCommandListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const int nRow = static_cast<int>(lpDrawItemStruct->itemID);
    if (pDC == NULL || nRow < 0 || nRow >= GetCount())
        return;
    const CRect rc(lpDrawItemStruct->rcItem);
    const BOOL bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    pDC->FillSolidRect(&rc, ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const UINT nCmd = GetItemCommand(nRow);
    CMainFrame* pMain = GetMainFrameOf(this);
    CXTPCommandBars* pBars = pMain != NULL ? pMain->GetCommandBars() : NULL;
    CXTPImageManager* pImages = pBars != NULL ? pBars->GetImageManager() : NULL;
    if (CXTPImageManagerIcon* pIcon = pImages != NULL ? pImages->GetImage(nCmd, kIconSize) : NULL)
        pIcon->Draw(pDC, CPoint(rc.left + kRowMargin, rc.top + (rc.Height() - kIconSize) / 2), CSize(kIconSize, kIconSize));
    CString strText;
    GetText(nRow, strText);
    CRect rcText = rc;
    rcText.left += kIconSize + 3 * kRowMargin;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    pDC->DrawText(strText, &rcText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}
