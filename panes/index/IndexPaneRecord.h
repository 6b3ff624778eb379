// What the index panes read of the quote hub's data records: the symbol in
// bytes 0 to 19, for kinds 4 and 5 a count at byte 20 and the lists from
// byte 24, for kind 6 one list at byte 20.
#pragma once

#include "platform/mfc.h"

class CStockKey;

// Whether a record of kind 3 to 6 is of the key's symbol (its ID or read ID,
// any case) and, but for kind 3, names list 0 or list 1; a kind-4 or kind-5
// record naming no list names all of them.
BOOL IndexRecordMatches(int nKind, const void* pRecord, CStockKey* pKey, int nList0, int nList1);
// The length of the text cut to at most nMax bytes without splitting a character.
int CutTextLength(const CString& strText, int nMax);
