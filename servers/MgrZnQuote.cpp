/*
 * Loads the automation library when the application context switches the quote interface on, and
 * unloads it at the end. InitPre looks up the entry points by name, starts the library, lets it
 * read the command line and then registers its class factory. A missing library or entry point
 * does not stop the program, but a failed start does return FALSE. TermPos undoes the load.
 */
#include "servers/MgrZnQuote.h"

#include "base/AppContext.h"
#include "base/FileUtil.h"

namespace {
const char kLibrary[] = "ZNQuoteObj.dll";
const char kClassID[] = "9BC35EDC-C8B9-4789-9D90-8C31DD261F81";
const char kProgID[] = "ZNQuoteObj.Application";

typedef BOOL (*ZNQUOTEINIT)(HINSTANCE, LPCSTR, LPCSTR, LPCSTR);
typedef BOOL (*ZNQUOTEPROCESSCMDLINE)(LPCSTR, int*, int*);
typedef BOOL (*ZNQUOTEREGISTERCLASSFACTORY)();
typedef void (*ZNQUOTEFINI)();

BOOL IsQuoteAPIOn()
{
    IAppContext* pApp = GetAppContext();
    return pApp != NULL && pApp->IsQuoteAPIOn() != 0;
}

template <typename T>
T Export(HINSTANCE hLib, LPCSTR lpszName)
{
    // Null without a library, so InitPre's one test covers a failed load too.
    return hLib != NULL ? reinterpret_cast<T>(::GetProcAddress(hLib, lpszName)) : NULL;
}
}

CMgrZnQuote::CMgrZnQuote() : CMgrBase(""), m_hQuoteLib(NULL) {}

BOOL CMgrZnQuote::InitPre(int* pbContinue)
{
    if (!IsQuoteAPIOn())
        return TRUE;
    if (m_hQuoteLib == NULL)
        m_hQuoteLib = ::LoadLibrary(kLibrary);
    auto pfnInit = Export<ZNQUOTEINIT>(m_hQuoteLib, "ZNQuoteInit");
    auto pfnCmdLine = Export<ZNQUOTEPROCESSCMDLINE>(m_hQuoteLib, "ZNQuoteProcessCmdLine");
    auto pfnRegister = Export<ZNQUOTEREGISTERCLASSFACTORY>(m_hQuoteLib, "ZNQuoteRegisterClassFactory");
    if (pfnInit == NULL || pfnCmdLine == NULL || pfnRegister == NULL)
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return FALSE;
    if (!pfnInit(pApp->m_hInstance, GetAppPath(NULL), kClassID, kProgID))
        return FALSE;
    // FALSE here skips the registration but still counts as success.
    if (!pfnCmdLine(::GetCommandLine(), pbContinue, &m_nCmdLineFlag))
        return TRUE;
    return pfnRegister();
}

BOOL CMgrZnQuote::InitPos(CWnd*)
{
    return TRUE;
}

BOOL CMgrZnQuote::TermPre()
{
    return TRUE;
}

BOOL CMgrZnQuote::TermPos()
{
    if (!IsQuoteAPIOn() || m_hQuoteLib == NULL)
        return TRUE;
    // The library's own cleanup must run before its code is unloaded.
    if (auto pfnFini = Export<ZNQUOTEFINI>(m_hQuoteLib, "ZNQuoteFini"))
        pfnFini();
    ::FreeLibrary(m_hQuoteLib);
    m_hQuoteLib = NULL;
    return TRUE;
}
