"""What a screen reader is told by the running program, read over the accessibility bus.

Started by program_over_atspi.sh on the program's own display and accessibility bus; the program
is started once this script listens to its events, as a screen reader already running would. Goes
through the name prompt, the menu and both parts with the keyboard alone, as a blind learner would,
and at every focus stop reads what a screen reader reads: role, name, description and labelled-by
relations. What each stop and window must say is read from tests/support/screen_reader_view.tsv,
which the UI Automation test of the Windows build reads too. Prints one line per check; exits 1
at the first failure.
"""

import collections
import os
import pathlib
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
from right_answers import HEAT, VOLTAGE, YES  # noqa: E402
from waiting import WAIT_SECONDS  # noqa: E402

TABLE_FILE = pathlib.Path(__file__).resolve().parent.parent / "support" / "screen_reader_view.tsv"

# The table's roles as AT-SPI has them.
ROLES = {
    "frame": Atspi.Role.FRAME, "dialog": Atspi.Role.DIALOG, "alert": Atspi.Role.ALERT,
    "text": Atspi.Role.TEXT, "label": Atspi.Role.LABEL, "button": Atspi.Role.PUSH_BUTTON,
    "radio": Atspi.Role.RADIO_BUTTON, "check": Atspi.Role.CHECK_BOX, "list": Atspi.Role.COMBO_BOX,
}

Window = collections.namedtuple("Window", "role name description")
Control = collections.namedtuple("Control", "role name description")


class Table:
    """The rows of screen_reader_view.tsv (its head says what they are), by window title."""

    def __init__(self, path):
        self.windows, self.held, self.stops, self.said = {}, {}, {}, {}
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if not line or line.startswith("#"):
                continue
            kind, title, *rest = line.split("\t")
            none = lambda field: None if field == "-" else field  # noqa: E731
            if kind == "window" and len(rest) == 3:
                self.windows[title] = Window(ROLES[rest[0]], none(rest[1]) or title, none(rest[2]))
            elif kind == "holds" and len(rest) == 2:
                self.held.setdefault(title, []).append(Control(ROLES[rest[0]], rest[1], None))
            elif kind == "stop" and len(rest) == 3:
                self.stops.setdefault(title, []).append(
                    Control(ROLES[rest[0]], rest[1], none(rest[2])))
            elif kind == "said" and len(rest) == 2:
                self.said[(title, rest[0])] = rest[1]
            else:
                raise ValueError("%s:%d: a malformed row" % (path, number))


TABLE = Table(TABLE_FILE)


def fail(message):
    print("FAIL " + message)
    sys.exit(1)


def ok(message):
    print("ok   " + message)


def eventually(probe, what):
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        try:
            found = probe()
        except GLib.Error:
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail(what)
        pump(0.05)


