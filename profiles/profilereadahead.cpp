#include "profiles/profilereadahead.h"

#include "organiser/daytable.h"
#include "platform/files.h"
#include "platform/startuptimeline.h"
#include "platform/startupwork.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace
{

struct readahead {
    std::int64_t began = 0; // the file system's time when the read began
    std::string path;
    profiledatafileread read;
    // The dates of the days are copied from the program's year by the take.
    separateprofiletables tables;
};

constexpr std::int64_t defaultsettling = std::int64_t(2000000000);
std::int64_t settling = defaultsettling;

// Made by the read alone while it runs; the main thread looks at it only
// once the read has ended. A plain pointer, which the program's end leaves
// alone: a read still going then may finish with it.
readahead *readaheaddone = nullptr;

void readstartupprofile(const std::string &programpath)
{
    markstartup("read-ahead began");
    const folderandname program = splitpath(programpath);
    if (program.folder.empty())
        return;
    const std::optional<globalpreferenceslines> global =
        readglobalpreferencesfile(datafolderof(program.name, program.folder), isdesktopedition(program.name));
    if (!global)
        return;
    const std::string folder = findstartupprofilefolder(global->startupprofilefolder, global->startupprofilefile,
                                                        program.folder, isdesktopedition(program.name));
    const std::optional<std::string> datafile = stampeddatafile(folder, global->startupprofilefile);
    if (!datafile || !isplainfilename(*datafile))
        return;
    auto ahead = std::make_unique<readahead>();
    ahead->path = joinpath(folder, *datafile);
    profiletables into = ahead->tables.view();
    ahead->began = filetimenow();
    ahead->read = readprofiledatafile(ahead->path, into);
    // The bills as read, which the main thread would otherwise fold itself.
    if (ahead->read.readable)
        ahead->read.billsdigest = billsdigest(ahead->tables.bills);
    readaheaddone = ahead.release();
    markstartup("read-ahead ended");
}

void dropreadahead()
{
    finishstartupwork();
    delete std::exchange(readaheaddone, nullptr);
}

} // namespace

void startprofilereadahead()
{
    // Asked on this thread before the application is made: the program file
    // as the application will give it.
    startprofilereadahead(programfilepath());
}

void startprofilereadahead(const std::string &programpath)
{
    dropreadahead();
    startstartupwork([programpath] { readstartupprofile(programpath); });
}

bool takeprofilereadahead(const std::string &path, bool tutorial, profiledatafileread &read)
{
    finishstartupwork();
    markstartup("read-ahead joined");
    const std::unique_ptr<readahead> ahead(std::exchange(readaheaddone, nullptr));
    // A bill emptied keeps some fields the file does not speak of, which fresh
    // records do not have: the start's bills were never built.
    if (!ahead || tutorial || billtable.built() || ahead->path != path || !ahead->read.readable ||
        !ahead->read.version || fileversionof(path) != ahead->read.version)
        return false;
    // Changed within a step of the read: it may have changed since without its times showing it.
    const fileversion &version = *ahead->read.version;
    if (std::max(version.modified, version.changed) >= ahead->began - settling)
        return false;
    // The dates are those of the program's year.
    for (int index = 0; index < daytablesize; ++index) {
        day &record = ahead->tables.days[index];
        record.dayofmonth = daytable[index].dayofmonth;
        record.month = daytable[index].month;
        record.weekday = daytable[index].weekday;
    }
    // Swapped: the program's emptied tables go with the rest of what was read ahead.
    daytable = std::move(ahead->tables.days);
    todotable = std::move(ahead->tables.todos);
    billtable = std::move(ahead->tables.bills);
    personalcontacttable = std::move(ahead->tables.personalcontacts);
    businesscontacttable = std::move(ahead->tables.businesscontacts);
    installedeventpacks = std::move(ahead->tables.packs);
    logprofiledatatrouble(ahead->read.skipped, ahead->read.defaulted);
    read = ahead->read;
    return true;
}

void resetprofilereadahead()
{
    dropreadahead();
    settling = defaultsettling;
}

void setreadaheadsettling(std::int64_t nanoseconds)
{
    settling = nanoseconds;
}
