/*
 * Keeps one slot per programtimer in a table indexed by the enum's value, each with its handler,
 * its work test, its enabled flag and a Qt timer made on first need and parented to the
 * application object. The setters only fill the slot; enabletimer and wakeuptimer start or stop
 * the Qt timer. Its timeout calls ticktimer, which runs the handler and then stops the Qt timer
 * once the test reports no work. Without an application object no Qt timer is ever made, so only
 * the flag changes.
 */
#include "platform/timers.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <array>

namespace
{

struct timerslot {
    std::function<void()> handler;
    std::function<bool()> haswork;
    bool enabled = false;
    QPointer<QTimer> qttimer; // owned by the application object
};

// Milliseconds, indexed as the enum is: timeupdater 1000, countdown 1000, generalpurpose 100.
constexpr std::array<int, 3> intervals = {1000, 1000, 100};

std::array<timerslot, 3> &timertable()
{
    // Built on first use, so no other global's order of construction matters.
    static std::array<timerslot, 3> table;
    return table;
}

timerslot &slotof(programtimer timer)
{
    return timertable()[std::size_t(timer)];
}

QTimer *qttimerof(programtimer timer)
{
    timerslot &slot = slotof(timer);
    // Before an application exists this gives null, and callers then keep only the flag; a
    // QPointer left null by the Qt timer's deletion gets a new one.
    if (!slot.qttimer && QCoreApplication::instance()) {
        slot.qttimer = new QTimer(QCoreApplication::instance());
        slot.qttimer->setInterval(intervals[std::size_t(timer)]);
        slot.qttimer->setTimerType(Qt::CoarseTimer);
        QObject::connect(slot.qttimer, &QTimer::timeout, [timer] { ticktimer(timer); });
    }
    return slot.qttimer;
}

bool hasworknow(const timerslot &slot)
{
    return !slot.haswork || slot.haswork();
}

} // namespace

void settimerhandler(programtimer timer, std::function<void()> handler)
{
    slotof(timer).handler = std::move(handler);
}

void enabletimer(programtimer timer, bool enabled)
{
    timerslot &slot = slotof(timer);
    slot.enabled = enabled;
    if (QTimer *qt = qttimerof(timer)) {
        if (!enabled)
            qt->stop();
        else if (!qt->isActive() && hasworknow(slot)) // enabling a running timer does not restart its count
            qt->start();
    }
}

void settimerwork(programtimer timer, std::function<bool()> haswork)
{
    slotof(timer).haswork = std::move(haswork);
}

void wakeuptimer(programtimer timer)
{
    timerslot &slot = slotof(timer);
    // A disabled timer stays stopped whatever work comes; enabletimer alone starts it again.
    if (!slot.enabled)
        return;
    if (QTimer *qt = qttimerof(timer); qt && !qt->isActive())
        qt->start();
}

bool timerrunning(programtimer timer)
{
    const timerslot &slot = slotof(timer);
    return slot.qttimer && slot.qttimer->isActive();
}

bool timerenabled(programtimer timer)
{
    return slotof(timer).enabled;
}

void ticktimer(programtimer timer)
{
    timerslot &slot = slotof(timer);
    // The handler runs first so that the work test after it sees what the tick finished; it runs
    // even for a disabled timer, as tests tick by hand.
    if (slot.handler)
        slot.handler();
    // Idle, the program sleeps until the next work wakes the timer.
    if (slot.qttimer && slot.qttimer->isActive() && !hasworknow(slot))
        slot.qttimer->stop();
}