def pump(seconds):
    """Lets libatspi deliver the events it has received while time passes."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def xdotool(*arguments, check=True):
    """Runs xdotool; one that does not end within the wait fails the test, naming what it did."""
    try:
        return subprocess.run(["xdotool", *arguments], check=check, capture_output=True,
                              text=True, timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        fail("xdotool %s did not end within %d s" % (" ".join(arguments), WAIT_SECONDS))


def key(name):
    xdotool("key", name)


def x_focus_on(title):
    """True once the X server sends the keyboard to the window titled `title`: keys pressed any
    earlier go to the window that had it before."""
    shown = xdotool("getwindowfocus", "getwindowname", check=False)
    return shown.returncode == 0 and shown.stdout.strip() == title


def wait_for_keyboard(title):
    eventually(lambda: x_focus_on(title), "the keyboard does not go to %r" % title)


def type_text(text):
    xdotool("type", "--delay", "20", text)


def children(obj):
    return [c for c in (obj.get_child_at_index(i) for i in range(obj.get_child_count())) if c]


def has_state(obj, state):
    return obj.get_state_set().contains(state)


def program():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app.get_name() == "fiztest":
            return app
    return None


def frame(title):
    """The shown window titled `title`, found by the name a screen reader is told for it."""
    name = TABLE.windows[title].name if title in TABLE.windows else title
    app = program()
    for window in children(app) if app else []:
        if window.get_name() == name and has_state(window, Atspi.StateType.SHOWING):
            return window
    return None


def focused_in(obj):
    if has_state(obj, Atspi.StateType.FOCUSED) and obj.get_role() != Atspi.Role.FILLER:
        return obj
    for child in children(obj):
        if has_state(child, Atspi.StateType.SHOWING):
            found = focused_in(child)
            if found:
                return found
    return None


class Events:
    """What the program tells a screen reader unasked: the objects that take the focus and those
    that show. Registered before the program starts, as a screen reader is: Qt's bridge sends only
    the kinds of events that it learns are listened to, and one it has not learnt of yet as it
    starts or while a key is on its way is not sent at all."""

    def __init__(self):
        self.latest_focus = None
        self.focus_count = 0
        self.shown = []  # (role, name) of each object that showed, in order
        self.text_events = []  # ("focus", "caret" or "selection", object), in order
        self.property_changes = []  # objects whose name or description changed, in order
        self._listeners = []
        self._listen("object:state-changed:focused", self._on_focus)
        self._listen("object:state-changed:showing", self._on_showing)
        self._listen("object:text-caret-moved", lambda e: self.text_events.append(("caret", e.source)))
        self._listen("object:text-selection-changed",
                     lambda e: self.text_events.append(("selection", e.source)))
        for changed in ("accessible-name", "accessible-description"):
            self._listen("object:property-change:" + changed,
                         lambda e: self.property_changes.append(e.source))

    def _listen(self, event_type, callback):
        listener = Atspi.EventListener.new(callback)
        listener.register(event_type)
        self._listeners.append(listener)

    def _on_focus(self, event):
        if event.detail1:
            self.latest_focus = event.source
            self.focus_count += 1
            self.text_events.append(("focus", event.source))

    def _on_showing(self, event):
        if event.detail1:
            self.shown.append((event.source.get_role(), event.source.get_name()))


EVENTS = None


def as_stop(obj):
    # An editable list's text box holds the focus on the list's behalf.
    if obj and obj.get_parent() and obj.get_parent().get_role() == Atspi.Role.COMBO_BOX:
        return obj.get_parent()
    return obj


def focused():
    """The focus stop, found by searching the shown windows (before any focus event is heard)."""
    app = program()
    for window in children(app) if app else []:
        if has_state(window, Atspi.StateType.SHOWING):
            stop = focused_in(window)
            if stop:
                return as_stop(stop)
    return None


def labels(obj):
    names = []
    for relation in obj.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return names


def text_of(obj):
    count = Atspi.Text.get_character_count(obj)
    return Atspi.Text.get_text(obj, 0, count)


def said_text(obj):
    """The text as Orca puts it together: from the text-attribute runs, one after the other."""
    count = Atspi.Text.get_character_count(obj)
    offset, end = 0, 0
    while offset < count:
        run = Atspi.Text.get_attribute_run(obj, offset, False)
        end = max(end, run.end_offset)
        offset = max(run.end_offset, offset + 1)
    return Atspi.Text.get_text(obj, 0, end)


def describe(obj):
    if obj is None:
        return "nothing"
    return "%s %r (%r)" % (obj.get_role_name(), obj.get_name(), obj.get_description())


def tab_to_next(previous):
    """Presses Tab and returns the stop the focus moved to. A Tab the window did not get yet
    (its activation still on the way on a loaded machine) leaves the focus where it was and is
    pressed again."""
    for _ in range(3):
        heard = EVENTS.focus_count
        key("Tab")
        deadline = time.monotonic() + WAIT_SECONDS / 3
        while time.monotonic() < deadline:
            pump(0.05)
            if EVENTS.focus_count != heard:
                stop = as_stop(EVENTS.latest_focus)
                if stop != previous and has_state(stop, Atspi.StateType.FOCUSED):
                    return stop
        stop = focused()
        if stop and stop != previous:
            return stop
    fail("Tab does not move the focus on from " + describe(previous))


# A capital Latin letter with a Russian look-alike, alone or beside digits («Часть B», «20C»); the
# V of the voltmeter and the x and t of a graph have none, or are meant as Latin.
LATIN_LOOK_ALIKE = re.compile(r"(?<![A-Za-z])[ABCEHKMOPTX](?![A-Za-z])")


def walk(title):
    """Tabs once round the window titled `title`, from its focused control, through the stops
    the table lists: each of its role, its name and its description as the table says, and
    labelled by nothing (a label would be said in place of the name)."""
    window = eventually(lambda: frame(title), "no frame %r" % TABLE.windows[title].name)
    if window.get_role() != TABLE.windows[title].role:
        fail("%r is a %s, not a %s" % (title, window.get_role_name(),
                                       TABLE.windows[title].role.value_nick))
    wait_for_keyboard(title)
    stop = eventually(focused, "nothing in %r has the focus" % title)
    seen = []
    expected = TABLE.stops[title]
    for number, (role, name, description) in enumerate(expected):
        if number:
            stop = tab_to_next(stop)
        seen.append(describe(stop))
        where = "%r stop %d, %s" % (title, number + 1, describe(stop))
        # Roles are compared as roles: their names change between versions of AT-SPI (a push
        # button is "button" from at-spi2-core 2.56 on).
        if stop.get_role() != role:
            fail("%s: not a %s" % (where, role.value_nick))
        if not stop.get_name().startswith(name):
            fail("%s: the name does not start with %r" % (where, name))
        if description is None:
            if stop.get_description():
                fail("%s: no description expected" % where)
        elif not stop.get_description().startswith(description):
            fail("%s: the description does not start with %r" % (where, description))
        if labels(stop):
            fail("%s: labelled by %r" % (where, labels(stop)))
        # A question box's own text is read out too: «из A и B частей» and «20C» are shown with
        # Latin letters, which a Russian voice spells as English ones.
        if stop.get_text_iface() and LATIN_LOOK_ALIKE.search(text_of(stop)):
            fail("%s: its text is read with Latin letters: %r" % (where, text_of(stop)))
        said_twice = stop.get_name() and stop.get_description() and (
            stop.get_name() in stop.get_description() or stop.get_description() in stop.get_name())
        if said_twice:
            fail("%s: the name and the description say the same" % where)
    first = tab_to_next(stop)
    if describe(first) != seen[0]:
        fail("%r: after the last stop Tab goes to %s, not back to the first" % (title, describe(first)))
    ok("%r: %d focus stops, each says what it is and its question, once" % (title, len(expected)))
    return window


def first_focus(title):
    """The focused control of the program's first window. Openbox sometimes maps that window
    before Qt takes the focus it is given; the learner's first click or key would settle it, and
    here the window manager is asked to activate it again."""
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline:
        pump(0.1)
        if focused():
            break
    else:
        xdotool("search", "--name", "^%s$" % title, "windowactivate", check=False)
    box = eventually(focused, "nothing in %r has the focus" % title)
    wait_for_keyboard(title)
    return box


def name_prompt():
    dialog = eventually(lambda: frame_or_dialog("Внимание"), "no name prompt")
    box = first_focus("Внимание")
    asked = TABLE.stops["Внимание"][0]
    if box.get_role() != asked.role or box.get_name() != asked.name or labels(box) != [asked.name]:
        fail("the prompt's box is " + describe(box) + " labelled by %r" % labels(box))
    if said_text(box) != "Ульвир":
        fail("the prompt's box is read as %r" % said_text(box))
    ok("the prompt's box is labelled %r and read whole: %r" % (box.get_name(), said_text(box)))
    key("Return")
    eventually(lambda: not frame_or_dialog("Внимание"), "the prompt stays after Return")
    return dialog


def frame_or_dialog(title):
    return frame(title)


def all_objects(obj):
    yield obj
    for child in children(obj):
        yield from all_objects(child)


def window_of(obj):
    while obj and obj.get_role() not in (Atspi.Role.FRAME, Atspi.Role.DIALOG):
        obj = obj.get_parent()
    return obj.get_name() if obj else None


def start_up_is_quiet(first):
    """While the program builds its windows behind the name prompt, a screen reader is told
    nothing of them: it reads them when they show. Reports from there queued up ahead of the
    menu's greeting."""
    eventually(lambda: frame("Физика.Тест."), "no menu after the name prompt")
    told = sorted({window_of(o) for o in EVENTS.property_changes[first:]} - {"Внимание"},
                  key=str)
    if told:
        fail("building the windows told a screen reader of changes in %r" % told)
    ok("building the windows behind the prompt tells a screen reader nothing of them")


