// The base of every pane mode's settings sheet: its caption from the mode's
// name, OK and Cancel right-aligned under the tabs, the buttons that restore
// the mode's defaults (5052) and save the working copy as them (5051), and
// one open sheet per mode: a newer sheet cancels an older one.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "platform/mfc.h"
#include "platform/mfc/Button.h"

#include <initializer_list>
#include <memory>
#include <vector>

class CModeData;
class CModePropertyPage;
class CSingleInstance;

#define MODESHEET_SAVE_DEFAULT 5051
#define MODESHEET_RESTORE_DEFAULTS 5052

class CModePropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CModePropertySheet)
public:
    // An empty instance name keeps no single-instance rule.
    CModePropertySheet(const CString& strInstance, CWnd* pParent, int nMode);
    ~CModePropertySheet() override;

    void ShowDefaultButtons(BOOL bShow) { m_bShowDefaultButtons = bShow; }
    BOOL IsShowDefaultButtons() const { return m_bShowDefaultButtons; }
    const CString& GetInstanceName() const { return m_strInstance; }
    UINT GetInstanceMessage() const { return m_nInstanceMsg; }

    // The sheet run modally on a copy of COPY, which takes the edited
    // settings only when it ends with OK.
    static BOOL EditCopy(CModePropertySheet& sheet, CModeData& copy);
    // Every shown page's SaveData, in order; FALSE at the first refusal.
    BOOL ApplyAllPages();
    // The save-as-default question; FALSE only on No.
    BOOL ConfirmSaveAsDefault();
    // Asks the question of string 36044 about button label nLabel.
    BOOL ConfirmDefaultsQuestion(UINT nLabel);
    CModePropertyPage* GetModePage(int nPage) const;
    // LoadData of every shown page, in order: the working copy changed.
    void ReloadShownPages();

    virtual void OnRestoreDefaults() {}
    virtual BOOL OnSaveAsDefault() { return FALSE; }
    virtual CModeData* GetModeData();

    BOOL OnInitDialog() override;

protected:
    // One visible button of no size per page, ids 1115 upward, captions such
    // as "(&G)": Alt and the letter show page id - 1115.
    void CreatePageMnemonics(std::initializer_list<const char*> captions);
    afx_msg void OnPageMnemonic(UINT nID);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnRestoreDefaultsCommand() { OnRestoreDefaults(); }
    afx_msg void OnSaveAsDefaultCommand() { OnSaveAsDefault(); }
    DECLARE_MESSAGE_MAP()

private:
    void InitSingleInstance(const CString& strName);
    void CloseOtherInstances();
    LRESULT OnInstanceMessage(WPARAM wParam, LPARAM lParam);
    static BOOL CALLBACK CloseOwnedWindowsProc(HWND hWnd, LPARAM lParam);
    void LayoutOkCancel();
    void RemoveButton(int nID);
    void CreateDefaultButtons();
    CSize GetDefaultButtonSize();
    // Tabs as tall as the default buttons, the pages and buttons below moved
    // down, the sheet grown to match.
    void GrowTabRow(CTabCtrl* pTab, int nButtonHeight);
    static void GrowChild(CWnd* pChild, int nExtra);
    void OffsetChild(CWnd* pChild, int nExtra);

    CString m_strInstance;
    std::unique_ptr<CSingleInstance> m_pSingleInstance;
    UINT m_nInstanceMsg = 0;
    CMUIconButton m_btnRestoreDefaults;
    CMUIconButton m_btnSaveAsDefault;
    CString m_strRestoreDefaults;
    CString m_strSaveAsDefault;
    BOOL m_bShowDefaultButtons = TRUE;
    std::vector<std::unique_ptr<CButton>> m_pageMnemonics;
};
