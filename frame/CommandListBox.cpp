#include "frame/CommandListBox.h"

#include "app/MucMgr.h"

namespace {
const UINT kSeparatorCaption = 36072;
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
