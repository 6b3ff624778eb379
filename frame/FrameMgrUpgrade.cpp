// The frame manager's upgrade offers.
#include "frame/FrameMgr.h"

#include "base/TextUtil.h"
#include "base/VersionUtil.h"
#include "html/user/UserInfoDlg.h"
#include "outside/MULog/MULog.h"
#include "servers/MgrMus.h"
#include "servers/ServerModules.h"
#include "servers/UpdateMgr.h"

#include <algorithm>
#include <pugixml.hpp>

namespace {
const CMULog s_log;
const int kLogPopup = 256;
const UINT kVersionInfo = 0x46E;
const WPARAM kVersionInfoKind = 5;
const int kUpgradeKind = 1;
const UINT kNoNotesFirst = 37033;
const UINT kNoNotesSecond = 37036;
const UINT kUpgradeLinkFirst = 37039;
const UINT kIdUpgradeFirst = 6623;

// Newer or the same: versions compare with their dots as zeros, "1.2.10"
// thus not above "1.2.9".
BOOL IsOfferTaken(const CString& strOffer, const CString& strInstalled)
{
    BOOL bSame = FALSE;
    return CompareVersion(strOffer, strInstalled, &bSame) || bSame;
}
}

BOOL CFrameMgr::UpgradeInfoUpdate()
{
    BOOL bAny = FALSE;
    BOOL bNewer = FALSE;
    int nLevel = 0;
    CString strNotes;
    CString strLastOffer;
    CMgrMus* pMus = GetMgrMus();
    for (auto& [strName, pEntry] : GetUpdateMgr()->GetEntries()) {
        CString strVersion, strLang, strUrl, strNote;
        if (pEntry->GetActiveCount() > 0 && pMus != NULL
            && pMus->FindNewestUpdate(strName, strVersion, strLang, strUrl, strNote)) {
            bAny = TRUE;
            strLastOffer = strVersion;
            BOOL bSame = FALSE;
            if (CompareVersion(strVersion, pEntry->GetVersion(), &bSame) || bSame) {
                bNewer = bNewer || !bSame;
                pEntry->DiscardDownload();
                pEntry->SetOffer(strVersion, strLang, strUrl);
            }
            if (!strNote.IsEmpty())
                strNotes += (strNotes.IsEmpty() ? "" : "\r\n") + strNote;
        }
        // Taken after the offer, which drops a download it replaces.
        nLevel = std::max(nLevel, pEntry->GetLevel());
    }
    PostVersionInfo(bAny);
    const BOOL bNoticeShown = m_pUserInfoDlg != NULL && ::IsWindowVisible(m_pUserInfoDlg->GetSafeHwnd());
    if (bAny && !bNoticeShown) {
        if (!IsPopupClosed()) {
            s_log(kLogPopup).Write("UpgradeInfoUpdate: Another popup is not closed");
            ClosePopup();
        }
        m_PopupInfo.m_nKind = kUpgradeKind;
        m_PopupInfo.m_strText
            = !strNotes.IsEmpty() ? strNotes : LoadResString(kNoNotesFirst) + "\r\n" + LoadResString(kNoNotesSecond);
        m_PopupInfo.m_strLinkText = LoadResString(kUpgradeLinkFirst + nLevel);
        m_PopupInfo.m_nShowDelay = 0;
        m_PopupInfo.m_nLinkID = kIdUpgradeFirst + nLevel;
        m_PopupInfo.m_strLinkParam = strLastOffer;
        ShowNotifyPopup();
    }
    return bNewer;
}

void CFrameMgr::PostVersionInfo(BOOL bAny)
{
    CMgrMus* pMus = GetMgrMus();
    if (m_pUserInfoDlg == NULL || !::IsWindow(m_pUserInfoDlg->GetSafeHwnd()) || pMus == NULL
        || !pMus->m_bVerInfoWanted)
        return;
    pMus->m_bVerInfoWanted = FALSE;
    m_pUserInfoDlg->PostMessage(kVersionInfo, kVersionInfoKind, bAny);
}

BOOL CFrameMgr::UpgradeInfoFromXml(LPCTSTR lpszXml)
{
    pugi::xml_document doc;
    if (lpszXml != NULL && doc.load_string(lpszXml)) {
        pugi::xml_node root = doc.child("Data");
        for (auto& [strName, pEntry] : GetUpdateMgr()->GetEntries()) {
            if (pEntry->GetActiveCount() <= 0)
                continue;
            pugi::xml_node version = root.child(strName).child("Version");
            const CString strLang = version.attribute("Lang").as_string("");
            const CString strVer = version.attribute("Ver").as_string("");
            const CString strUrl = version.attribute("Url").as_string("");
            if (strLang.IsEmpty() || strVer.IsEmpty() || strUrl.IsEmpty() || !IsOfferTaken(strVer, pEntry->GetVersion()))
                continue;
            pEntry->DiscardDownload();
            pEntry->SetOffer(strVer, strLang, strUrl, version.attribute("Sha256").as_string(""));
        }
    }
    PostVersionInfo(TRUE);
    return TRUE;
}
