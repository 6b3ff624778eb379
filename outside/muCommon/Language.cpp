#include "outside/muCommon/muCommon.h"

#include <mutex>

namespace {

std::mutex g_lock;
CString g_strLang = "TW";
CString g_strCaption;

} // namespace

void muSetLanguage(LPCTSTR lpszLangCode)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_strLang = lpszLangCode == NULL || *lpszLangCode == '\0' ? "TW" : lpszLangCode;
    g_strLang.MakeUpper();
}

CString muGetLanguage()
{
    std::lock_guard<std::mutex> hold(g_lock);
    return g_strLang;
}

BOOL IsTraditionChinese()
{
    return muGetLanguage() != "CN";
}

void muSetCaption(LPCTSTR lpszCaption)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_strCaption = lpszCaption == NULL ? "" : lpszCaption;
}

CString muGetCaption()
{
    std::lock_guard<std::mutex> hold(g_lock);
    return g_strCaption;
}
