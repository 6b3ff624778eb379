// One column set of a quote table taken from the title manager: per column up
// to three lines of field ids, with the set's name and cycle time.
#pragma once

#include "platform/mfc.h"

#include <memory>

class CMUTitle;
class CMUTitleMgr;

class CTitleColumnSet {
public:
    CTitleColumnSet(CWnd* pOwner, CMUTitleMgr* pTitleMgr);
    virtual ~CTitleColumnSet();
    CTitleColumnSet(const CTitleColumnSet&) = delete;
    CTitleColumnSet& operator=(const CTitleColumnSet&) = delete;

    void ReleaseTitle();
    // The title at the position, else the manager's default one; TRUE when a title is held.
    BOOL SelectByIndex(int nIndex);
    // The title of the id, else the default one.
    BOOL SelectByID(const CString& strID);
    // A title of the caller's own, held in place of the manager's.
    void HoldTitle(std::unique_ptr<CMUTitle> pTitle);

    CMUTitle* GetTitle() const { return m_pTitle.get(); }
    CWnd* GetOwner() const { return m_pOwner; }
    CMUTitleMgr* GetTitleMgr() const { return m_pTitleMgr; }
    CString GetTitleID() const;
    int GetColumnCount() const;
    // Seconds between the title lines shown in turn; 0 for none.
    int GetCycleTime() const;
    // The lines (0..3) some column holds a field on.
    int GetLineCount() const;
    // The field of nLine, else of the nearest line above that has one; 0 for none.
    int GetFieldID(int nLine, int nColumn) const;
    // The length of the field's name put in strName; 0 (and empty) for none.
    int GetFieldName(int nLine, int nColumn, CString& strName) const;
    CString GetFieldName(int nLine, int nColumn) const;
    bool HasField(int nFieldID) const;
    // TRUE when the manager's title of the same id equals the held one; the
    // flags tell what differs (both 0 when the title is gone).
    BOOL IsSameAsManager(int* pCycleChanged, int* pFieldsChanged) const;

private:
    std::unique_ptr<CMUTitle> m_pTitle;
    CWnd* m_pOwner;
    CMUTitleMgr* m_pTitleMgr;
};
