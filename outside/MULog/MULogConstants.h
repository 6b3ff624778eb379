// Levels and channels of the stream logger, shared by the logger and its callers.
#pragma once

// A line's level is one bit; the mask given to MULogInit says which are on.
#define MULOG_LEVEL_ERROR 8
#define MULOG_LEVEL_TRACE 64
#define MULOG_LEVEL_SUMMARY 256

// The mask in force until MULogInit: the program's own "LogLevel" default.
#define MULOG_DEFAULT_LEVELS 255

#define MULOG_CHANNEL_MU "MU"
#define MULOG_CHANNEL_TS "TS"

// Longest channel name kept; longer names are cut.
#define MULOG_CHANNEL_MAX 15

// What a redacted value shows instead of the secret.
#define MULOG_REDACTED "***"

// Characters of user-typed text a log line keeps (MULogTyped), and of a
// request or reply record that carries such text.
#define MULOG_TYPED_MAX 64
#define MULOG_RECORD_MAX 4096
