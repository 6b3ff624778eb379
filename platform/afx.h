// The class library's classes that need no windows: strings, collections,
// objects, time, files and archives. Needs no Qt; the connector uses it.
#pragma once

#include "platform/win32.h"

#include "platform/core/String.h"

#include "platform/core/Array.h"
#include "platform/core/ByteArray.h"
#include "platform/core/DWordArray.h"
#include "platform/core/ObArray.h"
#include "platform/core/PtrArray.h"
#include "platform/core/StringArray.h"
#include "platform/core/UIntArray.h"
#include "platform/core/WordArray.h"

#include "platform/core/List.h"
#include "platform/core/ObList.h"
#include "platform/core/PtrList.h"
#include "platform/core/StringList.h"

#include "platform/core/Map.h"
#include "platform/core/MapPtrToPtr.h"
#include "platform/core/MapPtrToWord.h"
#include "platform/core/MapStringToOb.h"
#include "platform/core/MapStringToPtr.h"
#include "platform/core/MapStringToString.h"
#include "platform/core/MapWordToOb.h"
#include "platform/core/MapWordToPtr.h"

#include "platform/core/Object.h"
#include "platform/core/ArchiveException.h"
#include "platform/core/Exception.h"
#include "platform/core/FileException.h"
#include "platform/core/InvalidArgException.h"
#include "platform/core/MemoryException.h"
#include "platform/core/NotSupportedException.h"
#include "platform/core/SimpleException.h"

#include "platform/core/Point.h"
#include "platform/core/Rect.h"
#include "platform/core/Size.h"

#include "platform/core/OleDateTime.h"
#include "platform/core/OleDateTimeSpan.h"
#include "platform/core/Time.h"
#include "platform/core/TimeSpan.h"

#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/core/FileFind.h"
#include "platform/core/MemFile.h"
#include "platform/core/StdioFile.h"

#include "platform/kernel/CriticalSection.h"
#include "platform/kernel/Event.h"
#include "platform/kernel/MultiLock.h"
#include "platform/kernel/Mutex.h"
#include "platform/kernel/Semaphore.h"
#include "platform/kernel/SingleLock.h"
#include "platform/kernel/SyncObject.h"
