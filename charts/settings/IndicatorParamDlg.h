// The dialog in which the user edits the parameters of the indicator a
// sub-chart slot already shows; the indicator itself stays.
#pragma once

#include "charts/settings/ParamPanelDlg.h"

class CKChartModeData;

class CIndicatorParamDlg : public CParamPanelDlg {
public:
    explicit CIndicatorParamDlg(CWnd* pParent = NULL);

    void SetSubChart(CKChartModeData* pData, int nSlot);
    void ShowNoParamNote();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    UINT GetCurrentIndicator() const override;
    void OnNoParams() override;

private:
    void LoadParams();
    // The record's place in its group; FALSE for a negative group.
    BOOL FindIndicator(int nGroupID, int* pGroup, int* pPosition);
    void ShowTitles();

    CString m_strIndicatorName;
    CString m_strGroupName;
};
