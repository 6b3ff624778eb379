// Chooses the user's symbol lists of an export and the file they go to.
#pragma once

#include "outside/muSymbol/muSymbolConstants.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/kit.h"
#include "platform/mfc.h"

#include <vector>

#define EXPORTSYMBOLLISTSDLG_IDD 224
#define EXPORTSYMBOLLISTSDLG_LIST 1202
#define EXPORTSYMBOLLISTSDLG_ALL 1101
#define EXPORTSYMBOLLISTSDLG_NONE 1102
#define EXPORTSYMBOLLISTSDLG_PLACE 1143
// The mark after a system list's name; the two buttons' bitmaps.
#define EXPORTSYMBOLLISTSDLG_SYSTEMMARK 59382
#define EXPORTSYMBOLLISTSDLG_ALLICON 6
#define EXPORTSYMBOLLISTSDLG_NONEICON 7

class CMUSymbolListMgr;

class CExportSymbolListsDlg : public CXTResizeDialog {
public:
    // strFolder: where the last export went; empty for the user's list folder.
    // pMgr NULL: the lists of the stock manager's list manager.
    CExportSymbolListsDlg(const CString& strFolder, CWnd* pParent, CMUSymbolListMgr* pMgr = NULL);

    // After OK: the target's folder and file name, and the keys of the
    // checked lists in list order.
    const CString& GetFolder() const { return m_strFolder; }
    const CString& GetFileName() const { return m_strFileName; }
    const CStringArray& GetNames() const { return m_arrNames; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    afx_msg void OnCheckAll();
    afx_msg void OnClearAll();
    afx_msg void OnItemChanged(NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void CheckAll(BOOL bCheck);
    void PlaceButtons();
    void UpdateOK();

    CMUSymbolListMgr* m_pMgr;
    CListCtrl m_list;
    CMUIconButton m_btnAll;
    CMUIconButton m_btnNone;
    // The lists' records, the items' data, until the list is filled again.
    std::vector<MUSymbolListInfo> m_records;
    CString m_strFolder;
    CString m_strFileName;
    CStringArray m_arrNames;
};
