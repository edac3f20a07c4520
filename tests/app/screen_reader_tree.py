# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds of the running program through AT-SPI, window by window: the main
window's named fields, the Calendar's months as tables of named days with today marked, its
arrows and date field, About's links and picture; when Go moves the months, the events that
tell of it; and what the program tells of changes away from the focus: the figures a computation
changed (the description of the field the focus moves to, or told where it stays), the
calculator's display as it changes, and the day Go selects.

    screen_reader_tree.py PID LANGUAGE

The program (process PID) shows its main window in LANGUAGE ("en" with British formats, or "de"),
on the X display in DISPLAY, with the accessibility bus on; at the end the main window is closed.
Prints "ok: ..." lines; any failure ends with a message and status 1.
"""
import datetime
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

EN_WEEKDAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
EN_MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
             "October", "November", "December"]
DE_WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
DE_MONTHS = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
             "Oktober", "November", "Dezember"]

# What each language names, and how its regional format writes a date in full.
LANGUAGES = {
    "en": {
        "fields": [("Start of work", pyatspi.ROLE_SPIN_BUTTON), ("Work hours", pyatspi.ROLE_SPIN_BUTTON),
                   ("Gross income, one day", pyatspi.ROLE_TEXT), ("Net income, working days", pyatspi.ROLE_TEXT),
                   ("Reset All", pyatspi.ROLE_PUSH_BUTTON)],
        "calendar": "Calendar", "about": "About", "calculator": "Calculator", "go": "Go", "previous": "Previous month", "next": "Next month",
        "goTo": "Go to date:", "today": "Today", "outside": "Outside this month", "week": "Week {}",
        "icon": "Hourwise icon: a pile of gold coins",
        "taxRate": "Tax rate, one day", "display": "Display", "memory": "Memory in use",
        "netDay": "Net income, one day: £80.00; Net income, working days: £400.00",
        "netDayTaxed": "Net income, one day: £64.00",
        "weekdays": EN_WEEKDAYS, "months": EN_MONTHS,
        "longDate": lambda d: f"{EN_WEEKDAYS[d.weekday()]}, {d.day} {EN_MONTHS[d.month - 1]} {d.year}",
    },
    "de": {
        "fields": [("Arbeitsbeginn", pyatspi.ROLE_SPIN_BUTTON), ("Arbeitsstunden", pyatspi.ROLE_SPIN_BUTTON),
                   ("Bruttolohn für einen Tag", pyatspi.ROLE_TEXT),
                   ("Alles zurücksetzen", pyatspi.ROLE_PUSH_BUTTON)],
        "calendar": "Kalender", "about": "Über Hourwise", "calculator": "Rechner", "go": "Los", "previous": "Vorheriger Monat", "next": "Nächster Monat",
        "goTo": "Gehe zu:", "today": "Heute", "outside": "Außerhalb dieses Monats", "week": "Woche {}",
        "icon": "Hourwise-Symbol: ein Stapel Goldmünzen",
        "taxRate": "Steuersatz für einen Tag", "display": "Anzeige", "memory": "Speicher belegt",
        "netDay": "Nettolohn für einen Tag: 80,00\u00a0€; Nettolohn für die Arbeitstage: 400,00\u00a0€",
        "netDayTaxed": "Nettolohn für einen Tag: 64,00\u00a0€",
        "weekdays": DE_WEEKDAYS, "months": DE_MONTHS,
        "longDate": lambda d: f"{DE_WEEKDAYS[d.weekday()]}, {d.day}. {DE_MONTHS[d.month - 1]} {d.year}",
    },
}
LINKS = ["hourwise@example.org", "https://hourwise.example.org/"]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.15)


def pump(seconds):
    """Lets AT-SPI deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_until(seconds, probe, what):
    end = time.time() + seconds
    while time.time() < end:
        found = probe()
        if found:
            return found
        pump(0.1)
    fail(f"{what} did not come within {seconds} s")


def descendants(root, keep):
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if keep(node):
            found.append(node)
        stack.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))
    return found


def named(root, name, role):
    matches = descendants(root, lambda n: n.name == name and n.getRole() == role)
    return matches[0] if matches else None


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"'{node.name}' has no press action, only {names}")
    action.doAction(names.index("Press"))


def states(node):
    return node.getState()


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    ours = [a for a in apps if a is not None and a.get_process_id() == pid]
    return ours


def window(app, name, role):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == name and child.getRole() == role \
                and states(child).contains(pyatspi.STATE_SHOWING):
            return child
    return None


