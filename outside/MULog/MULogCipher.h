// Encryption of log texts when LogEncrypt is on: each line's text becomes
// "~" + base64(nonce, AES-256-GCM ciphertext, tag), so the tag, time and level
// stay readable for the log viewer, which decrypts the text with the same key.
// The key is random per user, in a file only its owner can read.
#pragma once

#include "platform/core/String.h"

#include <string>

class CMULogCipher {
public:
    // Replaces plain with its encrypted form; FALSE when no key could be had.
    static BOOL EncryptText(std::string& text);
    // The plain text of an encrypted text field; an unencrypted field is given back as it stands.
    static BOOL DecryptText(const CString& field, CString& plain);
    // Native path of the key file under the writable root.
    static std::string KeyPath();
};
