// Records and numbers of the symbol library, shared with the quote hub and the
// key library. Fixed records keep the byte layout the hub copies.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "platform/core/Types.h"

// One symbol: exchange id, code ("2330.TW"), second code, name and the quote
// server's symbol type; the record the quote server hands out.
typedef ZNSymbolInfo SymbolInfo;

#pragma pack(push, 1)

// A list: its id text, then its name from byte 37.
struct MUSymbolListInfo {
    char m_szID[37];
    char m_szName[65];
};

// A group of kind 1 (groups) or 3 (special groups).
struct GroupInfo {
    short m_nKind;
    char m_szID[17];
    char m_szName[53];
};
#pragma pack(pop)

static_assert(sizeof(SymbolInfo) == 93);
static_assert(sizeof(MUSymbolListInfo) == 102);
static_assert(sizeof(GroupInfo) == 72);

// Kinds of list the manager keeps.
const int MU_LIST_USER = 1;
const int MU_LIST_TYPE6 = 6;

// Group kinds.
const int MU_GROUP_NORMAL = 1;
const int MU_GROUP_SPECIAL = 3;
// The bid/ask statistics groups: each sub-group's last symbol is the market
// whose statistics it shows.
const int MU_GROUP_BIDASK = 4;
// The alert groups, one a market that raises alerts (1 Taiwan, 7 Hong Kong,
// 8 mainland), named with strings 47343 to 47345; the group's id is the
// market's number.
const int MU_GROUP_ALERT = 12;
// The quote table's alert catalogue: the same groups, each with a sub-group
// a kind of alert (24 price, 25 volume) whose members are the alert ids.
const int MU_GROUP_QUOTE_ALERT = 21;

// Base attributes of type 21: one alert a record, in the base-attribute
// layout with the market as the exchange, the alert id as the code (byte 2)
// and its name; the 16-bit direction at byte 93 is 0 up, 1 down.
const int MU_ATTR_ALERT = 21;
const int MU_ALERT_DIRECTION_OFFSET = 93;

// Look-up kinds of CSymbolTableMgr. 112 reads as the exchange id through the
// integer look-up and as the exchange's name through the text look-up.
const int MU_LOOKUP_SYMBOLID = 1;
const int MU_LOOKUP_NAME = 2;
const int MU_LOOKUP_BOARD = 109;
const int MU_LOOKUP_SYMBOLTYPE = 110;
const int MU_LOOKUP_SUBTYPE = 111;
const int MU_LOOKUP_EXCH = 112;
const int MU_LOOKUP_LISTGROUP = 172;
const int MU_LOOKUP_TRADEUNIT = 186;
const int MU_LOOKUP_PRICESCALE = 1005;
const int MU_LOOKUP_SPREADID = 1006;
// The day's price limits: the date they are for (yyyymmdd), the limit up and
// the limit down, in the symbol's scaled prices.
const int MU_LOOKUP_LIMITDATE = 169;
const int MU_LOOKUP_LIMITUP = 170;
const int MU_LOOKUP_LIMITDOWN = 171;
// Extra attribute (LookUpSymbolGetExAttr): the symbol's average daily volume
// in trading units.
const int MU_EXATTR_AVGVOLUME = 178;

// The symbol search dialog: its template in the language packs and its controls.
const int MU_IDD_SYMBOLSEARCH = 9701;
const int MU_IDC_SEARCHTEXT = 1001;
const int MU_IDC_SEARCHLIST = 1002;
// The add-to-list dialog.
const int MU_IDD_SYMBOLADD = 9702;
const int MU_IDC_ADDSYMBOL = 1003;
const int MU_IDC_ADDLIST = 1004;
// The group editor of a user list and its strings.
const int MU_IDD_SYMBOLGROUP = 9703;
const int MU_IDC_GROUPLIST = 1001;
const int MU_IDC_GROUPNAME = 1002;
const int MU_IDC_GROUPADD = 1003;
const int MU_IDC_GROUPRENAME = 1004;
const int MU_IDC_GROUPDELETE = 1005;
const int MU_IDC_GROUPUP = 1006;
const int MU_IDC_GROUPDOWN = 1007;
const int MU_IDC_GROUPSYMBOLS = 1008;
const int MU_IDC_GROUPTARGET = 1009;
const int MU_IDC_GROUPMOVESYMBOL = 1010;
const int MU_IDS_UNGROUPED = 9710;
const int MU_IDS_GROUPNAME_REFUSED = 9711;
// The manager of the user lists and its strings.
const int MU_IDD_SYMBOLLISTMGR = 9704;
const int MU_IDC_LISTMGR_LISTS = 1001;
const int MU_IDC_LISTMGR_NAME = 1002;
const int MU_IDC_LISTMGR_NEW = 1003;
const int MU_IDC_LISTMGR_RENAME = 1004;
const int MU_IDC_LISTMGR_DELETE = 1005;
const int MU_IDC_LISTMGR_LISTUP = 1006;
const int MU_IDC_LISTMGR_LISTDOWN = 1007;
const int MU_IDC_LISTMGR_SYMBOLS = 1008;
const int MU_IDC_LISTMGR_CODE = 1009;
const int MU_IDC_LISTMGR_ADD = 1010;
const int MU_IDC_LISTMGR_REMOVE = 1011;
const int MU_IDC_LISTMGR_SYMBOLUP = 1012;
const int MU_IDC_LISTMGR_SYMBOLDOWN = 1013;
const int MU_IDS_LISTNAME_EMPTY = 9712;
const int MU_IDS_LISTNAME_TAKEN = 9713;
const int MU_IDS_LISTNAME_BAD = 9714;
const int MU_IDS_LIST_KEEPSYSTEM = 9715;
const int MU_IDS_LIST_ASKDELETE = 9716;
const int MU_IDS_SYMBOL_UNKNOWN = 9717;
const int MU_IDS_SYMBOL_HELD = 9718;
const int MU_IDS_LISTS_NOTSAVED = 9719;
// The most matches the dialog lists.
const int MU_SEARCH_MAXROWS = 200;
