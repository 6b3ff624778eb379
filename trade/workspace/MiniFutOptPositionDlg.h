// The small positions dialog of the quote pane: the open futures and
// options positions of one account of the active trade service, equal
// positions merged, and a click on a position's quantity a closing order in
// the main window's trade pane. Its host gives it its window and the
// refresh and connection messages.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/viewbase/MenuDropButton.h"
#include "trade/workspace/MiniAccountDlg.h"

#define MINIOI_TEMPLATE_ID 393
#define MINIOI_ACCOUNT_ID MINIACC_ACCOUNT_ID
#define MINIOI_QUERY_ID MINIACC_QUERY_ID
#define MINIOI_KIND_ID MINIACC_KIND_ID
#define MINIOI_WM_ACCOUNT_CHANGED MINIACC_WM_ACCOUNT_CHANGED
// The positions of every kind.
#define MINIOI_KIND_ALL 7

class CMiniFutOptPositionDlg : public CMiniAccountDlg {
public:
    CMiniFutOptPositionDlg();
    ~CMiniFutOptPositionDlg() override;

    // bColorSet: the grid takes the main window's colour set.
    BOOL Create(CWnd* pParent, BOOL bColorSet) { return CreateDlg(pParent, bColorSet); }
    // The one account the dialog then lists, queried at once.
    BOOL ShowAccount(const TSAccountRecord* pAccount) { return SetSingleAccount(pAccount); }
    // The result's positions of the dialog's kind, merged, a row each;
    // FALSE without a result or account.
    BOOL BuildRows(ITSResultTFXQueryOI* pResult);

    // Whether a position of trade type nType shows under kind nKind; the
    // legs the kind's positions have go to *pLegs.
    static BOOL MatchesKind(int nKind, int nType, int* pLegs);
    // The order a click on cell nItem of a position hands the trade pane: the
    // quantity cell of a position closes it, a single leg at the price its
    // quote pKey fits when given, two legs at their spread when the first
    // leg's quote is given; any other cell the position as it is.
    static COrder MakeOrder(const COrder& position, int nItem, CStockKey* pKey, CStockKey* pKey2);
    // A combination's price from its legs' fit prices: the two raw prices
    // brought to the larger decimal count, the second leg's plus the first's
    // when their sides are equal, else less it; 0 without both keys.
    static double ScaledSpread(CStockKey* pKey1, CStockKey* pKey2, int nSide1, int nSide2);
    static double ScaledSpread(long nPrice1, int nDecimals1, long nPrice2, int nDecimals2, BOOL bSameSide);
    // The second leg's fit price less the first's; 0 unless both are above 0.
    static double FitSpread(CStockKey* pKey1, CStockKey* pKey2, int nSide1, int nSide2);

    CMenuDropButton* GetKindButton() { return m_wndKind.GetSafeHwnd() != NULL ? &m_wndKind : nullptr; }
    int GetKind() const { return m_nKind; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL AcceptAccount(const TSAccountRecord& account) const override;
    BOOL MakeRequest(ITSObject* pObject, CTSPtr<ITSRequest>& request) override;
    BOOL ReadResult(ITSResult* pResult) override;
    void InitColumns() override;
    COrder MakeClickOrder(const COrder& row, int nItem) override;
    // The kind chosen from the menu shows the last result again under it.
    void OnKindButton() override;

private:
    // The kind menu's five trade types, all kinds chosen.
    void SetupKindMenu();
    void ShowKindCaption();

    CMenuDropButton m_wndKind;
    int m_nKind = MINIOI_KIND_ALL;
};
