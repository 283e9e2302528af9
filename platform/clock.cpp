#include "platform/clock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <cstdlib>

namespace
{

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
    auto running = std::make_shared<QElapsedTimer>();
    running->start();
    setclocksource([start, running] { return fromqt(start.addMSecs(running->elapsed())); });
}
