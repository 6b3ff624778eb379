#include "html/MapiMail.h"

#include "base/BrowserUtil.h"
#include "html/MapiMessage.h"
#include "outside/MULog/MULog.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const CMULog s_log;
const char kComposer[] = "xdg-email";
const DWORD kComposerWaitMs = 30000;

} // namespace

int CMapiMail::Load()
{
    m_strProgram.Empty();
    const char* pszPath = getenv("PATH");
    std::string path = pszPath != NULL ? pszPath : "";
    size_t nStart = 0;
    while (nStart <= path.size()) {
        size_t nEnd = path.find(':', nStart);
        if (nEnd == std::string::npos)
            nEnd = path.size();
        std::string folder = path.substr(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        if (folder.empty())
            continue;
        std::string candidate = folder + "/" + kComposer;
        if (access(candidate.c_str(), X_OK) == 0) {
            m_strProgram = candidate.c_str();
            return MAPI_SUCCESS;
        }
    }
    return MAPI_E_NOT_LOADED;
}

int CMapiMail::Unload()
{
    m_strProgram.Empty();
    return MAPI_SUCCESS;
}

int CMapiMail::Logon(HWND, LHANDLE* pSession)
{
    if (pSession != NULL)
        *pSession = 0;
    return MAPI_SUCCESS;
}

int CMapiMail::SendMail(LHANDLE, HWND, CMapiMessage* pMessage)
{
    if (!IsLoaded() || pMessage == NULL)
        return MAPI_E_FAILURE;
    std::vector<std::string> argv = {m_strProgram.GetString(), "--utf8"};
    if (pMessage->GetSubject() != NULL) {
        argv.push_back("--subject");
        argv.push_back(pMessage->GetSubject());
    }
    if (pMessage->GetNoteText() != NULL) {
        argv.push_back("--body");
        argv.push_back(pMessage->GetNoteText());
    }
    if (pMessage->GetFileCount() > 0) {
        argv.push_back("--attach");
        argv.push_back(pMessage->GetPathName().GetString());
    }
    // As Simple MAPI's dialog is, the call lasts until the composer has the
    // mail, so that the caller may then remove the attached file.
    if (!RunProgramDirect(argv, kComposerWaitMs)) {
        s_log(MULOG_LEVEL_ERROR).Write("CMapiMail::SendMail() - %s could not be started", kComposer);
        return MAPI_E_FAILURE;
    }
    return MAPI_SUCCESS;
}

int CMapiMail::Logoff(LHANDLE, HWND)
{
    return MAPI_SUCCESS;
}
