/*
 * Answers the current local date and time from an installed source, or from Qt's system clock when
 * none is installed. applyclockfromenvironment installs a source that starts at a given ISO
 * moment, runs on by an elapsed timer, and adds the seconds read from a step file at every
 * reading.
 */
#include "platform/clock.h"

#include "platform/files.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{

// One source for the whole process; empty until set, and an empty one means the system clock.
std::function<datetime()> &installedsource()
{
    static std::function<datetime()> source;
    return source;
}

datetime fromqt(const QDateTime &moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec()};
}

// The seconds written in the step file: a whole number alone on its first
// line. Anything else (no file, a half-written one) is no step.
qint64 clockstep(const std::string &file)
{
    if (file.empty())
        return 0;
    const std::optional<std::string> text = readregularfile(file, 64);
    if (!text)
        return 0;
    const std::string line = text->substr(0, text->find('\n'));
    qint64 seconds = 0;
    // The whole line must be the number: "90\n" gives 90, while "9x" or an empty line gives 0.
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), seconds);
    return error == std::errc() && end == line.data() + line.size() ? seconds : 0;
}

} // namespace

datetime currentdatetime()
{
    if (const auto &source = installedsource())
        return source();
    return fromqt(QDateTime::currentDateTime());
}

void setclocksource(std::function<datetime()> source)
{
    installedsource() = std::move(source);
}

void applyclockfromenvironment()
{
    const char *text = std::getenv("ORVANE_CLOCK");
    if (!text || !*text)
        return;
    const QDateTime start = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    if (!start.isValid())
        return;
    // Shared, so every copy of the source reads the same running timer.
    auto running = std::make_shared<QElapsedTimer>();
    running->start();
    const char *stepfile = std::getenv("ORVANE_CLOCK_STEP_FILE");
    setclocksource([start, running, stepfile = std::string(stepfile ? stepfile : "")] {
        // The step is re-read at each reading: writing 60 into the file moves the next reading a
        // minute ahead at once.
        return fromqt(start.addMSecs(running->elapsed()).addSecs(clockstep(stepfile)));
    });
}
