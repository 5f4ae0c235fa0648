"""What Orca says to a learner who takes the test with the keyboard alone.

Started by program_over_atspi.sh --orca, with Orca running on the program's display and
accessibility bus; the program is started once Orca speaks. Every utterance is read from the
speech log that orca-customizations.py keeps (nothing is spoken aloud). Goes through the name
prompt, the menu, part B (answered right, then with a typed answer that is no whole number) and
part A, printing each key pressed with what Orca said after it, and checks what a learner must
hear: each stop's question and control, the result, the error box and where the focus then is,
and, through Orca's flat review, the disabled check button that the Tab order passes by.
Exits 1 at the first check that fails.
"""

import os
import re
import subprocess
import sys
import time

from right_answers import HEAT, VOLTAGE, YES
from waiting import WAIT_SECONDS

SPEECH_LOG = os.environ["ORCA_SPEECH_LOG"]
# Orca says each key pressed; what it says of the program is the rest.
KEY_ECHO = {"tab", "space", "return", "shift", "enter"}
QUIET_SECONDS = 0.8  # Orca is done with a key once it has been silent this long
ORCA_KEY = "Insert"  # Orca's modifier in its desktop keyboard layout


def fail(message):
    print("FAIL " + message)
    sys.exit(1)


def ok(message):
    print("ok   " + message)


def utterances():
    try:
        with open(SPEECH_LOG, encoding="utf-8", errors="replace") as log:
            lines = log.read().splitlines()
    except FileNotFoundError:
        return []
    said = []
    for line in lines:
        # SPEECH OUTPUT: 'text', perhaps followed by the voice Orca used
        found = re.match(r"^SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?(?: ?\{.*\})?$", line)
        if found:
            said.append(found.group(1))
    return said


def said_since(first):
    return [s for s in utterances()[first:] if s.strip().lower() not in KEY_ECHO]


def settle(first):
    """What Orca says from utterance `first` on, once it has said something and gone quiet."""
    deadline = time.monotonic() + WAIT_SECONDS
    count, changed = len(utterances()), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = len(utterances())
        if now != count:
            count, changed = now, time.monotonic()
        elif said_since(first) and time.monotonic() - changed > QUIET_SECONDS:
            break
    return " | ".join(said_since(first))


def press(key=None, text=None):
    first = len(utterances())
    if text is not None:
        subprocess.run(["xdotool", "type", "--delay", "60", text], check=True, timeout=WAIT_SECONDS)
    else:
        subprocess.run(["xdotool", "key", key], check=True, timeout=WAIT_SECONDS)
    said = settle(first)
    print("%-16s %s" % (text if text is not None else key, said), flush=True)
    return said


def tab_until(pattern):
    """Presses Tab until Orca says something matching the regular expression."""
    for _ in range(40):
        said = press("Tab")
        if re.search(pattern, said):
            return said
    fail("Tab never reaches what matches %r" % pattern)


def expect(said, *parts):
    for part in parts:
        if part not in said:
            fail("%r is not said in: %s" % (part, said))


def review_until(key, pattern):
    """Moves Orca's flat review with `key` until what it says matches the regular expression."""
    for _ in range(20):
        said = press(key)
        if re.search(pattern, said):
            return said
    fail("flat review with %s never reaches what matches %r" % (key, pattern))


def reviewed_object():
    """What Orca says of the object under its flat review cursor, role, state and description
    with it: Orca's own way to a control that the Tab order passes by."""
    return press(ORCA_KEY + "+KP_Begin")


def expect_absent(said, *parts):
    for part in parts:
        if part in said:
            fail("%r is said in: %s" % (part, said))


def tab_round(stops, where):
    """Tabs once round a window: `stops` are texts that each stop in turn must say."""
    for stop in stops:
        expect(press("Tab"), *stop)
    ok("%s: Orca says each of its %d stops, with its question where it has one" % (where, len(stops)))


Q1 = "1.Какое количество теплоты"
Q2 = "2.Транспортер"
Q3 = "3.Водителю необходимо"
RESULT_B = "К-во правильных ответов 3,что составляет 100.0% от общего числа вопросов"
# A question's answer box: its question and "text", where a question's own text is "read only".
BOX = r"(^| \| )%s[^|]* text\."


def name_prompt(first):
    said = settle(first)
    print("%-16s %s" % ("(start)", said))
    expect(said, "Внимание dialog", "Введите Ваше имя text", "Ульвир")
    ok("the prompt: the box is named by its label and read whole")
    # A key pressed while the program builds its windows does not cost the learner the greeting.
    first = len(utterances())
    subprocess.run(["xdotool", "key", "Return", "shift"], check=True, timeout=WAIT_SECONDS)
    said = settle(first)
    print("%-16s %s" % ("Return shift", said), flush=True)
    # The introduction is shown «из A и B частей», with Latin letters: it is read with Russian ones.
    expect(said, "Физика.Тест. frame", "Привет Ульвир.", "из А и Б частей")
    ok("the menu says its title, the greeting and the introduction as it opens, a key pressed "
       "meanwhile")


