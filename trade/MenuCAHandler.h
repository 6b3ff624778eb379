// The certificate items of a service's trade menu: the item's address gets
// the service's login id, the date, the time and a check code, then opens
// as any web page of the menu does.
#pragma once

#include "trade/MenuCustomHandler.h"

#include <memory>
#include <vector>

class CCertCodeGen;

// Footer 7001 checks by the time, 7005 and 7006 by the date.
#define MENUCA_FOOTER_BYTIME 7001
#define MENUCA_FOOTER_BYDATE 7005
#define MENUCA_FOOTER_BYDATE2 7006

class CMenuCAHandler : public CMenuCustomHandler {
    DECLARE_DYNCREATE(CMenuCAHandler)
public:
    // An item of another footer or service opens its address unchanged.
    BOOL Execute(LPCTSTR pszParam, LPCTSTR pszTSID, const CTradeMenuHandler* pEntry) override;
    // The certificate address of the item at time now; FALSE for an item
    // that takes none. strOut stays empty when the check code cannot be
    // digested.
    BOOL BuildCertAddress(LPCTSTR pszTSID, LPCTSTR pszParam, const CTradeMenuHandler* pEntry, const CTime& now,
        CString& strOut) const;
    // The code maker of a footer; NULL for one without certificate codes.
    static std::unique_ptr<CCertCodeGen> MakeCodeGen(int nFooter, LPCTSTR pszTSID);
    // The address's "%s" places take the values in order, at most four; a
    // place without a value and every other '%' stay as they are. The text
    // comes from the service's menu and is never used as a format.
    static CString FillPlaces(const CString& strAddress, const std::vector<CString>& values);
};
