// CTriggerSourceDlg: the check list of the alert list's trigger sources. An
// unavailable source is listed disabled; OK with nothing checked calls the
// owner's handler and keeps the dialog open.
#pragma once

#include "platform/mfc.h"

#include <functional>
#include <utility>
#include <vector>

#define TRIGGERSOURCEDLG_IDD 26080
#define TRIGGERSOURCEDLG_LIST 1202

class CTriggerSourceDlg : public CDialog {
public:
    // State 1 checked, 0 unchecked, -1 disabled.
    using CItems = std::vector<std::pair<CString, int>>;

    explicit CTriggerSourceDlg(CWnd* pParent);

    void SetItems(const CItems& items) { m_items = items; }
    // The items not disabled; answers the number of items held.
    int GetCheckedItems(CItems& items) const;
    void SetNothingCheckedHandler(std::function<void()> handler) { m_onNothingChecked = std::move(handler); }
    CCheckListBox& GetList() { return m_list; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnCheckChange();
    DECLARE_MESSAGE_MAP()

private:
    CCheckListBox m_list;
    std::function<void()> m_onNothingChecked;
    CItems m_items;
};
