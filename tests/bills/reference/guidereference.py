#!/usr/bin/env python3
"""Works out the repayment guide's answers for the bills of guidecases.inc
with exact decimal arithmetic, apart from the program, and writes them to
guidereference.inc, which tests/bills/engines/repaymentguide_test.cpp reads.

Run it from this folder after changing a case: python3 guidereference.py
The rules followed: amounts on four decimals, each product rounded half to
even; a day's interest rate is the yearly rate over 360 days, rounded to four
significant digits and eight decimals; compound interest runs daily on the
balance less the period's payments, which (with charges without interest)
reach the balance at the statement; a monthly step keeps the day of the
month, clamped to shorter months, a quarterly step is three such months; a
simple loan's interest-free period ends with the interest for the years
left of its repayment period, years of 365 days from the received date, at
the rate it was made at (a rate change moves no loan's rate), and each
payment then carries interest / (principal + interest) of it, exactly; a
projection starts the day after the last statement, which holds its own
day's entries, or on the received day of a bill without a statement yet; it
gives up after 100 years, or once a statement balance grows while
repayments run."""

import calendar
import datetime
from fractions import Fraction
from decimal import ROUND_HALF_EVEN, Decimal, localcontext

FOUR = Decimal("0.0001")
FREQUENCIES = (7, 14, 31, 93)


def q4(value):
    """Rounded half to even to four decimals, from an exact value."""
    scaled = Fraction(value) * 10000
    whole, rest = divmod(scaled.numerator, scaled.denominator)
    if rest * 2 > scaled.denominator or (rest * 2 == scaled.denominator and whole % 2 == 1):
        whole += 1
    return Decimal(whole).scaleb(-4)


def monthsafter(anchor, months, kept=None):
    total = anchor.month - 1 + months
    year = anchor.year + total // 12
    month = total % 12 + 1
    day = anchor.day if kept is None else kept
    return datetime.date(year, month, min(day, calendar.monthrange(year, month)[1]))


def keptday(date, original):
    """The day a monthly step of date keeps: the original's when date is it
    clamped to a shorter month's end."""
    if original is not None and original.day > date.day and \
            date.day == calendar.monthrange(date.year, date.month)[1]:
        return original.day
    return date.day


class Steps:
    """The dates every 7 or 14 days from an anchor, or every one or three
    calendar months on the day kept."""

    def __init__(self, anchor, frequency, kept=None):
        self.anchor, self.frequency, self.count, self.day = anchor, frequency, 0, anchor
        self.kept = anchor.day if kept is None else kept

    def advance(self):
        self.count += 1
        if self.frequency in (31, 93):
            months = self.count * (3 if self.frequency == 93 else 1)
            self.day = monthsafter(self.anchor, months, self.kept)
        else:
            self.day = self.anchor + datetime.timedelta(days=self.frequency * self.count)


def dailyrate(yearly):
    if yearly <= 0:
        return Decimal(0)
    with localcontext() as context:
        context.prec = 50
        exact = Decimal(yearly) / Decimal(36000)
        digits = exact.adjusted()  # the exponent of the first significant digit
        step = max(Decimal(1).scaleb(digits - 3), Decimal("0.00000001"))
        return exact.quantize(step, rounding=ROUND_HALF_EVEN)


def hundredyears(day):
    return monthsafter(day, 1200)


class Result:
    def __init__(self):
        self.repaid = Decimal(0)
        self.interest = Decimal(0)
        self.fees = Decimal(0)
        self.payoff = None


def payasyougo(bill, payment, frequency, start, lastday):
    result = Result()
    balance = bill["balance"]
    if balance <= 0:
        result.payoff = start
        return result
    if payment <= 0:
        return result
    paydate = Steps(start, frequency)
    while paydate.day <= lastday:
        if balance <= payment:
            result.repaid += balance
            result.payoff = paydate.day
            return result
        result.repaid += payment
        balance -= payment
        paydate.advance()
    return result


def firstday(bill):
    """The day a regular bill's projection starts: the day after its last
    statement, or the received day itself while it has none."""
    if bill["snapdate"] == bill["received"]:
        return bill["snapdate"]
    return bill["snapdate"] + datetime.timedelta(days=1)