def held_by(window, title):
    """The controls the table says the window titled `title` holds are there."""
    everything = list(all_objects(window))
    for control in TABLE.held.get(title, []):
        if not any(o.get_role() == control.role and o.get_name() == control.name
                   for o in everything):
            fail("%r holds no %s %r" % (title, control.role.value_nick, control.name))
    return everything


def menu():
    title = "Физика.Тест."
    greeting = TABLE.windows[title].description
    window = walk(title)
    everything = held_by(window, title)
    if not any(o.get_name() == greeting for o in everything):
        fail("the menu does not hold the greeting")
    decoration = [describe(o) for o in everything
                  if o.get_role() == Atspi.Role.IMAGE or "вввв" in o.get_name()]
    if decoration:
        fail("the menu shows its decoration: %s" % decoration)
    if window.get_description() != greeting:
        fail("the menu opens saying %r, not the greeting" % window.get_description())
    ok("the menu holds the greeting and says it as it opens, without its emblem or its band")
    said_as_read(window, ["Часть А", "Часть Б"])


# The parts' headings are shown with Latin letters («Часть B»), which a Russian voice spells as
# English ones; a screen reader is given the letters the learner reads.
LATIN_HEADINGS = ("Часть A", "Часть B")


def said_as_read(window, headings):
    names = [o.get_name() for o in all_objects(window)]
    latin = [n for n in names if n in LATIN_HEADINGS]
    missing = [h for h in headings if h not in names]
    if latin or missing:
        fail("%r names its headings %r, lacking %r" % (window.get_name(), latin, missing))
    ok("%r says its headings as read: %r" % (window.get_name(), headings))


