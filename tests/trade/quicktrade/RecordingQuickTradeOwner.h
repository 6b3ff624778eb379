// A variant-3 quick-trade owner that records the panes' calls, one line
// each, and holds the settings and the side-bar status they read.
#pragma once

#include "trade/quicktrade/QuickTradeOwner.h"
#include "trade/quicktrade/TradeBarSetting.h"

#include <string>
#include <vector>

inline std::string PriceText(double d)
{
    CString str;
    str.Format("%.0f", d);
    return static_cast<LPCTSTR>(str);
}

class CRecordingQuickTradeOwner : public IQuickTradeOwner {
public:
    BOOL CancelOrders(int nSide) override { return Note("CancelOrders " + std::string(1, static_cast<char>(nSide))); }
    BOOL CancelOrdersAt(double dPrice, int nSide) override
    {
        return Note("CancelOrdersAt " + PriceText(dPrice) + " " + std::string(1, static_cast<char>(nSide)));
    }
    BOOL SendOrders(int nSide, int nPriceType, const CArray<double, double>& prices) override
    {
        std::string strCall = "SendOrders " + std::string(1, static_cast<char>(nSide)) + " " + std::to_string(nPriceType);
        for (INT_PTR i = 0; i < prices.GetSize(); ++i)
            strCall += " " + PriceText(prices[i]);
        return Note(strCall);
    }
    BOOL SendOrder(int nSide, int nPriceType, double dPrice) override
    {
        return Note("SendOrder " + std::string(1, static_cast<char>(nSide)) + " " + std::to_string(nPriceType) + " "
            + PriceText(dPrice));
    }
    BOOL Refresh(int) override { return TRUE; }
    CTradeBarSetting3* GetSetting() override { return &m_setting; }
    BOOL ApplySettings(CTradeBarSetting3*, BOOL) override { return TRUE; }
    CSideBarStatus* GetSideBarStatus() override { return &m_status; }
    BOOL ApplySideBarStatus(CSideBarStatus*) override { return TRUE; }
    BOOL ChangeSymbol(const CString& s, int n) override { return Note("ChangeSymbol " + std::string(s) + " " + std::to_string(n)); }
    BOOL TrimFinished() override { return TRUE; }
    BOOL ResetQuery() override { return Note("ResetQuery"); }
    BOOL ToggleSidePanel(int) override { return TRUE; }
    BOOL OnNumberKey(int n) override { return Note("OnNumberKey " + std::to_string(n)); }
    BOOL FocusByMode() override { return TRUE; }
    BOOL FocusLadder(int n) override { return Note("FocusLadder " + std::to_string(n)); }

    std::vector<std::string> m_calls;
    CTradeBarSetting3 m_setting;
    CSideBarStatus m_status;

private:
    BOOL Note(const std::string& strCall)
    {
        m_calls.push_back(strCall);
        return TRUE;
    }
};
