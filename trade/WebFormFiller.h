// The user's login filled into a brokerage page's login form ("_idno" and
// "_passwd"), and the form submitted when it has both. Only a page of the
// address's own host, over https, is given the password.
#pragma once

#include "platform/afx.h"

class CHtmlView;

class CWebFormFiller {
public:
    CWebFormFiller(CString strAddress, CString strUser, CString strPassword);
    ~CWebFormFiller();
    CWebFormFiller(const CWebFormFiller&) = delete;
    CWebFormFiller& operator=(const CWebFormFiller&) = delete;

    const CString& GetAddress() const { return m_strAddress; }
    // Every form with either input gets what it has; the first with both is
    // submitted. FALSE, filling nothing, for a page of another host or not
    // over https.
    BOOL OnDocumentComplete(CHtmlView* pView, const CString& strUrl);
    // An https address of the same host (and port) as the filler's.
    BOOL IsOwnSite(const CString& strUrl) const;
    static BOOL IsSecureAddress(const CString& strUrl);

private:
    CString m_strAddress;
    CString m_strUser;
    CString m_strPassword;
};
