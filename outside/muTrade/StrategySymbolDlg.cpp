/*
 * Lets the user pick one contract, and if allowed its side, from a modal list. CollectSymbols
 * looks up fixed product ids in the shared CStockMgr2 tables, OnInitDialog fills the list from the
 * result, and OnOK turns the selected row back into a contract. StrategyGetSymbol runs the dialog
 * and copies the choice out only after OK.
 */
#include "outside/muTrade/StrategySymbolDlg.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/StrikeMonth.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/muCommon/muCommon.h"

namespace {

const char* const kOptionProducts[] = {"TXO00.TF"};
const char* const kFuturesProducts[] = {"FITX00.TF", "FIMTX00.TF"};

} // namespace

CStrategySymbolDlg::CStrategySymbolDlg(int nDealKind, BOOL bSide, CWnd* pParent)
    : CDialog(MUT_IDD_STRATEGY_SYMBOL, pParent), m_nDealKind(nDealKind), m_bSide(bSide)
{
}

// The pointers are borrowed from the product tables and must not be deleted. A deal kind other
// than the two known ones gives an empty vector.
std::vector<CSymbolInfoFutOpt*> CStrategySymbolDlg::CollectSymbols(int nDealKind)
{
    std::vector<CSymbolInfoFutOpt*> symbols;
    if (nDealKind == MUT_STRATEGY_DEAL_OPTION) {
        for (const char* pszProduct : kOptionProducts) {
            CStrikeMonth* pMonths = CStockMgr2::arrOption.LookupFromTargetID(pszProduct);
            // The null test sits in the loop condition, so a product missing from the table adds
            // nothing and the next one is still tried.
            for (int i = 0; pMonths != NULL && i < pMonths->GetMonthCount(); ++i) {
                const COptSymbolList* pList = pMonths->GetMonth(i);
                for (int j = 0; pList != NULL && j < pList->GetCount(); ++j)
                    symbols.push_back(pList->GetAt(j));
            }
        }
    } else if (nDealKind == MUT_STRATEGY_DEAL_FUTURES) {
        for (const char* pszProduct : kFuturesProducts) {
            CStrikeMonth* pContracts = CStockMgr2::arrFutures.LookupFromTargetID(pszProduct);
            for (int i = 0; pContracts != NULL && i < pContracts->GetFuturesCount(); ++i)
                symbols.push_back(pContracts->GetFutures(i));
        }
    }
    return symbols;
}

CString CStrategySymbolDlg::RowText(const CSymbolInfoFutOpt& info)
{
    return info.GetSymbolID() + "  " + info.GetName();
}

BOOL CStrategySymbolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(MUT_IDC_STRATEGY_SYMBOLS, this);
    m_symbols = CollectSymbols(m_nDealKind);
    // OnOK uses the row number as an index into m_symbols, so the rows must keep this order; the
    // list box must not sort them.
    for (const CSymbolInfoFutOpt* pInfo : m_symbols)
        m_list.AddString(RowText(*pInfo));
    if (!m_symbols.empty())
        m_list.SetCurSel(0);
    CheckRadioButton(MUT_IDC_STRATEGY_BUY, MUT_IDC_STRATEGY_SELL, MUT_IDC_STRATEGY_BUY);
    // When the side is not the user's to choose, both buttons are greyed with buy left checked.
    for (UINT nID : {MUT_IDC_STRATEGY_BUY, MUT_IDC_STRATEGY_SELL})
        if (CWnd* pButton = GetDlgItem(nID))
            pButton->EnableWindow(m_bSide);
    return TRUE;
}

void CStrategySymbolDlg::OnOK()
{
    const int nRow = m_list.GetCurSel();
    // Without a selection GetCurSel gives -1. Returning before the base OnOK keeps the dialog
    // open, so an empty list can only be cancelled.
    if (nRow < 0 || nRow >= static_cast<int>(m_symbols.size()))
        return;
    m_strSymbol = m_symbols[static_cast<size_t>(nRow)]->GetSymbolID();
    m_strName = m_symbols[static_cast<size_t>(nRow)]->GetName();
    // m_bSide is tested first, so a pick without a choice of side is 'B'. The results must be in
    // the members before the base OnOK ends the dialog, because StrategyGetSymbol reads them
    // afterwards.
    m_nSide = m_bSide && IsDlgButtonChecked(MUT_IDC_STRATEGY_SELL) ? 'S' : 'B';
    CDialog::OnOK();
}

int StrategyGetSymbol(int nDealKind, int nFlag, CWnd* pParent, CString& strSymbol, CString& strName, int& nSide)
{
    CStrategySymbolDlg dlg(nDealKind, nFlag != 0, pParent);
    if (muDoModal(&dlg) != IDOK)
        return 0;
    strSymbol = dlg.GetSymbol();
    strName = dlg.GetName();
    nSide = dlg.GetSide();
    return 1;
}
