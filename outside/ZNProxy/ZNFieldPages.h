// The field pages: a Taiwan stock's basic data as a numbered run of fields,
// each ZN_FIELDPAGE_RECORD bytes (text, then a 16-bit colour state: 1 up, 2
// down, 0 none). The stock's extended attribute of kind
// ZN_EXTATTR_FIELDPAGE names its page and the information data that holds
// the page's HTML template.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <string>

const int ZN_EXTATTR_FIELDPAGE = 201;
const int ZN_FIELDPAGE_FIRST = 5000;
const int ZN_FIELDPAGE_FIELDS = 12;
const int ZN_FIELDPAGE_RECORD = 32;
// The information data of the template: "<t><![CDATA[…]]></t>", its cells
// named sp001 to sp012.
const int ZN_INFO_FIELDPAGE_TEMPLATE = 7007;

class CSimInstrument;
class CSimMarket;
class CZNNotifier;

// Only the market's Taiwan stocks have a field page.
BOOL ZNHasFieldPage(const CSimInstrument& instrument);
// The page of a Taiwan stock of the market; -1 for any other symbol.
int ZNFieldPageID(const char* pszSymbol);
BOOL ZNIsFieldPage(int nPageID);
// Fields nFirst (from 0) to nFirst + nCount - 1 into pBuffer; the bytes
// written, 0 for an unknown page or fields outside it.
int ZNReadFieldPage(int nPageID, int nFirst, int nCount, char* pBuffer);
// The descriptor text of a symbol's extended attribute: Type, V1 and V2.
CString ZNFieldPageDescriptor(int nSymbol);
// The template text, or empty before the market opens.
std::string ZNFieldPageTemplate();
// Kind 24 for every field page: the fields of the day's quote, one a pair.
// The caller holds the server's lock.
void ZNPostFieldPageChanges(const CSimMarket& market, CZNNotifier& notifier);
