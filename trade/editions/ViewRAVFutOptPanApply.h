// CViewRAVFutOptPanApply: 期權帳務 → 線上出金 (form 483): a futures
// account's money paid to a bank account registered for it. The upper grid
// has a row per currency the account can withdraw in: what may be
// withdrawn, the amount to withdraw, the bank account and 申請; the lower
// grid lists today's applications, 取消 on those still open. A query asks
// the bank accounts and amounts, then the applications; an application or
// a cancellation is confirmed, signed and sent in CWithdrawConfirmDlg, and
// only one done asks again.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/records/RAVFutOptTFXPanApplyAmountRec.h"
#include "trade/viewbase/ViewTitleReport.h"

#include <memory>
#include <optional>

struct CWithdrawSigning;

#define FUTPANAPPLY_TEMPLATE_ID 483
#define FUTPANAPPLY_APPLY_GRID_ID 6948

// What an application's amount check says.
enum class CWithdrawCheck { Ok, Zero, AboveAvailable, TooLong, Unreadable };

class CViewRAVFutOptPanApply : public CViewTitleReport {
    DECLARE_DYNCREATE(CViewRAVFutOptPanApply)
public:
    CViewRAVFutOptPanApply();
    ~CViewRAVFutOptPanApply() override;

    void OnInitialUpdate() override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    void SetTradeType(int nTradeType) override;
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    BOOL RestoreLastAccount() override { return FALSE; }
    void EnableControls(BOOL bEnable) override;
    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL UpdateLayout() override;
    // The second query of a cycle: the query command posted again.
    void Requery() override;
    BOOL SaveResultCache(ITSResult* pResult) override;
    BOOL RestoreResultCache() override;
    // The bank accounts an account change asked, kept apart from the
    // query's; restored, they fill the bank-account map alone.
    BOOL SaveBankAccountCache(ITSResult* pResult);
    BOOL RestoreBankAccountCache();
    void ClearContent() override;

    // An amount's text (as the grid writes it) in cents, exactly; none for a
    // text that is no amount of at most nDecimals decimals (-1: two).
    static std::optional<long long> ParseCents(const CString& strText, int nDecimals);
    // The check of an amount against what may be withdrawn.
    static CWithdrawCheck CheckAmount(double dAmount, double dAvailable, int nDecimals);
    // The bank accounts of a bank-account answer, a key's currencies
    // gathered; FALSE for an answer without any.
    static BOOL FillBankAccounts(ITSResultTFXWithdrawBankAccount* pResult, CWithdrawBankMap& banks);

    // The row's application checked and confirmed; the dialog's result, or
    // -1 when none opened.
    INT_PTR Apply(CXTPReportRecord* pRecord);
    // The row's application's cancellation confirmed; the same.
    INT_PTR Cancel(CXTPReportRecord* pRecord);
    // The bank accounts asked again at once for the account chosen.
    void RefreshBankAccounts();

    int GetPhase() const { return m_nPhase; }
    CMutReportCtrl* GetApplyReport() const { return m_pApply.get(); }
    const CWithdrawBankMap& GetBanks() const { return m_banks; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The result under the cache name string nName, with the chosen
    // account; FALSE without a host, a result or a chosen account.
    BOOL SaveCache(UINT nName, ITSResult* pResult);
    // The result kept under that name and its account; NULL for none.
    CTSPtr<ITSResult> RestoreCache(UINT nName, CString& strAccount);
    void FillApplyRows();
    void FillWithdrawRows();
    void ClearApplyRows();
    BOOL IsRequestAccountShown() const;
    void SetCurrencyName(COrder& order) const;
    // The signing context of the chosen account; FALSE without one.
    BOOL MakeSigning(CWithdrawSigning& signing) const;
    void OnValueChanged(CXTPReportRecord* pRecord, int nItem);

    std::unique_ptr<CMutReportCtrl> m_pApply;
    int m_nPhase = 1;
    CWithdrawBankMap m_banks;
    CTSPtr<ITSResultTFXWithdrawBankAccount> m_bankResult;
    CTSPtr<ITSResultTFXQueryWithdraw> m_withdrawResult;
    CString m_strRequestAccount;
};
