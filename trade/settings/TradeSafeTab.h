// CTradeSafeTab: a page of the trade safety limits sheet; it finds the
// sheet's settings object and re-reads it in LoadSetting.
#pragma once

#include "outside/muTrade/TradePriceSetting.h"
#include "platform/mfc.h"
#include "platform/mfc/PropertyPage.h"

class CTradeSafeTab : public CPropertyPage {
    DECLARE_DYNAMIC(CTradeSafeTab)
public:
    explicit CTradeSafeTab(UINT nIDTemplate);

    virtual void LoadSetting() {}
    BOOL IsPageInitialized() const { return m_bInitialized; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // NULL outside a safety limits sheet.
    CTradePriceSetting* GetTradePriceSetting() const;
    CTradeSafeSetting* GetSafeSetting() const;

    BOOL Checked(int nID) const { return IsDlgButtonChecked(nID) != BST_UNCHECKED; }
    void SetCheck(int nID, BOOL bCheck) { CheckDlgButton(nID, bCheck ? BST_CHECKED : BST_UNCHECKED); }
    void EnableItem(int nID, BOOL bEnable);
    void ShowItem(int nID, BOOL bShow);
    // The edit's text as a signed number; text that is no number reads 0.
    int ReadInt(int nID) const;
    void ShowError(UINT nMessageID);

private:
    BOOL m_bInitialized = FALSE;
};
