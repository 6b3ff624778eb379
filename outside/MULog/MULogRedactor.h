// Hides the values of secret fields in a log line before it reaches a file:
// name=value pairs (quoted or not), XML attributes and elements, and JSON
// members whose name marks a password, token, key, PIN or certificate.
#pragma once

#include "platform/core/String.h"

#include <string>

class CMULogRedactor {
public:
    static void Redact(std::string& text);
    static void Redact(CString& text);

    // TRUE for a field name that holds a secret (compared without case).
    static BOOL IsSecretName(const char* name, size_t length);
};