def press_focused_until(title, name):
    tab_until(name)
    key("space")
    eventually(lambda: frame(title), "%r does not open" % title)


Q3 = "3.Водителю"
CHECK_REASON = "Кнопка недоступна до «Начать заново»."


def part_b():
    title = "Часть B"
    q1, q2 = TABLE.stops[title][1].name, TABLE.stops[title][4].name
    press_focused_until(title, "Пройти Часть Б")
    window = walk(title)
    said_as_read(window, ["Часть Б"])
    group = tab_until("Да").get_parent()
    if group.get_role() != Atspi.Role.PANEL or not group.get_name().startswith(Q3):
        fail("«Да» lies in %s, not in a group named by its question" % describe(group))
    ok("«Да» and «Нет» form a group named by their question")

    entered_with_tab_is_announced(q1)
    tab_until(q1)
    type_text(HEAT)
    left_without_a_word(q1)
    tab_until(q2)
    type_text(VOLTAGE)
    tab_until("Да")
    key("space")
    if not YES:
        key("Right")  # on to «Нет», which the arrow chooses
    tab_until("Узнать результат")
    first = len(EVENTS.shown)
    key("space")
    eventually(lambda: any(role == Atspi.Role.NOTIFICATION for role, _ in EVENTS.shown[first:]),
               "the check announces nothing")
    pump(0.5)  # a second announcement would come with the first
    announced = EVENTS.shown[first:]
    notices = [n for (role, n) in announced if role == Atspi.Role.NOTIFICATION]
    if notices != [TABLE.said[(title, "check")]]:
        fail("the check announces %r, not the result and the disabled button" % announced)
    ok("the check announces %r" % notices[0])
    count = eventually(lambda: (lambda f: f if f and f.get_name().startswith("Количество") else None)(as_stop(EVENTS.latest_focus)),
                       "the focus is not on the count box after the check")
    # The sentence was just announced: the boxes say their own figures, not it again.
    if said_text(count) != "3" or count.get_description():
        fail("the count box says %r, %r" % (said_text(count), count.get_description()))
    percent = tab_to_next(tab_to_next(tab_to_next(count)))
    if (percent.get_name() != "Процент правильных ответов" or said_text(percent) != "100.0"
            or percent.get_description()):
        fail("Tab from the count box reaches %s reading %r" % (describe(percent), said_text(percent)))
    ok("Tab reads the result again: %r %r, %r %r" % (count.get_name(), said_text(count),
                                                    percent.get_name(), said_text(percent)))
    check = check_button(window)
    if has_state(check, Atspi.StateType.ENABLED) or check.get_description() != CHECK_REASON:
        fail("after the check its button is %s" % describe(check))
    ok("the disabled check button says why on review: %r" % check.get_description())
    entered_with_tab_is_announced(q1)

    tab_until("Начать заново")
    first = len(EVENTS.shown)
    key("space")
    cleared = TABLE.said[(title, "clear")]
    eventually(lambda: (Atspi.Role.NOTIFICATION, cleared) in EVENTS.shown[first:],
               "«Начать заново» announces nothing")
    ok("«Начать заново» announces %r" % cleared)
    check = check_button(window)
    if not has_state(check, Atspi.StateType.ENABLED) or check.get_description():
        fail("after «Начать заново» the check button is %s" % describe(check))
    tab_until(q1)
    type_text(HEAT)
    tab_until(q2)
    type_text(VOLTAGE + ",0")
    tab_until("Узнать результат")
    key("space")
    error_box("Ошибка")
    key("Return")
    eventually(lambda: not frame_or_dialog("Ошибка"), "«Ошибка» stays after Return")
    back = eventually(lambda: (lambda f: f if f and f.get_name().startswith(q2) else None)(as_stop(EVENTS.latest_focus)),
                      "after «Ошибка» the focus does not come back to the voltage box")
    if said_text(back) != VOLTAGE + ",0":
        fail("the voltage box now reads %r" % said_text(back))
    ok("after «Ошибка» the focus is on the answer in error, unchanged: %r" % said_text(back))
    wait_for_keyboard("Часть B")
    tab_until("В меню")
    key("space")
    eventually(lambda: not frame("Часть B"), "«В меню» does not hide part B")


