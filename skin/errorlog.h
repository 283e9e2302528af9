// The error log: failures the user need not act on at once are appended, one
// plain line each, to "ErrorLog.txt" in the data folder, and the program goes on.
#pragma once

#include <string>
#include <string_view>

// "12/1/2009 3:05 PM": day/month/year without leading zeros, the hour as the
// clock shows it, two-digit minutes and AM or PM, from the current time.
void formattimestamp(std::string &text);

// Appends "<time stamp>: <message>" and a line break. Never reports a failure:
// when the log cannot be written the line is lost and the caller carries on.
void writeerrorlog(std::string_view message);
