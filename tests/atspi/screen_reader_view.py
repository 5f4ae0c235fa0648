"""What a screen reader is told by the running program, read over the accessibility bus.

Started by program_over_atspi.sh on the program's own display and accessibility bus; the program
is started once this script listens to its events, as a screen reader already running would. Goes
through the name prompt, the menu and both parts with the keyboard alone, as a blind learner would,
and at every focus stop reads what a screen reader reads: role, name, description and labelled-by
relations. Prints one line per check; exits 1 at the first failure.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
from waiting import WAIT_SECONDS  # noqa: E402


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
    app = program()
    for window in children(app) if app else []:
        if window.get_name() == title and has_state(window, Atspi.StateType.SHOWING):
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


def walk(title, expected):
    """Tabs once round the window titled `title`, from its focused control; `expected` lists the
    stops: (role, name start, description start or None for none, labels)."""
    window = eventually(lambda: frame(title), "no frame %r" % title)
    if window.get_role() != Atspi.Role.FRAME:
        fail("%r is a %s, not a frame" % (title, window.get_role_name()))
    wait_for_keyboard(title)
    stop = eventually(focused, "nothing in %r has the focus" % title)
    seen = []
    for number, (role, name, description, label) in enumerate(expected):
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
        if labels(stop) != label:
            fail("%s: labelled by %r, not %r" % (where, labels(stop), label))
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
    if box.get_name() != "Введите Ваше имя" or labels(box) != ["Введите Ваше имя"]:
        fail("the prompt's box is " + describe(box) + " labelled by %r" % labels(box))
    if said_text(box) != "Ульвир":
        fail("the prompt's box is read as %r" % said_text(box))
    ok("the prompt's box is labelled %r and read whole: %r" % (box.get_name(), said_text(box)))
    key("Return")
    eventually(lambda: not frame_or_dialog("Внимание"), "the prompt stays after Return")
    return dialog


def frame_or_dialog(title):
    app = program()
    for window in children(app) if app else []:
        if window.get_name() == title and has_state(window, Atspi.StateType.SHOWING):
            return window
    return None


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


def menu():
    # The introduction, the two parts' texts and their buttons, the exit.
    stops = [
        (Atspi.Role.TEXT, "", None, []),
        (Atspi.Role.TEXT, "", None, []),
        (Atspi.Role.PUSH_BUTTON, "Пройти Часть A", None, []),
        (Atspi.Role.TEXT, "", None, []),
        (Atspi.Role.PUSH_BUTTON, "Пройти Часть B", None, []),
        (Atspi.Role.PUSH_BUTTON, "Выход", None, []),
    ]
    window = walk("Физика.Тест.", stops)
    everything = list(all_objects(window))
    if not any(o.get_name() == "Привет Ульвир." for o in everything):
        fail("the menu does not hold the greeting")
    decoration = [describe(o) for o in everything
                  if o.get_role() == Atspi.Role.IMAGE or "вввв" in o.get_name()]
    if decoration:
        fail("the menu shows its decoration: %s" % decoration)
    if window.get_description() != "Привет Ульвир.":
        fail("the menu opens saying %r, not the greeting" % window.get_description())
    ok("the menu holds the greeting and says it as it opens, without its emblem or its band")


def press_focused_until(title, name):
    tab_until(name)
    key("space")
    eventually(lambda: frame(title), "%r does not open" % title)


Q1 = "1.Какое количество теплоты"
Q2 = "2.Транспортер"
Q3 = "3.Водителю"
RESULT_B = "К-во правильных ответов 3,что составляет 100.0% от общего числа вопросов"
CHECK_DISABLED = "Кнопка «Узнать результат» недоступна до «Начать заново»."


def part_b():
    press_focused_until("Часть B", "Пройти Часть B")
    walk("Часть B", [
        (Atspi.Role.TEXT, "", None, []),
        (Atspi.Role.TEXT, Q1, "Единица ответа: Дж", []),
        (Atspi.Role.TEXT, "", None, []),
        (Atspi.Role.TEXT, "", None, []),
        (Atspi.Role.TEXT, Q2, "Единица ответа: В", []),
        (Atspi.Role.RADIO_BUTTON, "Да", None, []),
        (Atspi.Role.PUSH_BUTTON, "Узнать результат", None, []),
        (Atspi.Role.PUSH_BUTTON, "Начать заново", None, []),
        (Atspi.Role.PUSH_BUTTON, "В меню", None, []),
    ])
    group = tab_until("Да").get_parent()
    if group.get_role() != Atspi.Role.PANEL or not group.get_name().startswith(Q3):
        fail("«Да» lies in %s, not in a group named by its question" % describe(group))
    ok("«Да» and «Нет» form a group named by their question")

    entered_with_tab_is_announced(Q1)
    tab_until(Q1)
    type_text("659")
    left_without_a_word(Q1)
    tab_until(Q2)
    type_text("380")
    tab_until("Да")
    key("space")
    tab_until("Узнать результат")
    first = len(EVENTS.shown)
    key("space")
    eventually(lambda: any(role == Atspi.Role.NOTIFICATION for role, _ in EVENTS.shown[first:]),
               "the check announces nothing")
    pump(0.5)  # a second announcement would come with the first
    announced = EVENTS.shown[first:]
    notices = [n for (role, n) in announced if role == Atspi.Role.NOTIFICATION]
    if notices != [RESULT_B + ". " + CHECK_DISABLED]:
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
    entered_with_tab_is_announced(Q1)

    tab_until("Начать заново")
    first = len(EVENTS.shown)
    key("space")
    eventually(lambda: (Atspi.Role.NOTIFICATION, "Ответы стёрты.") in EVENTS.shown[first:],
               "«Начать заново» announces nothing")
    ok("«Начать заново» announces %r" % "Ответы стёрты.")
    tab_until(Q1)
    type_text("659")
    tab_until(Q2)
    type_text("380,0")
    tab_until("Узнать результат")
    key("space")
    eventually(lambda: frame_or_dialog("Ошибка"), "no «Ошибка» box")
    wait_for_keyboard("Ошибка")
    key("Return")
    eventually(lambda: not frame_or_dialog("Ошибка"), "«Ошибка» stays after Return")
    back = eventually(lambda: (lambda f: f if f and f.get_name().startswith(Q2) else None)(as_stop(EVENTS.latest_focus)),
                      "after «Ошибка» the focus does not come back to the voltage box")
    if said_text(back) != "380,0":
        fail("the voltage box now reads %r" % said_text(back))
    ok("after «Ошибка» the focus is on the answer in error, unchanged: %r" % said_text(back))
    wait_for_keyboard("Часть B")
    tab_until("В меню")
    key("space")
    eventually(lambda: not frame("Часть B"), "«В меню» does not hide part B")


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
    tab_until("Пройти Часть A")
    key("space")
    q4, q5 = "4.Установите соответствие", "5.Установите соответствие"
    text, radio, check, combo, button = (Atspi.Role.TEXT, Atspi.Role.RADIO_BUTTON, Atspi.Role.CHECK_BOX,
                                           Atspi.Role.COMBO_BOX, Atspi.Role.PUSH_BUTTON)
    window = walk("Часть А", [
        (text, "", None, []),
        (radio, "Только в твердом", None, []),
        (text, "", None, []),
        (radio, "Увеличилась в 9 раз", None, []),
        (text, "", "Рисунок к вопросу 3: схема электрической цепи", []),
        (radio, "1", None, []),
        (combo, "А) Спидометр", q4, []),
        (text, "", None, []),
        (combo, "Б) Мензурка", q4, []),
        (combo, "В) Термометр", q4, []),
        (text, "", "Портрет учёного-физика слева. Портрет учёного-физика посередине", []),
        (text, "", None, []),
        (check, "Эбонит", "6.Диэлектриками являются", []),
        (check, "Почва", "6.", []),
        (check, "Резина", "6.", []),
        (check, "Медь", "6.", []),
        (text, "", None, []),
        (check, "Совершая механическую работу", "7.Внутренню", []),
        (check, "Теплопередачей", "7.", []),
        (text, "", None, []),
        (text, "8.Чему равна сила", "Единица ответа: Н", []),
        (text, "", "Рисунок к вопросу 9: четыре графика", []),
        (radio, "График 1", None, []),
        (combo, "Левый портрет", q5, []),
        (combo, "Средний портрет", q5, []),
        (combo, "Правый портрет", q5, []),
        (button, "Узнать результат", None, []),
        (button, "В меню", None, []),
        (button, "Начать заново", None, []),
    ])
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
