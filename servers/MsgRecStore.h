// The inbox's files: MsgRec\MSGREC<yyyymmdd>.xml under the program folder,
// one per day, one Msg element per message appended in the order saved.
#pragma once

#include "platform/afx.h"

// Empties ar (deleting its messages), then adds a new CInboxMessage for every
// message of every file; files that do not load are skipped.
void LoadMsgRecords(CPtrArray& ar);
// Appends each CInboxMessage of ar to the file of its day; a message without a
// valid time gets the current one. The messages stay the caller's.
void SaveMsgRecords(const CPtrArray& ar, LPCTSTR pszLang);
// The folder, made when it is not there.
BOOL CreateMsgRecFolder();
