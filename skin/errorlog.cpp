#include "skin/errorlog.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "skin/hooks.h"

#include <cerrno>
#include <cstdio>
#include <utility>

errorlogstate errorlogkept;

void reseterrorlogstate()
{
    errorlogkept = errorlogstate{};
}

void formattimestamp(std::string &text)
{
    const datetime now = currentdatetime();
    const int hour = now.hour;
    const char *half = hour < 12 ? "AM" : "PM";
    // The hour as the clock shows it: 1-12 on the 12-hour clock; the 24-hour
    // clock keeps 13-23 and shows midnight as "00".
    std::string shownhour;
    if (skinhooks.militaryclock && skinhooks.militaryclock())
        shownhour = hour == 0 ? "00" : std::to_string(hour);
    else
        shownhour = std::to_string(hour == 0 ? 12 : hour >= 13 ? hour - 12 : hour);
    text = std::to_string(now.day) + "/" + std::to_string(now.month) + "/" + std::to_string(now.year) + " " +
           shownhour + ":" + (now.minute < 10 ? "0" : "") + std::to_string(now.minute) + " " + half;
}

void writeerrorlog(std::string_view message)
{
    // Without a data folder there is nowhere the log belongs.
    if (!skinhooks.errorlogfolder)
        return;
    const std::string &datafolder = skinhooks.errorlogfolder();
    if (datafolder.empty())
        return;
    std::string line;
    formattimestamp(line);
    line += ": ";
    line += message;
    linkedfile way = linkedfile::notalink;
    int error = 0;
    if (appendlinestofile(joinpath(datafolder, "ErrorLog.txt"), line + "\r\n", &way, &error))
        return;
    const bool refused = way == linkedfile::refused || way == linkedfile::openfolder;
    const bool full = error == ENOSPC || error == EDQUOT;
    if (!refused && !full)
        return;
    // Never where another user could read it or lead it, nor lost to a full
    // disk: the user reads it here.
    std::fprintf(stderr, "%s\n", line.c_str());
    if (refused && errorlogkept.refusal == linkedfile::notalink)
        errorlogkept.refusal = way;
}

const char *untolderrorlogrefusal()
{
    if (errorlogkept.refusal == linkedfile::notalink || std::exchange(errorlogkept.told, true))
        return nullptr;
    return errorlogkept.refusal == linkedfile::refused ? errorloglinktext : errorlogfoldertext;
}
