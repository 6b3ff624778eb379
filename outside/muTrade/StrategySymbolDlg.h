// The symbol picker of the option strategy trading view: the contracts of
// the index's option or futures products, nearest month first, and the
// side of the leg to add.
#pragma once

#include "platform/mfc/Dialog.h"
#include "platform/mfc/ListBox.h"

#include <vector>

class CSymbolInfoFutOpt;

#define MUT_IDD_STRATEGY_SYMBOL 347
#define MUT_IDC_STRATEGY_SYMBOLS 1001
#define MUT_IDC_STRATEGY_BUY 1002
#define MUT_IDC_STRATEGY_SELL 1003

// The products a deal kind picks from: 1 futures, 2 options.
#define MUT_STRATEGY_DEAL_FUTURES 1
#define MUT_STRATEGY_DEAL_OPTION 2

class CStrategySymbolDlg : public CDialog {
public:
    // bSide: the user chooses the side too; otherwise the side stays 'B'.
    CStrategySymbolDlg(int nDealKind, BOOL bSide, CWnd* pParent);

    // The contracts of the deal kind's products in the order listed: an
    // option month's strikes each with its call and its put, months nearest
    // first; the futures products' contracts nearest first.
    static std::vector<CSymbolInfoFutOpt*> CollectSymbols(int nDealKind);
    static CString RowText(const CSymbolInfoFutOpt& info);

    const CString& GetSymbol() const { return m_strSymbol; }
    const CString& GetName() const { return m_strName; }
    int GetSide() const { return m_nSide; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_nDealKind;
    BOOL m_bSide;
    std::vector<CSymbolInfoFutOpt*> m_symbols;
    CListBox m_list;
    CString m_strSymbol;
    CString m_strName;
    int m_nSide = 'B';
};

// The strategy view's symbol picker: 1 with the chosen symbol, its name and
// side ('B' or 'S'); 0, leaving them, when cancelled or nothing is listed.
int StrategyGetSymbol(int nDealKind, int nFlag, CWnd* pParent, CString& strSymbol, CString& strName, int& nSide);
