// One selected field-title set of a quote table, taken from the title manager.
#pragma once

#include "platform/mfc.h"

#include <memory>

class CMUTitle;
class CMUTitleMgr;

class CTitleSet {
public:
    CTitleSet(CWnd* pOwner, CMUTitleMgr* pTitleMgr);
    ~CTitleSet();
    CTitleSet(const CTitleSet&) = delete;
    CTitleSet& operator=(const CTitleSet&) = delete;

    // The title of the index, or the manager's default one; TRUE when a title is held.
    BOOL SelectByIndex(int nIndex);
    // The title of the id, or the default one.
    BOOL SelectByID(const CString& strTitleID);
    CMUTitle* GetTitle() const { return m_pTitle.get(); }
    CWnd* GetOwner() const { return m_pOwner; }

private:
    std::unique_ptr<CMUTitle> m_pTitle;
    CWnd* m_pOwner;
    CMUTitleMgr* m_pTitleMgr;
};