def replayed(bill, firstday):
    return sorted((e for e in bill["entries"] if e[0] >= firstday), key=lambda e: e[0])


def simple(bill, payment, frequency, start, lastday):
    result = Result()
    balance = previous = bill["balance"]
    share = Fraction(bill["ratio"])  # the interest's share of a payment, exactly
    rate = bill["rate"]
    years = bill["years"]
    fee = max(bill["fee"], Decimal(0))
    ifp = bill["ifpend"] is not None
    endedthisperiod = begun = begunbefore = False
    day = firstday(bill)
    statement = Steps(bill["snapdate"], bill["frequency"], keptday(bill["snapdate"], bill["received"]))
    statement.advance()
    paydate = Steps(start, frequency)
    entries = replayed(bill, day)
    while True:
        if balance <= 0:
            result.payoff = day
            return result
        if day > lastday:
            return result
        if ifp and day > bill["ifpend"]:
            left = max(Fraction(years) * 365 + (bill["received"] - day).days, Fraction(0)) if years > 0 else 0
            interest = q4(Fraction(balance) * Fraction(rate) * Fraction(left) / 365 / 100)
            if interest > 0:
                share = Fraction(interest) / Fraction(balance + interest)
                balance += interest
            ifp = False
            endedthisperiod = True
        for entry in [e for e in entries if e[0] == day]:
            kind, amount = entry[1], entry[2]
            if kind in (1, 2):
                balance += amount
            elif kind == 3:
                balance -= amount
            elif kind == 0:
                balance -= amount
                result.repaid += amount
                result.interest += q4(Fraction(amount) * share)
            elif kind == 8:
                years = amount
        if day >= paydate.day and balance > 0:
            if balance <= payment:
                result.repaid += balance
                result.interest += q4(Fraction(balance) * share)
                result.payoff = day
                return result
            balance -= payment
            result.repaid += payment
            result.interest += q4(Fraction(payment) * share)
            begun = True
            while paydate.day <= day:
                paydate.advance()
        if day == statement.day:
            if balance > 0:
                balance += fee
                result.fees += fee
            if begunbefore and balance > previous and not endedthisperiod:
                return result
            begunbefore = begun
            endedthisperiod = False
            statement.advance()
            previous = balance
        if balance > 0:
            day += datetime.timedelta(days=1)


def compound(bill, payment, frequency, start, lastday):
    result = Result()
    balance = previous = bill["balance"]
    daily = dailyrate(bill["rate"])
    paying = bill["paying"]
    ifp = bill["ifpend"] is not None
    fee = max(bill["fee"], Decimal(0))
    paid = flat = Decimal(0)
    begun = begunbefore = False
    day = firstday(bill)
    statement = Steps(bill["snapdate"], bill["frequency"])
    statement.advance()
    due = Steps(bill["paymentdate"], bill["frequency"])
    paydate = Steps(start, frequency)
    entries = replayed(bill, day)
    while True:
        if balance <= 0:
            result.payoff = day
            return result
        if day > lastday:
            return result
        if ifp and day > bill["ifpend"]:
            ifp = False
        if paying:
            interest = q4(max(balance - paid, Decimal(0)) * daily)
            result.interest += interest
            balance += interest
        for entry in [e for e in entries if e[0] == day]:
            kind, amount = entry[1], entry[2]
            if kind == 1:
                balance += amount
            elif kind == 2:
                flat += amount
            elif kind == 3:
                balance -= amount
            elif kind == 0:
                paid += amount
                result.repaid += amount
                if balance - paid <= 0:
                    paying = False
            elif kind == 4:
                daily = dailyrate(amount)
        if day >= paydate.day:
            owed = balance + flat - paid
            if owed <= payment:
                result.repaid += max(owed, Decimal(0))
                result.payoff = day
                return result
            paid += payment
            result.repaid += payment
            begun = True
            while paydate.day <= day:
                paydate.advance()
        if day == due.day:
            paying = balance - paid > 0 and not ifp
            due.advance()
        if day == statement.day:
            balance = balance + flat - paid
            if balance > 0:
                balance += fee
                result.fees += fee
            if begunbefore and balance > previous:
                return result
            begunbefore = begun
            statement.advance()
            paid = flat = Decimal(0)
            previous = balance
        if balance > 0:
            day += datetime.timedelta(days=1)


