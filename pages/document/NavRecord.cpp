/*
 * Ties the life of a saved state to its record: destroying the record removes the temporary page
 * that SetStateName named, if there is one.
 */
#include "pages/document/NavRecord.h"

#include "pages/store/TempPageStore.h"
#include "outside/MULog/MULog.h"

namespace {
const CMULog s_log;
}

CNavRecord::~CNavRecord()
{
    if (m_strStateName.IsEmpty())
        return;
    // Failures are only logged, since no exception may leave a destructor.
    try {
        CString strErr;
        if (!CTempPageStore::Instance().DeleteFile(m_strStateName, strErr))
            s_log(MULOG_LEVEL_ERROR).Write("CNavRecord::~CNavRecord() --> DeleteFile Fail!!, ErrMsg = %s", (LPCTSTR)strErr);
    } catch (CException* e) {
        TCHAR szMessage[1024] = {};
        e->GetErrorMessage(szMessage, 1024);
        s_log(MULOG_LEVEL_ERROR).Write("CNavRecord(): %s", szMessage);
        e->Delete();
    }
}