def check_button(window):
    """The check button, found in the window's tree as a screen reader's review finds it: once
    disabled, Tab passes it by."""
    for obj in all_objects(window):
        if obj.get_role() == Atspi.Role.PUSH_BUTTON and obj.get_name() == "Узнать результат":
            return obj
    fail("%r holds no check button" % window.get_name())


def error_box(title):
    """The box titled `title` is what the table says, its message in it and its focus on the
    table's first stop there."""
    box = eventually(lambda: frame_or_dialog(title), "no %r box" % title)
    if box.get_role() != TABLE.windows[title].role:
        fail("%r is a %s" % (title, box.get_role_name()))
    held_by(box, title)
    wait_for_keyboard(title)
    expected = TABLE.stops[title][0]

    def on_expected():
        stop = as_stop(EVENTS.latest_focus)
        return stop if stop.get_role() == expected.role and stop.get_name() == expected.name else None

    button = eventually(on_expected, "%r does not open with the focus on %s %r"
                        % (title, expected.role.value_nick, expected.name))
    ok("%r is an %s holding its message, the focus on %r" % (title, box.get_role_name(),
                                                            button.get_name()))


def entered_with_tab_is_announced(name):
    """Tabs into the box named `name`, empty or not, from the stop before it. A line edit selects
    its text as it takes the focus: Orca announces the box once, and an empty one at all, only if
    it learns of the focus before it learns of that selection and its caret."""
    box = tab_until(name)
    key("shift+Tab")
    eventually(lambda: as_stop(EVENTS.latest_focus) != box, "Shift+Tab stays on %r" % name)
    first = len(EVENTS.text_events)
    key("Tab")
    eventually(lambda: as_stop(EVENTS.latest_focus) == box, "Tab does not go back to %r" % name)
    pump(0.3)
    told = [kind for kind, source in EVENTS.text_events[first:] if source == box]
    if told[0] != "focus":
        fail("entering %r with Tab tells a screen reader %r, the focus not first" % (name, told))
    ok("entering the box %r holding %r with Tab tells its focus first: %r"
       % (name[:20], said_text(box), told))