def project(bill, payment, frequency, start, lastday=None):
    first = start if bill["kind"] == "payg" else firstday(bill)
    limit = hundredyears(first)
    lastday = limit if lastday is None else min(lastday, limit)
    run = {"payg": payasyougo, "simple": simple, "compound": compound}[bill["kind"]]
    return run(bill, payment, frequency, start, lastday)


def solve(bill, years, frequency, start, today):
    """The least whole amount that clears the bill by today + years x 365 days."""
    first = start if bill["kind"] == "payg" else firstday(bill)
    deadline = today + datetime.timedelta(days=int((years * 365).to_integral_value(rounding="ROUND_FLOOR")))
    lastday = min(deadline, hundredyears(first))
    zero = project(bill, Decimal(0), frequency, start, lastday)
    if zero.payoff is not None:
        return 0, zero
    if start > lastday:
        return None, Result()
    # Every amount, counted up from 1, until one clears it: slow but plain,
    # so that it checks the program's halving.
    amount = 1
    while amount <= 100000:
        result = project(bill, Decimal(amount), frequency, start, lastday)
        if result.payoff is not None:
            return amount, result
        amount += 1
    return None, Result()


def parsebill(fields):
    def money(text):
        return Decimal(text)

    def date(text):
        return datetime.date.fromisoformat(text) if text else None

    bill = {
        "kind": fields["kind"],
        "balance": money(fields["balance"]),
        "snapdate": date(fields.get("snapdate", "")),
        "paymentdate": date(fields.get("paymentdate", "")),
        "received": date(fields.get("received", "")),
        "frequency": int(fields.get("frequency", "31")),
        "rate": money(fields.get("rate", "0")),
        "paying": fields.get("paying", "0") == "1",
        "fee": money(fields.get("fee", "0")),
        "ratio": money(fields.get("ratio", "0")),
        "years": money(fields.get("years", "0")),
        "ifpend": date(fields.get("ifpend", "")),
        "entries": [],
    }
    for entry in fields.get("entries", "").split(";"):
        if entry:
            day, kind, amount = entry.split(",")
            bill["entries"].append((date(day), int(kind), money(amount)))
    return bill


def readcases(path):
    """The cases of guidecases.inc: GUIDECASE("name", "key=value|key=value...")."""
    cases = []
    with open(path) as source:
        for line in source:
            line = line.strip()
            if not line.startswith("GUIDECASE("):
                continue
            parts = line[len("GUIDECASE(") :].rstrip("),").split('", "')
            name, text = parts[0].strip('"'), parts[1].strip('"')
            fields = dict(item.split("=", 1) for item in text.split("|"))
            cases.append((name, fields))
    return cases


def cents(value):
    return str(q4(value))


def main():
    lines = ["// Written by guidereference.py from guidecases.inc; do not edit by hand."]
    for name, fields in readcases("guidecases.inc"):
        bill = parsebill(fields)
        frequency = int(fields["pay"])
        start = datetime.date.fromisoformat(fields["start"])
        if fields.get("mode") == "period":
            today = datetime.date.fromisoformat(fields["today"])
            amount, result = solve(bill, Decimal(fields["period"]), frequency, start, today)
            found = amount is not None
        else:
            result = project(bill, Decimal(fields["payment"]), frequency, start)
            amount, found = 0, result.payoff is not None
        payoff = result.payoff.isoformat() if result.payoff else ""
        lines.append(
            'GUIDEREFERENCE("%s", %s, "%s", %d, "%s", "%s", "%s"),'
            % (name, "true" if found or result.payoff else "false", payoff, amount or 0,
               cents(result.repaid), cents(result.interest), cents(result.fees))
        )
    with open("guidereference.inc", "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
