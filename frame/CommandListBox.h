// A list of tool-bar commands: each row shows the command's icon, as the
// main window's command bars have it, and its caption, and keeps its
// number; the separator is the pseudo command 333.
#pragma once

#include "platform/mfc.h"

#define CMDLIST_SEPARATOR 333

class CCommandListBox : public CListBox {
public:
    // The caption a command shows in the list: the separator's own string,
    // else the second line of the command's string; empty without one.
    static CString GetCommandCaption(UINT nCmd);

    int AddCommand(UINT nCmd);
    int InsertCommand(int nIndex, UINT nCmd);
    BOOL DeleteItem(int nIndex);
    BOOL MoveUp(int nIndex);
    BOOL MoveDown(int nIndex);
    // 0 for a row outside the list.
    UINT GetItemCommand(int nIndex) const;

protected:
    // Rows as tall as a tool-bar icon with its margin.
    void PreSubclassWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    BOOL Move(int nIndex, int nStep);
};
