// The money market's detail strip above the deal list: another page of the
// same kind, whose filter goes to the window the list's pane names, and
// which is told the trading date.
#pragma once

#include "html/TickChartChequeRateHtmlWnd.h"

class RUVChequeRateDetailHtmlWnd : public CTickChartChequeRateHtmlWnd {
    DECLARE_DYNCREATE(RUVChequeRateDetailHtmlWnd)
public:
    RUVChequeRateDetailHtmlWnd();

    void BuildUrl() override;
    void SetNotifyWnd(HWND hWnd) { m_hNotifyWnd = hWnd; }
    HWND GetNotifyWnd() const { return m_hNotifyWnd; }
    // The window named gets the strip's filter, so that both show the same.
    void SendFilterToNotifyWnd() { SendFilterText(m_hNotifyWnd); }
    // The text rows the strip takes in its pane.
    int GetRowCount() const { return 8; }
    // "%Y/%m/%d", or "--/--/--" without a date.
    void OnTradeDateChange(const CString& strDate);
    CString GetTradeDate() const { return m_strTradeDate; }

    // The parts are kept even when they are refused.
    void ApplyFilterToNotifyWnd(const CString& strTerm, const CString& strCategory, const CString& strKind);
    void ExtraCallC(const CString& strA, const CString& strB, const CString& strC) override
    {
        ApplyFilterToNotifyWnd(strA, strB, strC);
    }

private:
    HWND m_hNotifyWnd = NULL;
    CString m_strTradeDate;
};
