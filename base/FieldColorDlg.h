// CFieldColorDlg: six colours per quote field, one field group (combo 1242)
// shown at a time.
#pragma once

#include "base/ColorRowsDlg.h"
#include "platform/mfc/ComboBox.h"

#include <vector>

class CMUTitleMgr;

#define FIELDCOLORDLG_IDD 359

class CFieldColorDlg : public CColorRowsDlg {
public:
    // Without a title manager the dialog shows no groups.
    CFieldColorDlg(CWnd* pParent, CMUTitleMgr* pTitles);

    // The held rows of the group's fields, in the group's order: the
    // excluded fields and the fields without a row are left out.
    std::vector<int> RowsOfGroup(int nGroupID) const;

protected:
    BOOL OnInitDialog() override;
    UINT GetFirstTitle() const override { return 37025; }
    int MeasureFirstColumn() override;
    void ResetRows() override;
    COLORREF GetDefaultColor(int nCol) const override;

    afx_msg void OnGroupChosen();
    DECLARE_MESSAGE_MAP()

private:
    CMUTitleMgr* m_pTitles;
    CComboBox m_groups;
};
