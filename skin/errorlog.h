// The error log: failures the user need not act on at once are appended, one
// plain line each, to "ErrorLog.txt" in the data folder, and the program goes on.
#pragma once

#include "platform/files.h"

#include <string>
#include <string_view>

// "12/1/2009 3:05 PM": day/month/year without leading zeros, the hour as the
// clock shows it, two-digit minutes and AM or PM, from the current time.
void formattimestamp(std::string &text);

// Appends "<time stamp>: <message>" and a line break, on a line of its own
// after a line an append killed on its way cut short. Never reports a
// failure: when the log cannot be written the line is lost and the caller
// carries on. Where the log's way is refused, as a save's would be (a link
// or a folder on it that others could change), the line goes to the
// standard error instead, and the user is to be told once
// (untolderrorlogrefusal); on a full disk it goes to the standard error too.
void writeerrorlog(std::string_view message);

// What the error log keeps, given up whole by reseterrorlogstate: why its
// way was first refused, and whether the user has been told.
struct errorlogstate {
    linkedfile refusal = linkedfile::notalink;
    bool told = false;
};
extern errorlogstate errorlogkept;
void reseterrorlogstate();

// The message's text that tells the user the log went to the standard
// error, the first time it is asked after a refusal; nullptr before one and
// once told. The caller shows it.
const char *untolderrorlogrefusal();
inline constexpr const char *errorlogrefusedtitle = "Error Log Not Written";
inline constexpr const char *errorloglinktext = "It is a link to a place others can write to; see the standard error";
inline constexpr const char *errorlogfoldertext = "Its folder is in a place others can write to; see the standard error";
