// A sensor alert as the quote and news data server sends it in JSON, read
// into the strategy alert record the XML alerts fill.
#pragma once

#include "panes/signal/StrategyAlertRec.h"

#include <json/value.h>

#include <memory>
#include <string>

// What a missing or mistyped number member gives.
constexpr double kJsonNoNumber = -2147483648.0;

// A new record; one whose fields keep their defaults for a text that is no
// JSON.
std::shared_ptr<CStrategyAlertRec> ParseSensorAlertJson(const std::string& strJson);
// kJsonNoNumber unless the member is numeric.
double GetJsonNumber(const Json::Value& json, const std::string& strKey);
// FALSE unless the text is a JSON object.
BOOL ParseJsonObject(const std::string& strJson, Json::Value& root);
// "" unless the member is a string.
std::string GetJsonString(const Json::Value& json, const std::string& strKey);
