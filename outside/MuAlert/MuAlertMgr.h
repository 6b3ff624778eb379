// CMuAlertMgr: the symbol alert manager. It keeps the alert folders and the
// window it reports to; no alert conditions are evaluated until alert data
// exist (the alert-data library), so quote notifications pass through.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CWnd;
class CStockKey;
class CMUSymbolListMgr;
class CSymbolTableMgr;

class CMuAlertMgr {
public:
    // bOwnKeys: the manager deletes the keys it hands out.
    explicit CMuAlertMgr(BOOL bOwnKeys);
    virtual ~CMuAlertMgr();
    CMuAlertMgr(const CMuAlertMgr&) = delete;
    CMuAlertMgr& operator=(const CMuAlertMgr&) = delete;

    BOOL Init(LPCTSTR lpszDataFolder, LPCTSTR lpszAppID, CWnd* pParent, LPCTSTR lpszSoundFolder);
    void Fini();
    BOOL IsInit() const { return m_bInit; }

    // The alert interface the module manager hands out.
    CMuAlertMgr* getAlertMgr() { return this; }

    LRESULT OnZNSDataNotify(WPARAM nKind, LPARAM lRecord);
    virtual BOOL SetKWAlertConditionInfo(LPCTSTR lpszInfo);
    const CString& GetKWAlertConditionInfo() const { return m_strConditionInfo; }
    // A key the alert engine watches; NULL until alert data exist.
    CStockKey* GetNewStockKey();

    virtual CMUSymbolListMgr* GetSymbolListMgr() { return NULL; }
    virtual CSymbolTableMgr* GetSymbolTableMgr() { return NULL; }
    virtual void OrderFromAlert(CString strSymbol, char cPriceFlag, double dPrice, int nSide);

    const CString& GetDataFolder() const { return m_strDataFolder; }
    const CString& GetSoundFolder() const { return m_strSoundFolder; }

private:
    BOOL m_bInit = FALSE;
    CString m_strDataFolder;
    CString m_strSoundFolder;
    CString m_strConditionInfo;
};
