/*
 * Loads a connector library, gets its gateway object and later ends both in reverse order. Between
 * calls either both the module and the gateway are held or neither is.
 */
#include "outside/ZKProxy2/TSConnector.h"

#include "outside/MULog/MULog.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/Module.h"

namespace {

const CMULog s_log;

}

CZKConnector::~CZKConnector()
{
    Unload();
}

BOOL CZKConnector::Load(const std::vector<CString>& paths)
{
    Unload();
    CString library;
    for (const CString& path : paths) {
        // Remembers the path tried last, so the messages below name the library that loaded or the
        // last that failed.
        library = path;
        if ((m_hModule = LoadLibrary(path)) != NULL)
            break;
    }
    LPCTSTR lpszLibrary = library;
    if (m_hModule == NULL) {
        s_log(MULOG_LEVEL_ERROR).Write("CZKConnector::Load() %s does not load", lpszLibrary);
        return FALSE;
    }
    GETTSOBJECT pfnGetTSObject = reinterpret_cast<GETTSOBJECT>(GetProcAddress(m_hModule, "GetTSObject"));
    ITSGateway* pGateway = NULL;
    if (pfnGetTSObject == NULL || pfnGetTSObject(&pGateway) != 1 || pGateway == NULL) {
        s_log(MULOG_LEVEL_ERROR).Write("CZKConnector::Load() %s gives no trading-system object", lpszLibrary);
        FreeLibrary(m_hModule);
        m_hModule = NULL;
        // Set after the logging and FreeLibrary, either of which could change the last error.
        SetLastError(ERROR_PROC_NOT_FOUND);
        return FALSE;
    }
    m_pGateway = pGateway;
    return TRUE;
}

void CZKConnector::Unload()
{
    if (m_pGateway != NULL) {
        // Term's code lies in the library, so it must run while the module is still loaded.
        m_pGateway->Term();
        m_pGateway = NULL;
    }
    if (m_hModule != NULL) {
        FreeLibrary(m_hModule);
        m_hModule = NULL;
    }
}
