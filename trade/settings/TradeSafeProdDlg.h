// CTradeSafeProdDlg: the two stock product lists of the safety limits. A
// symbol is in at most one list, a list holds at most 20, and only stocks
// with a trade ID are taken. The lists show names; the symbols are kept.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/ListCtrl.h"

#include <map>
#include <vector>

class CTradeSafeProdDlg : public CDialog {
    DECLARE_DYNCREATE(CTradeSafeProdDlg)
public:
    explicit CTradeSafeProdDlg(CWnd* pParent = NULL);

    void SetLists(const CStringArray& arA, const CStringArray& arB);
    void GetLists(CStringArray& arA, CStringArray& arB) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnResolveA();
    afx_msg void OnAddA();
    afx_msg void OnRemoveA();
    afx_msg void OnResolveB();
    afx_msg void OnAddB();
    afx_msg void OnRemoveB();
    DECLARE_MESSAGE_MAP()

private:
    struct Side {
        int nInputID;
        CListCtrl* pList;
        std::vector<CString>* pSymbols;
        CString* pPending;
    };
    Side SideA();
    Side SideB();
    void FillList(CListCtrl& list, const std::vector<CString>& symbols);
    BOOL ResolveSymbol(const CString& strText, int nInputID, CString& strPending);
    UINT RefuseReason(const Side& side, const CString& strSymbol) const;
    void AddSymbol(const Side& side, const Side& other);
    void RemoveSymbol(const Side& side);

    CListCtrl m_listA;
    CListCtrl m_listB;
    std::vector<CString> m_symbolsA;
    std::vector<CString> m_symbolsB;
    std::map<CString, CString> m_names;
    CString m_strPendingA;
    CString m_strPendingB;
};
