// The part of the sub-chart indicator dialogs that shows and edits one
// indicator's parameters: up to three number rows, one text row with its
// chooser, or nothing; one indicator takes its second number from a pair of
// choice buttons.
#pragma once

#include "charts/indicators/IndicatorInfoMap.h"
#include "charts/settings/ParamRowTable.h"
#include "charts/settings/SubChartParam.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/mfc.h"

class CKChartModeData;

class CParamPanelDlg : public CDialog {
public:
    CParamPanelDlg(UINT nTemplate, CWnd* pParent);

    // The edited record replaces the slot's of the settings' frequency.
    void ApplyTo(CKChartModeData* pData) const;
    const SubChartParam& GetRecord() const { return m_record; }

    void SetupNumbers(const ParamRowSetup& setup);
    void SetupText(UINT nIndicator);
    void SetupNoParams();

    void ShowParamRow(int nRow, BOOL bShow, const CString& strCaption);
    void SetParamRange(int nRow, int nMin, int nMax);
    void SetParamValue(int nRow, int nValue);
    void ResetParamValue(int nRow);
    void HideParamRows(int nFirstRow);
    void ShowTextRow(int nCmdShow);
    void HideTextRow() { ShowTextRow(SW_HIDE); }
    void SetTextReadOnly(BOOL bReadOnly);
    void ShowTextParam(const CString& strValue, UINT nIndicator);
    BOOL ResolveSymbolText(const CString& strTyped);
    BOOL CheckSymbolText(BOOL bAllowEmpty);
    BOOL ShowChoicePair(BOOL bShow);
    void SetChoice(int nChoice);
    int GetChoice() const;

protected:
    // The indicator whose parameters the panel shows; 0 for none.
    virtual UINT GetCurrentIndicator() const = 0;
    // The numbers of an indicator the store knows nothing of; FALSE leaves
    // the rows' values as they are.
    virtual BOOL GetUnstoredParams(UINT nIndicator, int* pParams, CString* pText) const;
    virtual void OnNoParams();

    // The rows' exchange: values in and out, the second range tied to the
    // first where it must not go below it, then the ranges checked.
    void ExchangeRows(CDataExchange* pDX);
    void LinkSecondRange();
    void PrepareTextButton();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg void OnTextButton();
    afx_msg void OnKillFocusText();

    DECLARE_MESSAGE_MAP()

    // The slot's record as edited, a copy until ApplyTo.
    SubChartParam m_record;
    int m_nSlot;
    CMUSpinBox m_spin[3];
    int m_nValues[3];
    CMUIconButton m_btnText;
    CToolTipCtrl m_tip;
    // The raw value (a symbol or a list code), never what the edit shows.
    CString m_strTextParam;
    CIndicatorInfoMap m_store;
    CParamRowTable m_rows;
    CButton m_btnChoice1;
    CButton m_btnChoice2;
    // Set while Enter resolves a typed symbol, so leaving the edit does not
    // resolve it a second time.
    BOOL m_bResolving;
};