def left_without_a_word(name):
    """Tabs on from the box named `name`, which holds the focus and a text: the box deselects its
    text as it is left, which a screen reader would say ("Text unselected.") over the next stop."""
    box = as_stop(EVENTS.latest_focus)
    if not box.get_name().startswith(name):
        fail("the focus is on %s, not %r" % (describe(box), name))
    first = len(EVENTS.text_events)
    tab_to_next(box)
    pump(0.3)
    told = [kind for kind, source in EVENTS.text_events[first:] if source == box]
    if told:
        fail("leaving %r tells a screen reader %r" % (name, told))
    ok("leaving the answered box %r tells nothing of it" % name[:20])


def part_a():
    wait_for_keyboard("Физика.Тест.")
    tab_until("Пройти Часть А")
    key("space")
    title = "Часть А"
    window = walk(title)
    q4 = next(stop.description for stop in TABLE.stops[title] if stop.name == "А) Спидометр")
    groups = {}
    for obj in all_objects(window):
        if obj.get_role() == Atspi.Role.RADIO_BUTTON:
            groups.setdefault(obj.get_parent().get_name()[:2], []).append(obj.get_name())
    if sorted(groups) != ["1.", "2.", "3.", "9."] or len(groups["9."]) != 4:
        fail("part A's radio buttons lie in the groups %r" % groups)
    ok("every radio button of part A lies in a group named by its question")
    pictures = [o.get_name() for o in all_objects(window) if o.get_role() == Atspi.Role.IMAGE]
    if len(pictures) != 5 or not all(pictures):
        fail("part A's pictures are %r" % pictures)
    ok("part A's five pictures have names")
    # Part A is 822 pixels high inside its frame: a lower screen puts its controls on a canvas in
    # a scroll area (three nameless fillers a screen reader passes over), and all of the above
    # must hold there too.
    screen_height = int(os.environ["ATSPI_SCREEN"].split("x")[1])
    scrolls = tab_until("А) Спидометр").get_parent().get_role() != Atspi.Role.FRAME
    where = "on a screen %d high part A %s" % (screen_height, "scrolls" if scrolls else "does not")
    if scrolls != (screen_height < 900):
        fail(where)
    ok(where)

    instrument = tab_until("А) Спидометр")
    type_text("3")
    eventually(lambda: Atspi.Text.get_text(instrument.get_child_at_index(1), 0, -1) == "3",
               "typing 3 does not choose an item of list А")
    if instrument.get_name() != "А) Спидометр" or labels(instrument):
        fail("once answered, list А is %s labelled by %r" % (describe(instrument), labels(instrument)))
    if instrument.get_description() != q4:
        fail("list А says %r, more than its question's heading" % instrument.get_description())
    ok("once answered, list А keeps its name, no label takes its place, the table is not repeated")
    said_as_read(window, ["Часть А"])
    q5 = next(stop.description for stop in TABLE.stops[title] if stop.name == "Левый портрет")
    portraits = [o for o in all_objects(window) if o.get_role() == Atspi.Role.COMBO_BOX
                 and o.get_name().endswith("портрет")]
    told = [o.get_description()[len(q5):] for o in portraits]
    if len(portraits) != 3 or len(set(told)) != 3 or not all(len(t.split()) > 12 for t in told):
        fail("the portraits' lists are told apart by %r" % told)
    ok("each portrait's list says what its portrait shows, each differently")
    tab_until("В меню")
    key("space")
    eventually(lambda: not frame("Часть А"), "«В меню» does not hide part A")


def tab_until(name):
    stop = as_stop(EVENTS.latest_focus) or focused()
    for _ in range(60):
        if stop and stop.get_name().startswith(name):
            return stop
        stop = tab_to_next(stop)
    fail("Tab never reaches %r" % name)


def main():
    global EVENTS
    EVENTS = Events()
    pump(0.2)
    # The program is started once this file exists (see program_over_atspi.sh).
    with open(os.environ["ATSPI_LISTENING"], "w"):
        pass
    eventually(program, "the program does not show on the accessibility bus")
    name_prompt()
    start_up_is_quiet(0)
    menu()
    part_b()
    part_a()


main()