class Told:
    """The description changes the program tells of, as (role, name, text): how it has a screen
    reader speak what changed where the focus is not."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.listen, "object:property-change:accessible-description")

    def listen(self, event):
        self.heard.append((event.source.getRole(), event.source.name, event.any_data))

    def expect(self, role, name, text):
        wait_until(5, lambda: (role, name, text) in self.heard,
                   f"a description change of the {role} '{name}' telling '{text}' (told: {self.heard})")
        print(f"ok: {role} '{name}' told '{text}'")

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.listen, "object:property-change:accessible-description")


def main():
    pid = int(sys.argv[1])
    words = LANGUAGES[sys.argv[2]]

    # --- One application: ours, not an empty one of GTK's beside it ---------------------------
    ours = wait_until(20, lambda: [a for a in application(pid) if a.childCount > 0], "the program's windows")
    apps = application(pid)
    check(len(apps) == 1, f"{len(apps)} applications for the program: {[(a.name, a.childCount) for a in apps]}")
    app = apps[0]
    print(f"ok: one application, '{app.name}'")

    # --- Main window --------------------------------------------------------------------------
    main_window = wait_until(10, lambda: window(app, "Hourwise", pyatspi.ROLE_FILLER)
                             or window(app, "Hourwise", pyatspi.ROLE_FRAME), "the main window")
    for name, role in words["fields"]:
        wait_until(5, lambda: named(main_window, name, role), f"main window: a {role} named '{name}'")
    print("ok: main window's fields named")
    described = Told()

    # A rate left with Tab: the figures it changed are the description of the field the focus
    # moved to, read with it. Enter, where the focus stays, has them told.
    keys(*["Tab"] * 4)
    subprocess.run(["xdotool", "type", "10"], check=True)
    keys("Tab")
    tax = wait_until(5, lambda: named(main_window, words["taxRate"], pyatspi.ROLE_TEXT), "the tax rate field")
    wait_until(5, lambda: states(tax).contains(pyatspi.STATE_FOCUSED), "the focus on the tax rate")
    wait_until(5, lambda: tax.description == words["netDay"], f"the tax rate described as '{words['netDay']}'")
    print(f"ok: the tax rate field, focused, is described as '{tax.description}'")
    subprocess.run(["xdotool", "type", "20"], check=True)
    keys("Return")
    described.expect(pyatspi.ROLE_TEXT, words["taxRate"], words["netDayTaxed"])
    check(tax.description == "", f"the tax rate kept the old summary '{tax.description}'")

    # The calculator's display has the focus and tells each new figure.
    keys(*["Tab"] * 4, "space")
    calculator = wait_until(10, lambda: window(app, words["calculator"], pyatspi.ROLE_DIALOG), "the calculator")
    display = named(calculator, words["display"], pyatspi.ROLE_TEXT)
    check(display is not None and states(display).contains(pyatspi.STATE_FOCUSED), "the display has no focus")
    keys("1", "2", "asterisk", "3", "equal")
    described.expect(pyatspi.ROLE_TEXT, words["display"], "36")
    keys("ctrl+m")
    described.expect(pyatspi.ROLE_TEXT, words["display"], words["memory"])
    check(display.description == "", f"the display kept '{display.description}' as its description")
    keys("alt+F4")
    wait_until(10, lambda: window(app, words["calculator"], pyatspi.ROLE_DIALOG) is None, "the calculator to close")

    # --- Calendar -----------------------------------------------------------------------------
    keys("Tab", "space")
    calendar = wait_until(10, lambda: window(app, words["calendar"], pyatspi.ROLE_DIALOG), "the Calendar window")
    months = wait_until(5, lambda: descendants(calendar, lambda n: n.getRole() == pyatspi.ROLE_TABLE),
                        "the months")
    check(len(months) == 4, f"{len(months)} months, not 4")
    today = datetime.date.today()
    today_name = words["longDate"](today)
    first = today.replace(day=1)
    for index, month in enumerate(months):
        year, number = divmod(first.month - 1 + index, 12)
        title = f"{words['months'][number]} {first.year + year}"
        check(month.name == title, f"month {index} is named '{month.name}', not '{title}'")
        table = month.queryTable()
        check((table.nRows, table.nColumns) == (6, 7), f"'{title}' has {table.nRows} x {table.nColumns} cells")
        for row in range(6):
            for column in range(7):
                cell = table.getAccessibleAt(row, column)
                check(cell is not None and cell.getRole() == pyatspi.ROLE_TABLE_CELL and cell.name,
                      f"'{title}' has no named day at {row}, {column}")
        check(table.getColumnHeader(0).name == words["weekdays"][0],
              f"'{title}': first column header '{table.getColumnHeader(0).name}'")
        check(table.getRowHeader(0).name.startswith(words["week"].format("")),
              f"'{title}': row header '{table.getRowHeader(0).name}'")
    print("ok: four months, each a table of 6 x 7 named days with weekday and week headers")

    marked = descendants(months[0], lambda n: n.name == today_name and n.getRole() == pyatspi.ROLE_TABLE_CELL
                         and states(n).contains(pyatspi.STATE_SHOWING))
    check(len(marked) == 1, f"no shown day named '{today_name}'")
    day = marked[0]
    check(words["today"] in day.description.split(", "), f"today's description is '{day.description}'")
    check(states(day).contains(pyatspi.STATE_SELECTED), "today is not selected")
    check(states(day).contains(pyatspi.STATE_FOCUSED), "today does not have the focus")
    print(f"ok: '{today_name}', {day.description}, selected and focused")

    # The keys move the selection, and a screen reader's focus with it, one day at a time.
    focused = []
    def follow(event):
        if event.detail1:
            focused.append(event.source.name)
    pyatspi.Registry.registerEventListener(follow, "object:state-changed:focused")
    tomorrow_name = words["longDate"](today + datetime.timedelta(days=1))
    keys("Right")
    wait_until(5, lambda: tomorrow_name in focused, f"the focus on '{tomorrow_name}' (focused: {focused})")
    keys("Left")
    wait_until(5, lambda: focused[-1:] == [today_name], f"the focus back on '{today_name}' (focused: {focused})")
    pyatspi.Registry.deregisterEventListener(follow, "object:state-changed:focused")
    print(f"ok: Right and Left moved the focus to '{tomorrow_name}' and back")

    previous = named(calendar, words["previous"], pyatspi.ROLE_PUSH_BUTTON)
    after = named(calendar, words["next"], pyatspi.ROLE_PUSH_BUTTON)
    check(previous is not None and after is not None, "the month arrows are not named buttons")
    check(not states(after).contains(pyatspi.STATE_FOCUSABLE), "an arrow joined the tab chain")
    field = named(calendar, words["goTo"], pyatspi.ROLE_SPIN_BUTTON)
    check(field is not None, f"no date field named '{words['goTo']}'")
    print("ok: the arrows are buttons, the date field is named by its label")

    # The arrows move the months; a press on a day selects it.
    told = []
    def listen(event):
        told.append((event.type, event.source.name, event.detail1))
    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name",
                                           "object:state-changed:selected")
    for _ in range(4):
        press(after)
        pump(0.2)
    years, month_index = divmod(first.month - 1 + 4, 12)
    moved = first.replace(year=first.year + years, month=month_index + 1)
    moved_title = f"{words['months'][moved.month - 1]} {moved.year}"
    wait_until(5, lambda: months[0].name == moved_title, f"the first month to become '{moved_title}'")
    fifteenth = [c for c in descendants(months[0], lambda n: n.getRole() == pyatspi.ROLE_TABLE_CELL)
                 if c.name == words["longDate"](moved.replace(day=15))]
    check(len(fifteenth) == 1, "no 15th in the first month after the arrows")
    press(fifteenth[0])
    wait_until(5, lambda: states(fifteenth[0]).contains(pyatspi.STATE_SELECTED), "the pressed day's selection")
    print(f"ok: the arrows moved the view to '{moved_title}', a press selected '{fifteenth[0].name}'")

    # Go (the date field still holds today) brings today back: both changes are told.
    told.clear()
    keys("Tab", "Tab", "space")
    home = f"{words['months'][first.month - 1]} {first.year}"
    wait_until(5, lambda: any(t[0] == "object:property-change:accessible-name" and t[1] == home for t in told),
               f"the first month's new name '{home}'")
    wait_until(5, lambda: any(t[0] == "object:state-changed:selected" and t[1] == today_name and t[2] == 1
                              for t in told), f"the selection of '{today_name}'")
    print(f"ok: Go told of the months and of '{today_name}' selected")
    described.expect(pyatspi.ROLE_PUSH_BUTTON, words["go"], today_name)
    pyatspi.Registry.deregisterEventListener(listen, "object:property-change:accessible-name",
                                             "object:state-changed:selected")

    keys("alt+F4")
    wait_until(10, lambda: window(app, words["calendar"], pyatspi.ROLE_DIALOG) is None, "the Calendar to close")

    # --- About --------------------------------------------------------------------------------
    keys("Tab", "space")
    about = wait_until(10, lambda: window(app, words["about"], pyatspi.ROLE_DIALOG), "the About window")
    for address in LINKS:
        link = named(about, address, pyatspi.ROLE_LINK)
        check(link is not None, f"no link '{address}'")
        check("Press" in action_names(link), f"'{address}' cannot be pressed")
        check(not states(link).contains(pyatspi.STATE_FOCUSABLE), f"'{address}' joined the tab chain")
    check(named(about, words["icon"], pyatspi.ROLE_IMAGE) is not None, f"no picture named '{words['icon']}'")
    print("ok: About's links are links with a press, its picture is named")
    keys("alt+F4")
    wait_until(10, lambda: window(app, words["about"], pyatspi.ROLE_DIALOG) is None, "About to close")
    described.close()
    # The program ends as a user ends it, with its accessible objects still known to the bus.
    keys("alt+F4")


if __name__ == "__main__":
    main()
