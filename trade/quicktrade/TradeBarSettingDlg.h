// The trade-bar settings dialogs (template 11053): the eight volume presets,
// single or double click, right-click cancel, the send flag and multi-price
// orders of one settings record. OK saves the record; Cancel leaves it.
// CTradeBarSettingDlg2 keeps the stock window's one price a click.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/Dialog.h"
#include "trade/quicktrade/TradeBarSetting.h"

#define TRADEBARSETTING_IDD 11053

class CTradeBarSettingDlgBase : public CDialog {
public:
    explicit CTradeBarSettingDlgBase(CWnd* pParent);

protected:
    // The dialog's copies of a record's values.
    struct Values {
        CUIntArray volumes;
        int nClickMode = 1;
        int nRightClickCancel = 0;
        int nSendFlag = 0;
        int nMultiOrder = 0;
        int nMultiStep = 1;
        int nMultiCount = 1;
    };
    // NULL without one.
    virtual CTradeBarSettingBase* GetRecord() const = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSingleClick();
    afx_msg void OnDoubleClick();
    afx_msg void OnRightClickCancel();
    afx_msg void OnSendFlag();
    afx_msg void OnMultiOrder();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    Values m_values;

};

// One dialog's record, not owned.
template <class TRecord>
class CTradeBarSettingDlgOf : public CTradeBarSettingDlgBase {
public:
    explicit CTradeBarSettingDlgOf(CWnd* pParent) : CTradeBarSettingDlgBase(pParent) {}
    void SetSetting(TRecord* pSetting) { m_pSetting = pSetting; }
    TRecord* GetSetting() const { return m_pSetting; }

protected:
    CTradeBarSettingBase* GetRecord() const override { return m_pSetting; }

private:
    TRecord* m_pSetting = NULL;
};

class CTradeBarSettingDlg : public CTradeBarSettingDlgOf<CTradeBarSetting> {
public:
    explicit CTradeBarSettingDlg(CWnd* pParent = NULL) : CTradeBarSettingDlgOf(pParent) {}
};

class CTradeBarSettingDlg2 : public CTradeBarSettingDlgOf<CTradeBarSetting2> {
public:
    explicit CTradeBarSettingDlg2(CWnd* pParent = NULL) : CTradeBarSettingDlgOf(pParent) {}

protected:
    BOOL OnInitDialog() override;
};

class CTradeBarSettingDlg3 : public CTradeBarSettingDlgOf<CTradeBarSetting3> {
public:
    explicit CTradeBarSettingDlg3(CWnd* pParent = NULL) : CTradeBarSettingDlgOf(pParent) {}
};
