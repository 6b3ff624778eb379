// The dialog in which the user picks the indicator of one sub-chart slot
// from the numbered catalogue and sets its parameters. Values edited for an
// indicator are kept while the dialog is open, so switching back finds them.
#pragma once

#include "charts/settings/NumberedListBox.h"
#include "charts/settings/ParamPanelDlg.h"

class CKChartModeData;

class CIndicatorSelectDlg : public CParamPanelDlg {
public:
    explicit CIndicatorSelectDlg(CWnd* pParent = NULL);

    void SetSubChart(CKChartModeData* pData, int nSlot);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    UINT GetCurrentIndicator() const override;
    BOOL GetUnstoredParams(UINT nIndicator, int* pParams, CString* pText) const override;
    afx_msg void OnListSelChange();
    afx_msg LRESULT OnListKeySelect(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void LoadParams();
    void FillIndicatorList();
    int FindListIndex(int nIndicator) const;
    BOOL DecodeListIndex(int nIndex, int* pGroup, int* pPosition, int* pGroupID) const;
    // The panel set up for the list index, or emptied when it has no place.
    void PickListIndex(int nIndex);
    void OnSelectIndicator();

    CNumberedListBox m_wndList;
    int m_nGroupID;
    int m_nCurIndex;
    int m_nGroupSizes[5];
    int m_nGroupStarts[5];
    BOOL m_bNewSlot;
    int m_nFreq;
    CKChartModeData* m_pData;
};
