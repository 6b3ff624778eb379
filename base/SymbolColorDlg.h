// CSymbolColorDlg: six colours per symbol list of the information data.
#pragma once

#include "base/ColorRowsDlg.h"

class CColorSet;

#define SYMBOLCOLORDLG_IDD 358

class CSymbolColorDlg : public CColorRowsDlg {
public:
    // The colour set gives the reset colours of the first six lists.
    CSymbolColorDlg(CWnd* pParent, CColorSet* pColorSet);

protected:
    BOOL OnInitDialog() override;
    UINT GetFirstTitle() const override { return 37011; }
    int MeasureFirstColumn() override;
    void ResetRows() override;
    COLORREF GetDefaultColor(int nCol) const override;

private:
    CColorSet* m_pColorSet;
};
