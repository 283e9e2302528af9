#!/usr/bin/env python3
"""Writes billreference.inc: regular-payment bills (simple and compound
interest, each payment frequency) with their transactions, and what a replay
up to a given day must leave: balance, arrears, counts, totals, statements.

The figures are worked out here from the bills' rules on exact fractions and
the real calendar (datetime), independently of the program's code:

- money is held in units of 0.0001; every stored result is rounded half to
  even at that scale, once;
- the daily compound rate is the annual rate / 360, rounded half to even to
  four significant digits and to no more than eight decimals; a day's
  interest is charged on max(0, balance - the payments of the open period);
- a monthly step keeps its day, clamped to the month's end (quarterly is
  three such months, weekly and fortnightly 7 and 14 days);
- statement periods run from the received date: the first ends one period
  after it, each later one a period after the last; a compound period's
  statement is made on its last day, after that day's interest and entries
  and the check of a payment date of that day (which it waits for when that
  day is today), a simple one's once its last day has passed; a paid-off
  period with nothing in it gets none;
- a statement has an interest line (a simple bill's only in the period its
  interest was added) and a credits line only when there were credits; each
  line is shown to the cent by itself (halves away from zero), and where the
  lines shown do not lead from the opening shown to the closing shown, lines
  with a fraction of a cent give way by a cent each, the one left nearest
  its exact amount first (the earlier line of two alike), then the payments
  line takes what is missing; the figure kept is the sum over every line
  that has a row of its place in the statement times its cents;
- the minimum payment is a percentage of the balance, none while in credit;
- a payment date is checked once its day is over (not on the replay's last
  day, today), counting the payments since the one before, a payment on the
  day itself included; nothing is missed on a bill that owes nothing;
- at the end of an interest-free period a simple bill adds the interest for
  the years left to the end of its repayment period, years of 365 days
  counted from the received date (the days on the real calendar), and each
  later payment carries interest / (principal + interest) of it as interest;
- the balance a replay leaves is what is owed: a compound bill's payments
  and flat charges of the open period count at once;
- a list has 400 slots: rows that do not fit are left out;
- sums of running balances are kept as 64-bit two's complement, as a bill at
  the edge of what money holds has running balances whose sum passes it.

Run from this folder; the seeds keep the cases the same. With --soak N
--out FILE it writes N more random cases of each engine and frequency, as
plain lines, for scripts/billsoak.sh."""
import sys
import calendar
import datetime
import random
from fractions import Fraction

SCALE = 10000
SLOTS = 400


def halfeven(value):
    """A Fraction rounded half to even to a whole number."""
    floor = value.numerator // value.denominator
    rest = value - floor
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and floor % 2 == 1):
        floor += 1
    return floor


def money(text):
    return halfeven(Fraction(text) * SCALE)


def shown(units):
    """Two decimals, thousands grouped, halves of a cent away from zero."""
    negative = units < 0
    cents = (abs(units) + 50) // 100
    whole, fraction = divmod(cents, 100)
    return ("-" if negative else "") + "{:,}".format(whole) + ".%02d" % fraction


