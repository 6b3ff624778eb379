// The maker's system-file store: the program's system files (pages, layouts,
// ...) by number and name, each with its shipped version and, once the user
// has saved one, the user's copy. The store is an SQLite database in the
// user's data folder; older installations kept the same rows in a container
// file, from which muCopyDllInfoToDB fills the database.
//
// Rows belong to a language ("TW", "CN") or to none (""); the language given
// to muRCFileInit is looked up first. Names compare without case.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CFile;
class CUIntArray;

// The database of a language: the prefix, then the code ("MuSysFileSQLiteTW.db").
#define MURC_DB_PREFIX "MuSysFileSQLite"
#define MURC_DB_FORMAT "%s%s.db"
#define MURC_CONTAINER_FILENAME "muSysFile.dll"
// The program's own container of the shipped system files, in the install.
#define MURC_TEMPLATE_FILENAME "muCommon.dll"

// Flags of a system file: the user keeps a copy of it that start-up compares
// with the shipped version.
#define MURC_FLAG_READWRITE 0x0001

// The table of the database and of a container:
//   SysFile(ID INTEGER, Lang TEXT, Name TEXT, Flags INTEGER, SysData BLOB, RWData BLOB)
// with (ID, Lang) and (Name, Lang) unique; RWData NULL while the shipped
// version is in force.

// Failures set the last error (ERROR_INVALID_NAME for a bad name,
// ERROR_FILE_NOT_FOUND when the store or the file is not there,
// ERROR_INVALID_DATA for a damaged container or database, ERROR_WRITE_FAULT
// when a write does not commit) and the text of muRcGetLastError.

void muRCSetPath(LPCTSTR lpszDataFolder);
// FALSE when no folder is set or the database there cannot be read. The
// database is not created here: it first appears when something is written.
// An existing database takes the program's template rows it lacks, so that
// system files shipped later reach users whose store was made earlier.
BOOL muRCFileInit(LPCTSTR lpszLangCode);
// TRUE when pages come from the store: it is initialised and its database exists.
BOOL muRcIsLoadFromRC();

// Copies every row of the data folder's container into the database, creating
// it; the user's copies already in the database stay unless the container
// holds one. A container with a bad row is refused whole.
BOOL muCopyDllInfoToDB();

// strName is empty when the store has no file of that number.
BOOL muRcMapIDToFileName(int nID, CString& strName);
BOOL muRcGetRWFileArr(CUIntArray& arrIDs);

// The user's copy when there is one, else the shipped version, written to the
// file from its current position.
BOOL muRcLoadFile(LPCTSTR lpszName, CFile& file);
BOOL muRcLoadSysFile(int nID, CString& strText);
// FALSE when the user has no copy of the file.
BOOL muRcLoadRWFile(LPCTSTR lpszName, CString& strText);

// Stores the whole file as the user's copy of a known system file.
BOOL muRcSaveSysFile(LPCTSTR lpszName, CFile& file, CString& strError);
// Drops the user's copy, so that the shipped version is in force again.
BOOL muRcDoResetSysFileByName(const CString& strName);
BOOL muRcDoResetSysFileAll();

CString muRcGetLastError();
