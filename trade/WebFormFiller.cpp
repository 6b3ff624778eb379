#include "trade/WebFormFiller.h"

#include "platform/mfc/HtmlView.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
const char kUserInput[] = "_idno";
const char kPasswordInput[] = "_passwd";
const char kSecureScheme[] = "https://";

// "host:port" in lower case; empty for an address with user information.
CString SiteOf(const CString& strUrl)
{
    CString strSite = strUrl.Mid(static_cast<int>(sizeof kSecureScheme) - 1);
    const int nEnd = strSite.FindOneOf("/?#");
    if (nEnd >= 0)
        strSite = strSite.Left(nEnd);
    strSite.MakeLower();
    return strSite.Find('@') >= 0 ? CString() : strSite;
}
} // namespace

CWebFormFiller::CWebFormFiller(CString strAddress, CString strUser, CString strPassword)
    : m_strAddress(std::move(strAddress)), m_strUser(std::move(strUser)), m_strPassword(std::move(strPassword))
{
}

CWebFormFiller::~CWebFormFiller()
{
    // The password leaves no copy behind in the freed text.
    if (!m_strPassword.IsEmpty())
        std::fill_n(m_strPassword.GetBuffer(), m_strPassword.GetLength(), '\0');
}

BOOL CWebFormFiller::IsSecureAddress(const CString& strUrl)
{
    return strUrl.Left(static_cast<int>(sizeof kSecureScheme) - 1).CompareNoCase(kSecureScheme) == 0;
}

BOOL CWebFormFiller::IsOwnSite(const CString& strUrl) const
{
    return IsSecureAddress(strUrl) && IsSecureAddress(m_strAddress) && !SiteOf(strUrl).IsEmpty()
        && SiteOf(strUrl) == SiteOf(m_strAddress);
}

BOOL CWebFormFiller::OnDocumentComplete(CHtmlView* pView, const CString& strUrl)
{
    if (pView == nullptr || !IsOwnSite(strUrl))
        return FALSE;
    const std::vector<std::vector<CString>> forms = pView->GetFormInputNames();
    for (size_t i = 0; i < forms.size(); ++i) {
        const BOOL bUser = std::find(forms[i].begin(), forms[i].end(), kUserInput) != forms[i].end();
        const BOOL bPassword = std::find(forms[i].begin(), forms[i].end(), kPasswordInput) != forms[i].end();
        std::vector<std::pair<CString, CString>> values;
        if (bUser)
            values.emplace_back(kUserInput, m_strUser);
        if (bPassword)
            values.emplace_back(kPasswordInput, m_strPassword);
        if (values.empty())
            continue;
        pView->FillForm(static_cast<int>(i), values, bUser && bPassword);
        // The submitted form's page replaces this one.
        if (bUser && bPassword)
            break;
    }
    return TRUE;
}