def cents(units):
    """Whole cents, halves away from zero."""
    return (1 if units >= 0 else -1) * ((abs(units) + 50) // 100)


def statementlines(opening, closing, lines):
    """lines: (amount, sign, payments?) in their order; the cents each shows."""
    shown = [cents(amount) for amount, _, _ in lines]
    gap = cents(closing) - cents(opening) - sum(sign * c for c, (_, sign, _) in zip(shown, lines))
    given = set()
    while gap != 0:
        step = 1 if gap > 0 else -1
        candidates = []
        for k, (amount, sign, _) in enumerate(lines):
            if k in given or amount % 100 == 0:
                continue
            moved = shown[k] + sign * step
            candidates.append((abs(Fraction(moved) - Fraction(amount, 100)), k))
        if candidates:
            k = min(candidates)[1]
            given.add(k)
        else:
            k = [i for i, line in enumerate(lines) if line[2]][0]
        shown[k] += lines[k][1] * step
        gap -= step
    return shown


def wrap64(value):
    return (value + 2 ** 63) % 2 ** 64 - 2 ** 63


def addmonths(date, months, anchor):
    total = date.month - 1 + months
    year = date.year + total // 12
    month = total % 12 + 1
    return datetime.date(year, month, min(anchor, calendar.monthrange(year, month)[1]))


def addyears(date, years):
    return addmonths(date, 12 * years, date.day)


def anchorof(date, original):
    if original is not None and original.day > date.day and date.day == calendar.monthrange(date.year, date.month)[1]:
        return original.day
    return date.day


def step(date, frequency, anchor):
    if frequency in (7, 14):
        return date + datetime.timedelta(days=frequency)
    return addmonths(date, 3 if frequency == 93 else 1, anchor)


def dailyrate(percent_units):
    """A fraction per day."""
    if percent_units <= 0:
        return Fraction(0)
    exact = Fraction(percent_units, SCALE) / 100 / 360
    # The decimal exponent of the leading digit.
    exponent = 0
    while Fraction(10) ** exponent > exact:
        exponent -= 1
    while Fraction(10) ** (exponent + 1) <= exact:
        exponent += 1
    quantum = Fraction(10) ** max(exponent - 3, -8)
    return halfeven(exact / quantum) * quantum


def yearsleft(received, years_units, day):
    """The years of 365 days from day to the end of the repayment period."""
    left = Fraction(years_units, SCALE) * 365 + (received - day).days
    return max(left, Fraction(0)) / 365


def repaymentend(received, years_units):
    return received + datetime.timedelta(days=halfeven(Fraction(years_units * 365, SCALE)))


def repaymentsforyears(years_units, frequency):
    perannum = {7: 52, 14: 26, 31: 12, 93: 4}[frequency]
    return halfeven(Fraction(years_units * perannum, SCALE))


def creation(case):
    """The new bill as its editor makes it."""
    bill = dict(case)
    amount = case["amount"]
    bill["remaining"] = -1
    if case["period"] is not None:
        bill["remaining"] = repaymentsforyears(case["period"], case["frequency"])
    bill["principal"] = bill["principalinterest"] = 0
    if case["simple"]:
        bill["principal"] = amount
        if case["ifpend"] is None:
            years = Fraction(case["period"], SCALE)
            rate = Fraction(case["rate"], SCALE)
            bill["principal"] = halfeven(Fraction(amount) * 100 / (100 + rate * years))
            bill["principalinterest"] = amount - bill["principal"]
    if case["fixed"] is not None:
        bill["paymentdue"] = case["fixed"]
    else:
        bill["paymentdue"] = halfeven(Fraction(amount * case["percent"], 100 * SCALE))
    return bill


def replay(bill):
    simple = bill["simple"]
    frequency = bill["frequency"]
    today = bill["today"]
    received = bill["received"]
    entries = sorted(bill["entries"], key=lambda e: e["date"])  # stable: list order of one date kept
    room = SLOTS - len(bill["entries"])
    state = dict(balance=bill["amount"], arrears=0, missed=0, partial=0, shouldhave=0, made=0,
                 remaining=bill["remaining"], paidtodate=0, interestpaid=0, fees=0,
                 paymentdue=bill["paymentdue"], fixed=bill["fixed"] if bill["fixed"] is not None else 0,
                 percent=bill["percent"] if bill["percent"] is not None else 0,
                 period=bill["period"], rate=bill["rate"], paymentdate=bill["payment"],
                 snapbdate=received, snapbbalance=bill["amount"], statements=0, missedrows=0, runningsum=0,
                 ifpended=0, events=0, shownlines=0)
    s = state
    percentbill = bill["fixed"] is None
    fee = bill["fee"]
    ifpworking = bill["ifpend"] is not None
    paying = False
    principal, principalinterest = (0, 0) if ifpworking else (bill["principal"], bill["principalinterest"])
    rate = dailyrate(s["rate"])
    P = C = U = I = 0
    A = R = 0  # the simple interest added and the credits of the open period
    paidsincedue = 0
    paymentssincedue = 0
    active = False
    opening = s["balance"]
    periodanchor = received.day
    periodstart = received
    periodend = step(received, frequency, periodanchor)
    paymentanchor = bill["payment"].day

    def addrow():
        nonlocal room
        if room <= 0:
            return False
        room -= 1
        return True

    def owed():
        return s["balance"] + C - P if not simple else s["balance"]

    def statement():
        nonlocal periodstart, periodend, P, C, U, I, A, R, active, opening
        start = s["balance"]
        if not simple:
            s["interestpaid"] += I
            s["balance"] += C - P
        s["balance"] += fee
        s["fees"] += fee
        if percentbill:
            s["paymentdue"] = halfeven(Fraction(max(s["balance"], 0) * s["percent"], 100 * SCALE))
        else:
            s["paymentdue"] = s["fixed"]
        quiet = not active and I == 0 and s["balance"] == opening and s["balance"] <= 0
        if not quiet:
            # Between the opening and closing rows: interest, charges,
            # payments, credits, fees.
            amounts = [] if simple and A == 0 else [(A if simple else I, 1, False)]
            amounts += [(U, 1, False), (P, -1, True)] + ([(R, -1, False)] if R != 0 else []) + [(fee, 1, False)]
            assert opening + sum(sign * amount for amount, sign, _ in amounts) == s["balance"], start
            shown = statementlines(opening, s["balance"], amounts)
            head = addrow()
            addrow()  # the opening balance
            for place, value in enumerate(shown, 1):
                if addrow():
                    s["shownlines"] += place * value
            addrow()  # the closing balance
            if head:
                s["statements"] += 1
                s["events"] += 1
            s["snapbdate"] = periodend
            s["snapbbalance"] = s["balance"]
        periodstart = periodend + datetime.timedelta(days=1)
        periodend = step(periodend, frequency, periodanchor)
        P = C = U = I = A = R = 0
        active = False
        opening = s["balance"]

    day = received
    while day <= today:
        while simple and day > periodend:
            statement()
        # End of the interest-free period, the day after its last day.
        if ifpworking and bill["ifpend"] < day:
            ifpworking = False
            s["ifpended"] = 1
            noticed = addrow()
            if simple:
                years = yearsleft(received, s["period"], day)
                base = max(s["balance"], 0)
                added = halfeven(base * Fraction(s["rate"], SCALE) * years / 100)
                principal, principalinterest = s["balance"], added
                s["balance"] += added
                A += added
                s["fixed"] = halfeven(Fraction(s["balance"], s["remaining"])) if s["remaining"] > 0 else s["balance"]
                addrow()
                if not percentbill:
                    s["paymentdue"] = s["fixed"]
                paying = True
            if noticed:
                s["events"] += 1
        if not simple and paying:
            accrued = halfeven(max(s["balance"] - P, 0) * rate)
            if accrued:
                I += accrued
                s["balance"] += accrued
                active = True
        for entry in entries:
            if entry["date"] != day:
                continue
            kind, amount = entry["type"], entry["amount"]
            active = True
            if kind == 1:
                s["balance"] += amount
                U += amount
            elif kind == 2:
                if simple:
                    s["balance"] += amount
                C += amount
                U += amount
            elif kind == 3:
                s["balance"] -= amount
                R += amount
            elif kind == 0:
                if simple:
                    s["balance"] -= amount
                P += amount
                paidsincedue += amount
                paymentssincedue += 1
                s["made"] += 1
                s["paidtodate"] += amount
                if simple and principalinterest > 0 and principal + principalinterest > 0:
                    s["interestpaid"] += halfeven(Fraction(amount * principalinterest, principal + principalinterest))
            elif kind == 4:
                if not simple:
                    s["rate"] = amount
                    rate = dailyrate(amount)
            elif kind == 5:
                s["paymentdate"] = entry["second"]
                paymentanchor = entry["second"].day
            elif kind == 8:
                s["period"] = amount
                s["remaining"] = max(0, repaymentsforyears(amount, frequency) - s["shouldhave"])
                if not percentbill:
                    left = owed()
                    s["fixed"] = halfeven(Fraction(left, s["remaining"])) if s["remaining"] > 0 else left
                    s["paymentdue"] = s["fixed"]
                    addrow()
            elif kind == 9:
                if not percentbill:
                    s["fixed"] = s["paymentdue"] = amount
                else:
                    s["percent"] = amount
                    if simple:
                        s["paymentdue"] = halfeven(Fraction(max(s["balance"], 0) * amount, 100 * SCALE))
            running = owed()
            s["runningsum"] = wrap64(s["runningsum"] + running)
            if not simple and kind == 0 and running <= 0:
                if paying:
                    addrow()
                paying = False
        paymentday = day == s["paymentdate"]
        if paymentday and day < today:
            if (simple or s["period"] is not None) and s["remaining"] > 0:
                s["remaining"] -= 1
            s["shouldhave"] += 1
            left = owed()
            shortfall = min(s["paymentdue"] - paidsincedue, max(left, 0))
            if shortfall > 0:
                s["arrears"] += shortfall
                if paymentssincedue == 0:
                    s["missed"] += 1
                else:
                    s["partial"] += 1
                if addrow():
                    s["missedrows"] += 1
                    s["events"] += 1
            paidsincedue = 0
            paymentssincedue = 0
            if not simple and not ifpworking:
                paying = left > 0
            s["paymentdate"] = step(s["paymentdate"], frequency, paymentanchor)
        if not simple and day == periodend and not (paymentday and day == today):
            statement()
        day += datetime.timedelta(days=1)
    s["statementbalance"] = s["balance"]
    s["balance"] = owed()
    return s


def d(text):
    return datetime.datetime.strptime(text, "%d %b %Y").date()


def case(name, simple, frequency, received, payment, today, amount, rate, percent=None, fixed=None, fee="0",
         period=None, ifpend=None, entries=()):
    return dict(name=name, simple=simple, frequency=frequency, received=d(received), payment=d(payment),
                today=d(today), amount=money(amount), rate=money(rate),
                percent=money(percent) if percent is not None else None,
                fixed=money(fixed) if fixed is not None else None, fee=money(fee),
                period=money(period) if period is not None else None,
                ifpend=d(ifpend) if ifpend is not None else None,
                entries=[dict(date=d(e[0]), type=e[1], amount=money(e[2]) if e[2] is not None else -SCALE,
                              second=d(e[3]) if len(e) > 3 else None) for e in entries])


def worked():
    """The cases the bills' description and its mends name."""
    return [
        # A card with nothing paid by its payment date: one missed payment.
        case("card missed on the 25th", False, 31, "1 Mar 2026", "25 Mar 2026", "26 Mar 2026", "500", "22",
             percent="5"),
        # A payment before the period's end, then the statement: interest on what the payments left.
        case("card paid before the statement", False, 31, "1 Mar 2026", "25 Mar 2026", "3 May 2026", "500", "22",
             percent="5", fee="2.50", entries=[("20 Mar 2026", 0, "100"), ("20 Apr 2026", 0, "150")]),
        # The whole balance paid before the payment date: interest stops.
        case("card paid in full", False, 31, "1 Mar 2026", "25 Mar 2026", "10 Jun 2026", "500", "22",
             percent="5", entries=[("25 Mar 2026", 0, "20"), ("10 Apr 2026", 0, "600")]),
        # A flat charge reaches the balance only at the statement; a charge with interest at once.
        case("card charges and a credit", False, 31, "1 Mar 2026", "25 Mar 2026", "3 Jun 2026", "500", "22",
             percent="5", entries=[("25 Mar 2026", 0, "25"), ("5 Apr 2026", 1, "80"), ("6 Apr 2026", 2, "40"),
                                   ("7 Apr 2026", 3, "15.55"), ("24 Apr 2026", 0, "30")]),
        # A rate change in the middle of a period.
        case("card rate change", False, 31, "1 Jan 2026", "20 Jan 2026", "5 Apr 2026", "1200", "18",
             percent="3", entries=[("20 Jan 2026", 0, "36"), ("10 Feb 2026", 4, "29.99"),
                                   ("20 Feb 2026", 0, "40"), ("20 Mar 2026", 0, "10")]),
        # Monthly dates keep their day: 31 Jan, 28 or 29 Feb, 31 Mar.
        case("month ends 2026", False, 31, "31 Jan 2026", "31 Jan 2026", "2 May 2026", "900", "19.99",
             fixed="50", entries=[("31 Jan 2026", 0, "50"), ("28 Feb 2026", 0, "50"), ("31 Mar 2026", 0, "50")]),
        case("month ends 2028", False, 31, "31 Jan 2028", "31 Jan 2028", "2 May 2028", "900", "19.99",
             fixed="50", entries=[("31 Jan 2028", 0, "50"), ("29 Feb 2028", 0, "50"), ("31 Mar 2028", 0, "50")]),
        # A simple-interest loan with an interest-free period (the description's 1,000.00 at 20 %).
        case("loan interest-free 2007", True, 31, "1 Jan 2007", "1 Feb 2007", "2 Mar 2007", "1000", "20",
             fixed="83.3333", period="1", ifpend="31 Jan 2007", entries=[("1 Mar 2007", 0, "100")]),
        # The same in a leap year: a year of the loan is still 365 days, the
        # 334 days left counted on the calendar.
        case("loan interest-free 2008", True, 31, "1 Jan 2008", "1 Feb 2008", "2 Mar 2008", "1000", "20",
             fixed="83.3333", period="1", ifpend="31 Jan 2008", entries=[("1 Mar 2008", 0, "100")]),
        # A simple loan without one, weekly and fortnightly (52 and 26 a year).
        case("loan weekly", True, 7, "5 Jan 2026", "12 Jan 2026", "30 Mar 2026", "5200", "10", fixed="110",
             period="1", entries=[("12 Jan 2026", 0, "110"), ("19 Jan 2026", 0, "110"), ("2 Feb 2026", 0, "50"),
                                  ("16 Feb 2026", 0, "110")]),
        case("loan fortnightly", True, 14, "5 Jan 2026", "19 Jan 2026", "30 Apr 2026", "2600", "12", fixed="112",
             period="1", fee="1", entries=[("19 Jan 2026", 0, "112"), ("2 Feb 2026", 0, "112"),
                                           ("20 Feb 2026", 0, "224")]),
        case("loan quarterly", True, 93, "15 Nov 2025", "15 Feb 2026", "20 Nov 2026", "4000", "8", fixed="1080",
             period="1", entries=[("15 Feb 2026", 0, "1080"), ("15 May 2026", 0, "500")]),
        # A repayment period and a minimum payment changed on a card with a fixed payment.
        case("card period change", False, 31, "10 Jan 2026", "10 Feb 2026", "20 Apr 2026", "2400", "15",
             fixed="100", period="2", entries=[("10 Feb 2026", 0, "100"), ("15 Feb 2026", 8, "1"),
                                               ("10 Mar 2026", 0, "200"), ("20 Mar 2026", 9, "150")]),
        # A payment-date change.
        case("card payment date change", False, 31, "1 Mar 2026", "25 Mar 2026", "30 Jun 2026", "800", "22",
             percent="4", entries=[("25 Mar 2026", 0, "32"), ("1 Apr 2026", 5, None, "5 May 2026"),
                                   ("5 May 2026", 0, "40")]),
        # A card with an interest-free period: interest from the first payment date after it.
        case("card interest-free", False, 31, "1 Mar 2026", "15 Mar 2026", "20 Jun 2026", "700", "20",
             percent="5", ifpend="10 Apr 2026", entries=[("15 Mar 2026", 0, "35"), ("15 Apr 2026", 0, "35")]),
        # Paid off and charged again later: the replay goes on past zero.
        case("card past zero", False, 31, "1 Mar 2026", "25 Mar 2026", "10 Sep 2026", "300", "22", percent="5",
             entries=[("20 Mar 2026", 0, "300"), ("15 Jun 2026", 1, "120")]),
        # Replayed on the period's last day: its statement is made that day.
        case("card statement on its last day", False, 31, "1 Mar 2026", "25 Mar 2026", "1 Apr 2026", "500", "22",
             percent="2", entries=[("28 Mar 2026", 0, "100")]),
        # A loan of 1,000.00 at 20 % over the year 2024, interest-free to 31
        # January, with a fee: 183.0137 added for the 334 days left of 365.
        case("loan interest-free 2024", True, 31, "1 Jan 2024", "15 Feb 2024", "20 Feb 2024", "1000", "20",
             fixed="83.3333", period="1", fee="2.50", ifpend="31 Jan 2024", entries=[("10 Feb 2024", 0, "98.5845")]),
        # A car loan whose interest-free period ends inside a statement period
        # after that period's payment.
        case("car loan interest-free", True, 31, "8 Mar 2027", "9 Apr 2027", "10 May 2027", "6000", "12",
             fixed="560", period="1", ifpend="13 Apr 2027", entries=[("9 Apr 2027", 0, "560")]),
        # A payment date that is today: only due, not missed, until the day is over.
        case("loan due today", True, 7, "4 Sep 2026", "4 Sep 2026", "4 Sep 2026", "600", "10", fixed="50",
             period="0.25"),
        case("loan due yesterday", True, 7, "4 Sep 2026", "4 Sep 2026", "5 Sep 2026", "600", "10", fixed="50",
             period="0.25"),
        # A card whose payment date is its period's last day: the statement
        # follows that day's check, and waits for it on the day itself.
        case("card due on its statement day", False, 31, "1 Mar 2026", "1 Apr 2026", "3 May 2026", "500", "22",
             percent="5", entries=[("1 Apr 2026", 0, "25"), ("20 Apr 2026", 0, "10")]),
        case("card due today on its statement day", False, 31, "1 Mar 2026", "1 Apr 2026", "1 Apr 2026", "500", "22",
             percent="5", entries=[("1 Apr 2026", 0, "25")]),
        # A card paid on its payment date, the day itself.
        case("card paid on the day", False, 31, "1 Mar 2026", "25 Mar 2026", "25 Mar 2026", "500", "22",
             percent="5", entries=[("25 Mar 2026", 0, "30")]),
        # A payment with a fraction of a cent and an exact credit: the
        # payment's line takes the cent (50.00 and 150.00, closing -100.00).
        case("card a fraction of a cent", False, 31, "1 Jan 2025", "1 Feb 2025", "2 Feb 2025", "100", "0",
             percent="2", entries=[("5 Jan 2025", 0, "49.995"), ("6 Jan 2025", 3, "150")]),
        # At the edge of what money holds (922,337,203,685,477.5807): what is
        # owed fits, whatever the order of the sums that make it.
        case("card at the edge of money", False, 31, "1 Jan 2025", "1 Feb 2025", "20 Mar 2025", "900000000000000",
             "0", percent="2", entries=[("5 Jan 2025", 0, "100000000000000"), ("6 Jan 2025", 2, "30000000000000"),
                                        ("5 Feb 2025", 0, "100000000000000"),
                                        ("6 Feb 2025", 2, "30000000000000")]),
        case("loan at the edge of money", True, 31, "1 Jan 2025", "1 Feb 2025", "20 Mar 2025", "900000000000000",
             "0", fixed="100000000000000", period="1", entries=[("5 Jan 2025", 0, "100000000000000"),
                                                             ("6 Jan 2025", 2, "50000000000000")]),
    ]


def soak(seed, simple, frequency):
    rng = random.Random(seed)
    received = datetime.date(2016, 1, 1) + datetime.timedelta(days=rng.randrange(365))
    payment = received + datetime.timedelta(days=rng.randrange(1, 40))
    today = received + datetime.timedelta(days=3650)
    amount = str(rng.randrange(500, 20000)) + "." + "%02d" % rng.randrange(100)
    rate = "%d.%02d" % (rng.randrange(3, 30), rng.randrange(100))
    entries = []
    day = received
    while day < today and len(entries) < 180:
        day += datetime.timedelta(days=rng.randrange(5, 40))
        if day > today:
            break
        r = rng.random()
        if r < 0.6:
            entries.append((day, 0, "%d.%02d" % (rng.randrange(1, 400), rng.randrange(100))))
        elif r < 0.7:
            entries.append((day, 1, "%d.%02d" % (rng.randrange(1, 300), rng.randrange(100))))
        elif r < 0.8:
            entries.append((day, 2, "%d.%02d" % (rng.randrange(1, 200), rng.randrange(100))))
        elif r < 0.87:
            entries.append((day, 3, "%d.%02d" % (rng.randrange(1, 100), rng.randrange(100))))
        elif r < 0.93:
            entries.append((day, 4, "%d.%02d" % (rng.randrange(5, 30), rng.randrange(100))))
        else:
            entries.append((day, 9, ("%d.%02d" % (rng.randrange(1, 6), rng.randrange(100))) if not simple
                           else "%d.%02d" % (rng.randrange(20, 300), rng.randrange(100))))
    text = lambda date: date.strftime("%d %b %Y")
    withifp = rng.random() < 0.5
    return case("soak %d %s %d" % (seed, "simple" if simple else "compound", frequency), simple, frequency,
                text(received), text(payment), text(today), amount, rate,
                percent=None if simple else "%d" % rng.randrange(2, 6), fixed="%d" % rng.randrange(50, 400)
                if simple else None, fee=rng.choice(["0", "0", "1.50", "5"]), period="10" if simple else None,
                ifpend=text(received + datetime.timedelta(days=rng.randrange(20, 400))) if withifp else None,
                entries=[(text(e[0]),) + e[1:] for e in entries])


def cdate(date):
    return "{%d, %d, %d}" % (date.day, date.month - 1, date.year) if date is not None else "{-1, -1, -1}"


def cmoney(units):
    return "%dLL" % units if units is not None else "moneyunset"


def main():
    cases = [creation(c) for c in worked()]
    for frequency in (7, 14, 31, 93):
        for simple in (True, False):
            for seed in (1, 2):
                cases.append(creation(soak(seed * 100 + frequency + (50 if simple else 0), simple, frequency)))
    entries = []
    out = ["// Written by billreference.py from the bills' rules on exact fractions; do not edit.",
           "const referenceentry referenceentries[] = {"]
    rows = []
    for c in cases:
        c["first"] = len(entries)
        for e in c["entries"]:
            entries.append(e)
            rows.append("    {%s, %d, %s, %s}," % (cdate(e["date"]), e["type"], cmoney(e["amount"]),
                                                   cdate(e["second"])))
    out += rows + ["};", "", "const referencecase referencecases[] = {"]
    for c in cases:
        r = replay(c)
        out.append("    {\"%s\", %d, %d, %s, %s, %s, %s," % (
            c["name"], int(c["simple"]), c["frequency"], cdate(c["received"]), cdate(c["payment"]),
            cdate(c["today"]), cdate(c["ifpend"])))
        out.append("     %s, %s, %s, %s, %s, %s, %s, %s, %s, %d, %d, %d," % (
            cmoney(c["amount"]), cmoney(c["rate"]), cmoney(c["percent"]), cmoney(c["fixed"]), cmoney(c["fee"]),
            cmoney(c["period"]), cmoney(c["paymentdue"]), cmoney(c["principal"]),
            cmoney(c["principalinterest"]), c["remaining"], c["first"], len(c["entries"])))
        out.append("     {%s, %s, %d, %d, %d, %d, %d, %s, %s, %s, %s, %s, %s, %s, %s, %d, %d, %s, %d, %d, %d}}," % (
            cmoney(r["balance"]), cmoney(r["arrears"]), r["missed"], r["partial"], r["shouldhave"], r["remaining"],
            r["made"], cmoney(r["paidtodate"]), cmoney(r["interestpaid"]), cmoney(r["fees"]),
            cmoney(r["paymentdue"]), cmoney(r["fixed"]), cdate(r["paymentdate"]), cdate(r["snapbdate"]),
            cmoney(r["snapbbalance"]), r["statements"], r["missedrows"], cmoney(r["runningsum"]), r["ifpended"],
            r["events"], r["shownlines"]))
    out.append("};")
    # The daily rates the description names.
    out += ["", "const referencerate referencerates[] = {"]
    for text in ("22", "18", "19.99", "100", "0.5", "0.01", "3.25", "45"):
        rate = dailyrate(money(text))
        out.append("    {%s, %dLL}," % (cmoney(money(text)), rate * 100000000))
    out.append("};")
    with open("billreference.inc", "w") as f:
        f.write("\n".join(out) + "\n")


def soakfile(count, path):
    """One case a line: its numbers, then its entries, then what the replay leaves."""
    def date(value):
        return "%d %d %d" % (value.day, value.month - 1, value.year) if value is not None else "-1 -1 -1"

    def amount(value):
        return str(value) if value is not None else str(-SCALE)

    with open(path, "w") as f:
        for seed in range(count):
            for frequency in (7, 14, 31, 93):
                for simple in (True, False):
                    c = creation(soak(10000 + seed * 1000 + frequency + (500 if simple else 0), simple, frequency))
                    r = replay(c)
                    fields = [c["name"].replace(" ", "_"), int(c["simple"]), c["frequency"], date(c["received"]),
                              date(c["payment"]), date(c["today"]), date(c["ifpend"])]
                    fields += [amount(c[k]) for k in ("amount", "rate", "percent", "fixed", "fee", "period",
                                                      "paymentdue", "principal", "principalinterest")]
                    fields += [c["remaining"], len(c["entries"])]
                    for e in c["entries"]:
                        fields += [date(e["date"]), e["type"], amount(e["amount"]), date(e["second"])]
                    fields += [amount(r["balance"]), amount(r["arrears"]), r["missed"], r["partial"], r["shouldhave"],
                               r["remaining"], r["made"], amount(r["paidtodate"]), amount(r["interestpaid"]),
                               amount(r["fees"]), amount(r["paymentdue"]), amount(r["fixed"]), date(r["paymentdate"]),
                               date(r["snapbdate"]), amount(r["snapbbalance"]), r["statements"], r["missedrows"],
                               amount(r["runningsum"]), r["ifpended"], r["events"], r["shownlines"]]
                    f.write(" ".join(str(x) for x in fields) + "\n")


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "--soak" and sys.argv[3] == "--out":
        soakfile(int(sys.argv[2]), sys.argv[4])
    else:
        main()
