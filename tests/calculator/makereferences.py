#!/usr/bin/env python3
"""Writes referencevalues.inc: random key sequences and angles with the values
bc computes for them at 80 or more digits, rounded to the 15 digits the
calculator shows. Run from this folder; the seed keeps the cases the same."""
import decimal
import random
import subprocess

decimal.getcontext().prec = 200
random.seed(26)


def bc(expression, scale):
    out = subprocess.run(["bc", "-l"], input="scale=%d\n%s\n" % (scale, expression), capture_output=True,
                         text=True, check=True, env={"BC_LINE_LENGTH": "0"}).stdout.strip()
    return decimal.Decimal(out)


def shown(value, digits=15):
    """The general number text with 15 significant digits, a next digit of 5 or more rounding up."""
    if value == 0:
        return "0"
    sign = "-" if value < 0 else ""
    value = abs(value)
    exponent = value.adjusted() + 1  # value = 0.d1d2... x 10^exponent
    quantum = decimal.Decimal(1).scaleb(exponent - digits)
    rounded = value.quantize(quantum, rounding=decimal.ROUND_HALF_UP)
    if rounded.adjusted() + 1 != exponent:
        exponent += 1
    text = format(rounded.scaleb(-exponent), "f")  # 0.d1d2...
    mantissa = text.split(".")[1][:digits].rstrip("0") or "0"
    if exponent > digits or exponent < -3:
        return sign + mantissa[0] + ("." + mantissa[1:] if len(mantissa) > 1 else "") + "E" + str(exponent - 1)
    if exponent <= 0:
        return sign + "0." + "0" * (-exponent) + mantissa
    whole = (mantissa + "0" * exponent)[:exponent]
    rest = mantissa[exponent:]
    return sign + whole + ("." + rest if rest else "")


def randomnumber():
    digits = str(random.randint(1, 10 ** random.randint(1, 6)))
    if random.random() < 0.5:
        point = random.randint(0, len(digits))
        digits = (digits[:point] or "0") + "." + digits[point:] if point < len(digits) else digits
    negative = random.random() < 0.2
    keys = " ".join(digits) + (" sign" if negative else "")
    return keys, ("-" if negative else "") + digits


def randombracket():
    keys, text = randomnumber()
    keys, text = "( " + keys, "(" + text
    for _ in range(random.randint(1, 4)):
        op = random.choice("+-*/")
        k, t = randomnumber()
        keys += " %s %s" % (op, k)
        text += "%s(%s)" % (op, t)
    return keys + " )", text + ")"


def randomterm():
    return randombracket() if random.random() < 0.4 else randomnumber()


def expressions(count):
    rows = []
    while len(rows) < count:
        keys, text = randomterm()
        for _ in range(random.randint(0, 4)):
            op = random.choice("+-*/")
            k, t = randomterm()
            keys += " %s %s" % (op, k)
            text = "(%s)%s(%s)" % (text, op, t)
        try:
            value = bc(text, 90)
        except subprocess.CalledProcessError:
            continue
        rows.append((keys + " =", shown(value)))
    return rows


def nearquarters(count):
    rows = []
    for _ in range(count):
        k = random.randint(-8, 8)
        offset = decimal.Decimal(random.randint(1, 999)).scaleb(-random.randint(1, 13))
        angle = 90 * k + (offset if random.random() < 0.5 else -offset)
        text = format(angle, "f")
        key = random.choice(["sin", "cos", "tan"])
        radians = "(%s)*4*a(1)/180" % text
        expression = {"sin": "s(%s)", "cos": "c(%s)", "tan": "s(%s)/c(%s)"}[key].replace("%s", radians)
        rows.append(("calcbutton" + key, text, "1", shown(bc(expression, 80))))
    return rows


def largeradians(count):
    rows = []
    for _ in range(count):
        mantissa = str(random.randint(1, 10 ** random.randint(1, 24)))
        exponent = random.randint(0, 60)
        text = mantissa + "E" + str(exponent)
        value = decimal.Decimal(text)
        key = random.choice(["sin", "cos", "tan"])
        plain = format(value, "f")
        expression = {"sin": "s(%s)", "cos": "c(%s)", "tan": "s(%s)/c(%s)"}[key].replace("%s", plain)
        rows.append(("calcbutton" + key, text, "0", shown(bc(expression, 140 + exponent))))
    return rows


with open("referencevalues.inc", "w") as out:
    out.write("// Written by makereferences.py from bc's values; do not edit.\n")
    out.write("// Key sequences and what the result display shows after them.\n")
    out.write("const referencesequence referencesequences[] = {\n")
    for keys, result in expressions(150):
        out.write('    {"%s", "%s"},\n' % (keys, result))
    out.write("};\n")
    out.write("// Trigonometric functions: key, argument, degrees, the value shown.\n")
    out.write("const referencefunction referencefunctions[] = {\n")
    for key, argument, degrees, result in nearquarters(120) + largeradians(40):
        out.write('    {"%s", "%s", %s, "%s"},\n' % (key, argument, "true" if degrees == "1" else "false", result))
    out.write("};\n")
