// The communication log's files: CommLog\CommActRpt<yyyymmdd>.xml for list 1
// and CommLog\CommRT<yyyymmdd>.xml for any other, under the program folder,
// dated the day they are read or written; one Log element per entry.
#pragma once

#include "platform/afx.h"

class CCommLogEntry;

// Empties ar (deleting its entries), then adds a new CCommLogEntry for each
// entry of today's file of the list.
void LoadCommLog(int nList, CPtrArray& ar);
// Appends each CCommLogEntry of ar to today's file of the list. The entries
// stay the caller's.
void SaveCommLog(int nList, const CPtrArray& ar);
// A notice of the frame manager: a new entry of the list, now, saved to
// today's file; the caller owns it (the list's dialog takes it over).
CCommLogEntry* AddCommLogNotice(int nList, LPCTSTR pszText, int nValue);
// The folder, made when it is not there.
BOOL CreateCommLogFolder();
