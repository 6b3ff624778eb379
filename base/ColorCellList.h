// CColorCellList: the colour list of the field and symbol colour dialogs: it
// also keeps the three rule codes -1, -2 and -3, shown as those texts, and
// asks its owner dialog for the popup's colours.
#pragma once

#include "base/ColorListCtrl.h"

class CColorRowsDlg;

class CColorCellList : public CColorListCtrl {
public:
    explicit CColorCellList(CColorRowsDlg* pOwner) : m_pOwner(pOwner) {}

    CString ColorToText(COLORREF clr) override;
    COLORREF TextToColor(const CString& str) override;
    BOOL GetItemColor(int nRow, int nCol, COLORREF* pColor) override;
    BOOL GetPopupColors(int nRow, int nCol, int* pCount, const COLORREF** ppColors, COLORREF* pDefault) override;

    static BOOL IsRuleCode(COLORREF clr);

protected:
    CMyXTColorPopup* NewColorPopup() override;

private:
    CColorRowsDlg* m_pOwner;
};