def menu():
    tab_round([["read only text"], ["Пройти Часть А push button"], ["read only text"],
               ["Пройти Часть Б push button"], ["Выход push button"], ["read only text"]],
              "the menu")


def part_b():
    tab_until("Пройти Часть Б push button")
    expect(press("space"), "Часть Б frame")
    # «20C» of the question shown is said as the temperature it is.
    tab_round([[Q1, "20 градусов Цельсия", "text", "Единица ответа: Дж"], ["read only text"], ["read only text"],
               [Q2, "text", "Единица ответа: В"], [Q3, "panel", "Да", "radio button"],
               ["Узнать результат push button"], ["Начать заново push button"],
               ["В меню push button"], ["read only text", Q1]],
              "part B")
    tab_until(BOX % Q1)
    press(text=HEAT)
    tab_until(BOX % Q2)
    press(text=VOLTAGE)
    tab_until("Да")
    press("space")
    if not YES:
        press("Right")  # on to «Нет», which the arrow chooses
    tab_until("Узнать результат push button")
    said = press("space")
    expect(said, "notification " + RESULT_B + ". Кнопка «Узнать результат» недоступна")
    ok("the check is announced at once: %s" % said)
    expect(tab_until("Процент правильных ответов"), "100.0")
    ok("Tab reads the result again")
    # The disabled check button is out of the Tab order: flat review goes up to its line, where it
    # comes first, and says why it cannot be pressed.
    review_until("KP_Home", "^Узнать результат")
    said = reviewed_object()
    expect(said, "Узнать результат push button grayed", "Кнопка недоступна до «Начать заново»")
    ok("flat review says why the check button is disabled: %s" % said)

    tab_until("Начать заново push button")
    said = press("space")
    expect(said, "Ответы стёрты")
    ok("«Начать заново» is announced: %s" % said)
    review_until("KP_Left", "результат")
    said = reviewed_object()
    expect(said, "Узнать результат push button")
    expect_absent(said, "grayed", "недоступна")
    ok("once cleared, the check button is reviewed as one to press: %s" % said)
    tab_until(BOX % Q1)
    press(text=HEAT)
    tab_until(BOX % Q2)
    press(text=VOLTAGE + ",0")
    tab_until("Узнать результат push button")
    said = press("space")
    expect(said, "Ошибка", "Введен нечисловой ответ", "OK push button")
    ok("the error box is announced: %s" % said)
    said = press("Return")
    expect(said, Q2, VOLTAGE + ",0")
    ok("the focus lands on the answer in error: %s" % said)
    tab_until("В меню push button")
    expect(press("space"), "Физика.Тест. frame")


def part_a():
    tab_until("Пройти Часть А push button")
    expect(press("space"), "Часть А frame")
    q4, q5 = "4.Установите соответствие", "5.Установите соответствие"
    tab_round([["1.В каком агрегатном", "panel", "Только в твердом", "radio button"],
               ["read only text"], ["2.Скорость", "panel", "radio button"],
               ["read only text", "Рисунок к вопросу 3: схема электрической цепи"],
               ["3.На рисунке", "panel", "1", "radio button"],
               # A list says its row of the table and the question's heading, not the table.
               ["А) Спидометр editable combo box", q4], ["read only text"],
               ["Б) Мензурка editable combo box", q4], ["В) Термометр editable combo box", q4],
               ["read only text", "Портрет учёного-физика слева"], ["read only text"],
               ["Эбонит", "check box", "6.Диэлектриками"], ["Почва", "check box"],
               ["Резина", "check box"], ["Медь", "check box"],
               ["text", "7.Внутренню"],  # the one question box left editable, as designed
               ["Совершая механическую работу", "check box", "7.Внутренню"],
               ["Теплопередачей", "check box"], ["read only text"],
               ["8.Чему равна сила", "text", "Единица ответа: Н"],
               ["read only text", "Рисунок к вопросу 9: четыре графика"],
               ["9.Какое из тел", "panel", "График 1", "radio button"],
               # Each portrait by what it shows, so that the three sound different.
               ["Левый портрет", "combo box", q5, "в круглых очках"],
               ["Средний портрет", "combo box", q5, "орден в виде креста"],
               ["Правый портрет", "combo box", q5, "с пышными мелкими кудрями"],
               ["Узнать результат push button"], ["В меню push button"],
               ["Начать заново push button"], ["read only text"]],
              "part A")


def main():
    # Orca starts slower than anything else here.
    deadline = time.monotonic() + 2 * WAIT_SECONDS
    while "Screen reader on." not in utterances():
        if time.monotonic() > deadline:
            fail("Orca does not start")
        time.sleep(0.1)
    # The program is started once this file exists (see program_over_atspi.sh); what Orca says
    # of it comes after Orca's own start.
    started = len(utterances())
    with open(os.environ["ATSPI_LISTENING"], "w"):
        pass
    name_prompt(started)
    menu()
    part_b()
    part_a()


main()
