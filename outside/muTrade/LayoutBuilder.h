// CLayoutBuilder: the parts of a service's trade-UI layout, cut from the
// text its connector carries (resource 3001): the "GroupDocs" layout part
// and the menu part ("TradeMenu" holding the menu sections). Both keep only
// what serves the service type: a group document or menu item whose "type"
// shares no bit with it is left out (a type of 0 or less keeps all). The
// "TradeBook" part holds the trade book's group document.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CLayoutBuilder {
public:
    virtual ~CLayoutBuilder() = default;

    // UTF-8 XML, without declaration; "" without a text or a layout part.
    CString GetLayoutXML(int nServiceType, LPCTSTR lpszTSID);
    CString GetMenuXML(int nServiceType, LPCTSTR lpszTSID);
    // The trade book's group documents under a "YQConfig" root.
    CString GetTradeBookXML(LPCTSTR lpszTSID);

    static CString CutLayoutXML(const CString& strFull, int nServiceType);
    static CString CutMenuXML(const CString& strFull, int nServiceType);
    static CString CutTradeBookXML(const CString& strFull);

protected:
    // The connector's whole layout document in UTF-8; "" for a service the
    // proxy does not offer or a connector without one.
    virtual CString GetServiceText(LPCTSTR lpszTSID);
};
