// What a Windows screen reader is told by the real fiztest.exe, read through UI Automation as
// NVDA, Narrator and JAWS read it: starts the program, goes through the name prompt, the menu,
// part B (scored, cleared, «Ошибка») and part A with the keyboard alone, and at every focus stop
// reads the element the focus event names: its control type, name and full description. Checks
// them, the windows, the notices said unasked and the elements no reader should stop on against
// tests/support/screen_reader_view.tsv, the list the AT-SPI test checks on Linux.
//
// usage: uia_client.exe TABLE RESULT FIZTEST.EXE WAIT_SECONDS   (Windows paths)
// Writes one line per check to RESULT ("ok ..." or "FAIL ..."), since Wine passes nothing a
// program writes to its console on. Exit status 0 every check held, 1 a check failed, 2 misuse,
// 77 no UI Automation client here.
//
// Only what Wine 10 implements is asked: focus-changed and live-region events, elements from
// window handles, FindAll, GetCurrentPropertyValueEx; no control patterns, no cached
// properties, no GetFocusedElement (see screen_reader_under_wine.sh).
#include "screen_reader_table.h"

// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include <ole2.h>
#include <uiautomation.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cwchar>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The bound on every wait, the shell tests' own (tests/support/wait.sh), given by the script that
// starts the client: Wine answers UI Automation slowly, more so on a loaded machine.
std::chrono::seconds waitBound = 30s;

std::string utf8(const wchar_t *text, int length = -1)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    if (length < 0 && !bytes.empty())
        bytes.pop_back();
    return bytes;
}

std::wstring wide(const std::string &text)
{
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring chars(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), chars.data(), size);
    return chars;
}

bool startsWith(const std::string &text, const std::string &start)
{
    return text.compare(0, start.size(), start) == 0;
}

// The result file and the program under test: a failure ends both.
class Report
{
public:
    // Binary: lines end in LF, as the shell that reads them expects.
    void open(const wchar_t *path) { m_out = _wfopen(path, L"wb"); }
    bool isOpen() const { return m_out != nullptr; }
    void watch(HANDLE program) { m_program = program; }

    void ok(const std::string &line) { write("ok   " + line); }

    [[noreturn]] void fail(const std::string &line) { end("FAIL " + line, 1); }
    [[noreturn]] void skip(const std::string &line) { end("SKIP " + line, 77); }

private:
    [[noreturn]] void end(const std::string &line, UINT status)
    {
        write(line);
        std::fclose(m_out);
        if (m_program)
            TerminateProcess(m_program, 1);
        ExitProcess(status);
    }

    void write(const std::string &line)
    {
        std::fprintf(m_out, "%s\n", line.c_str());
        std::fflush(m_out);
    }

    std::FILE *m_out = nullptr;
    HANDLE m_program = nullptr;
};

Report report;

// UI Automation's control types for the table's roles.
long controlType(const std::string &role)
{
    static const std::map<std::string, long> types = {
        {"frame", UIA_WindowControlTypeId},      {"dialog", UIA_WindowControlTypeId},
        {"alert", UIA_WindowControlTypeId},      {"text", UIA_EditControlTypeId},
        {"label", UIA_TextControlTypeId},        {"button", UIA_ButtonControlTypeId},
        {"radio", UIA_RadioButtonControlTypeId}, {"check", UIA_CheckBoxControlTypeId},
        {"list", UIA_ComboBoxControlTypeId},
    };
    const auto found = types.find(role);
    if (found == types.end())
        report.fail("the table names a role UI Automation has no type for: " + role);
    return found->second;
}

// A property as a screen reader asks for it; an empty VARIANT where the element has none.
struct Property
{
    Property(IUIAutomationElement *element, PROPERTYID id)
    {
        VariantInit(&value);
        if (FAILED(element->GetCurrentPropertyValueEx(id, TRUE, &value)))
            VariantInit(&value);
    }
    ~Property() { VariantClear(&value); }
    Property(const Property &) = delete;
    Property &operator=(const Property &) = delete;

    std::string text() const
    {
        return value.vt == VT_BSTR && value.bstrVal
                   ? utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)))
                   : std::string();
    }
    long number() const { return value.vt == VT_I4 ? value.lVal : -1; }

    VARIANT value;
};

// An element as a screen reader reads it; the rectangle tells apart two elements that read
// alike (two unnamed question boxes), since Wine gives no runtime identifiers.
struct Element
{
    std::string name;
    std::string description;
    long type = -1;
    std::array<double, 4> rectangle{};

    static Element read(IUIAutomationElement *element)
    {
        Element read;
        read.name = Property(element, UIA_NamePropertyId).text();
        read.description = Property(element, UIA_FullDescriptionPropertyId).text();
        read.type = Property(element, UIA_ControlTypePropertyId).number();
        const Property rectangle(element, UIA_BoundingRectanglePropertyId);
        if (rectangle.value.vt == (VT_R8 | VT_ARRAY)) {
            double *corners = nullptr;
            if (SUCCEEDED(SafeArrayAccessData(rectangle.value.parray,
                                              reinterpret_cast<void **>(&corners)))) {
                for (std::size_t i = 0; i < read.rectangle.size(); ++i)
                    read.rectangle[i] = corners[i];
                SafeArrayUnaccessData(rectangle.value.parray);
            }
        }
        return read;
    }

    bool operator==(const Element &other) const
    {
        return name == other.name && description == other.description && type == other.type &&
               rectangle == other.rectangle;
    }
    bool operator!=(const Element &other) const { return !(*this == other); }

    std::string describe() const
    {
        return "type " + std::to_string(type) + " \"" + name + "\" (\"" + description + "\")";
    }
};

// A notice said unasked: the live region's text and how urgently it is to be said.
struct Notice
{
    std::string text;
    long liveSetting;
};

// What the program raised, in order, as the handlers heard it on UI Automation's threads.
class Heard
{
public:
    void focus(Element element)
    {
        add([&] { m_focus.push_back(std::move(element)); });
    }
    void notice(Notice notice)
    {
        add([&] { m_notices.push_back(std::move(notice)); });
    }

    std::size_t focusCount()
    {
        const std::lock_guard lock(m_mutex);
        return m_focus.size();
    }

    std::size_t noticeCount()
    {
        const std::lock_guard lock(m_mutex);
        return m_notices.size();
    }

    // Waits at most `bound` for a focus event from number `first` on that `wanted` accepts;
    // the accepted element, or nothing.
    bool waitForFocus(std::size_t first, const std::function<bool(const Element &)> &wanted,
                      std::chrono::seconds bound, Element *found)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, bound, [&] {
            for (std::size_t i = first; i < m_focus.size(); ++i)
                if (wanted(m_focus[i])) {
                    *found = m_focus[i];
                    return true;
                }
            return false;
        });
    }

    Element latestFocus()
    {
        const std::lock_guard lock(m_mutex);
        return m_focus.empty() ? Element{} : m_focus.back();
    }

    // The notices from number `first` on, once one has come or the wait is over.
    std::vector<Notice> waitForNotices(std::size_t first)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, waitBound, [&] { return m_notices.size() > first; });
        return {m_notices.begin() + static_cast<std::ptrdiff_t>(std::min(first, m_notices.size())),
                m_notices.end()};
    }

private:
    void add(const std::function<void()> &change)
    {
        {
            const std::lock_guard lock(m_mutex);
            change();
        }
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Element> m_focus;
    std::vector<Notice> m_notices;
};

Heard heard;

// IUnknown for the event handlers, which UI Automation holds while they are registered.
template <typename Interface> class Handler : public Interface
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **found) override
    {
        if (!found)
            return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(Interface)) {
            *found = static_cast<Interface *>(this);
            AddRef();
            return S_OK;
        }
        *found = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual ~Handler() = default;

private:
    std::atomic<ULONG> m_references{1};
};

class FocusHandler final : public Handler<IUIAutomationFocusChangedEventHandler>
{
public:
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement *sender) override
    {
        if (sender)
            heard.focus(Element::read(sender));
        return S_OK;
    }
};

class LiveRegionHandler final : public Handler<IUIAutomationEventHandler>
{
public:
    HRESULT STDMETHODCALLTYPE HandleAutomationEvent(IUIAutomationElement *sender,
                                                    EVENTID event) override
    {
        if (sender && event == UIA_LiveRegionChangedEventId)
            heard.notice({Property(sender, UIA_NamePropertyId).text(),
                          Property(sender, UIA_LiveSettingPropertyId).number()});
        return S_OK;
    }
};

IUIAutomation *automation = nullptr;

template <typename Interface> struct Owned
{
    Owned() = default;
    explicit Owned(Interface *held) : p(held) {}
    ~Owned()
    {
        if (p)
            p->Release();
    }
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;
    Interface *operator->() const { return p; }
    Interface **out() { return &p; }
    Interface *p = nullptr;
};

// The keyboard, as a learner uses it: keys go to the window that has the focus.
void press(WORD key, bool shift = false)
{
    std::vector<INPUT> inputs;
    const auto add = [&](WORD code, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    if (shift)
        add(VK_SHIFT, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (shift)
        add(VK_SHIFT, KEYEVENTF_KEYUP);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Digits, Latin letters and a comma, as typed on a US keyboard.
void type(const std::string &text)
{
    for (const char c : text) {
        if (c == ',')
            press(VK_OEM_COMMA);
        else if (c >= 'a' && c <= 'z')
            press(static_cast<WORD>(c - 'a' + 'A'));
        else
            press(static_cast<WORD>(c));
        std::this_thread::sleep_for(20ms);
    }
}

HWND shownWindow(const std::string &title)
{
    const HWND window = FindWindowW(nullptr, wide(title).c_str());
    return window && IsWindowVisible(window) ? window : nullptr;
}

template <typename Condition> bool eventually(Condition holds)
{
    const auto deadline = std::chrono::steady_clock::now() + waitBound;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

HWND waitForWindow(const std::string &title)
{
    HWND found = nullptr;
    if (!eventually([&] { return (found = shownWindow(title)) != nullptr; }))
        report.fail("no window \"" + title + "\"");
    return found;
}

void waitUntilGone(const std::string &title, const std::string &after)
{
    if (!eventually([&] { return shownWindow(title) == nullptr; }))
        report.fail("\"" + title + "\" stays after " + after);
}

class Session
{
public:
    explicit Session(const screen_reader_table::Table &table) : m_table(table) {}

    void namePrompt();
    void menu();
    void partB();
    void partA();
    void leave(HANDLE program);

private:
    IUIAutomationElement *checkWindow(HWND handle, const std::string &title);
    void checkStop(const Element &stop, const screen_reader_table::Control &expected,
                   const std::string &where);
    Element focusOnOpening(std::size_t first, const std::string &title);
    void returnTo(std::size_t first, const Element &stop, const std::string &title);
    std::size_t pressOpening(WORD key);
    Element tabToNext(const Element &from);
    Element tabUntil(const std::string &nameStart);
    void walk(const std::string &title);
    void checkHeldAndUnnamed(IUIAutomationElement *window, const std::string &title,
                             bool groupsNamed = true);
    void sayOnPress(const std::string &title, const std::string &button,
                    const std::string &occasion, const std::string &focusGoesTo = {});

    const screen_reader_table::Table &m_table;
    std::deque<Owned<IUIAutomationElement>> m_windows; // the windows checked, held till the end
    Element m_at;                                      // the focus stop told last
    std::size_t m_opening = 0; // the first focus event of the window opening next
};

IUIAutomationElement *Session::checkWindow(HWND handle, const std::string &title)
{
    m_windows.emplace_back();
    Owned<IUIAutomationElement> &window = m_windows.back();
    if (FAILED(automation->ElementFromHandle(handle, window.out())) || !window.p)
        report.fail("UI Automation has no element for \"" + title + "\"");
    const screen_reader_table::Window &expected = m_table.window(title);
    const Element read = Element::read(window.p);
    if (read.type != controlType(expected.role) || read.name != expected.name ||
        read.description != expected.description)
        report.fail("\"" + title + "\" is " + read.describe() + ", not a window named \"" +
                    expected.name + "\" saying \"" + expected.description + "\"");
    report.ok("\"" + title + "\" is a window" +
              (expected.description.empty() ? "" : " saying \"" + expected.description + "\""));
    return window.p;
}

void Session::checkStop(const Element &stop, const screen_reader_table::Control &expected,
                        const std::string &where)
{
    const std::string at = where + ", " + stop.describe();
    if (stop.type != controlType(expected.role))
        report.fail(at + ": not a " + expected.role);
    if (!startsWith(stop.name, expected.name))
        report.fail(at + ": the name does not start with \"" + expected.name + "\"");
    if (expected.description.empty() ? !stop.description.empty()
                                     : !startsWith(stop.description, expected.description))
        report.fail(at + ": the description is not \"" + expected.description + "...\"");
    const bool saidTwice = !stop.name.empty() && !stop.description.empty() &&
                           (stop.name.find(stop.description) != std::string::npos ||
                            stop.description.find(stop.name) != std::string::npos);
    if (saidTwice)
        report.fail(at + ": the name and the description say the same");
}

// Presses the key that opens a window; the number of the first focus event it can raise.
std::size_t Session::pressOpening(WORD key)
{
    const std::size_t first = heard.focusCount();
    press(key);
    return first;
}

// The stop focused as the window titled `title` opens, its first in the table: the focus event
// Qt raises then, from focus event number `first` on.
Element Session::focusOnOpening(std::size_t first, const std::string &title)
{
    const screen_reader_table::Control stop = m_table.stopsOf(title).front();
    Element found;
    const auto isFirst = [&](const Element &e) {
        return e.type == controlType(stop.role) && startsWith(e.name, stop.name) &&
               startsWith(e.description, stop.description);
    };
    if (!heard.waitForFocus(first, isFirst, waitBound, &found))
        report.fail("the focus is not told to be on \"" + title +
                    "\"'s first stop as it opens: " + heard.latestFocus().describe());
    return m_at = found;
}

// Waits for the focus to be told to be back on `stop` of the window titled `title`, from focus
// event number `first` on.
void Session::returnTo(std::size_t first, const Element &stop, const std::string &title)
{
    Element back;
    if (!heard.waitForFocus(
            first, [&](const Element &e) { return e == stop; }, waitBound, &back))
        report.fail("the focus is not told to be back on " + stop.describe() + " in \"" + title +
                    "\"");
    m_at = back;
}

// Presses Tab and returns the element the next focus event names. A Tab the window did not get
// (its activation still on its way) raises nothing, and is pressed again. Wine raises a focus
// event of its own on a window as Windows gives it the keyboard, which is no stop.
Element Session::tabToNext(const Element &from)
{
    const auto isNext = [&](const Element &e) {
        return e != from && e.type != UIA_WindowControlTypeId;
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::size_t first = heard.focusCount();
        press(VK_TAB);
        Element next;
        if (heard.waitForFocus(first, isNext, waitBound / 3, &next))
            return m_at = next;
    }
    report.fail("Tab raises no focus event away from " + from.describe());
}

Element Session::tabUntil(const std::string &nameStart)
{
    for (int i = 0; i < 60; ++i) {
        if (startsWith(m_at.name, nameStart))
            return m_at;
        tabToNext(m_at);
    }
    report.fail("Tab never reaches \"" + nameStart + "\"");
}

// Tabs once round the window titled `title`, from its focused control, through the stops the
// table lists, and back to the first.
void Session::walk(const std::string &title)
{
    const std::vector<screen_reader_table::Control> stops = m_table.stopsOf(title);
    std::vector<Element> seen{m_at};
    checkStop(m_at, stops[0], "\"" + title + "\" stop 1");
    for (std::size_t i = 1; i < stops.size(); ++i) {
        seen.push_back(tabToNext(m_at));
        checkStop(m_at, stops[i], "\"" + title + "\" stop " + std::to_string(i + 1));
    }
    if (tabToNext(m_at) != seen.front())
        report.fail("\"" + title + "\": after the last stop Tab goes to " + m_at.describe() +
                    ", not back to the first");
    report.ok("\"" + title + "\": " + std::to_string(stops.size()) +
              " focus stops, each raised as Tab reaches it, with its type, name and description");
}

// Reads the whole window once: the controls the table says it holds are there, and, where
// `groupsNamed`, no group (a container a reader stops on to say its name) is left unnamed.
void Session::checkHeldAndUnnamed(IUIAutomationElement *window, const std::string &title,
                                  bool groupsNamed)
{
    const auto started = std::chrono::steady_clock::now();
    Owned<IUIAutomationCondition> everything;
    Owned<IUIAutomationElementArray> found;
    if (FAILED(automation->CreateTrueCondition(everything.out())) ||
        FAILED(window->FindAll(TreeScope_Descendants, everything.p, found.out())) || !found.p)
        report.fail("FindAll fails in \"" + title + "\"");
    int count = 0;
    found->get_Length(&count);
    std::vector<Element> elements;
    for (int i = 0; i < count; ++i) {
        Owned<IUIAutomationElement> element;
        if (SUCCEEDED(found->GetElement(i, element.out())) && element.p) {
            Element read;
            read.name = Property(element.p, UIA_NamePropertyId).text();
            read.type = Property(element.p, UIA_ControlTypePropertyId).number();
            elements.push_back(read);
        }
    }
    int unnamedGroups = 0;
    for (const Element &element : elements)
        unnamedGroups += element.type == UIA_GroupControlTypeId && element.name.empty();
    if (groupsNamed && unnamedGroups)
        report.fail("\"" + title + "\" holds " + std::to_string(unnamedGroups) +
                    " unnamed groups among its " + std::to_string(count) + " elements");
    for (const screen_reader_table::Control &held : m_table.heldBy(title)) {
        bool there = false;
        for (const Element &element : elements)
            there = there || (element.type == controlType(held.role) && element.name == held.name);
        if (!there)
            report.fail("\"" + title + "\" holds no " + held.role + " \"" + held.name + "\"");
    }
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char took[32];
    std::snprintf(took, sizeof took, "%.1f", seconds);
    report.ok("\"" + title + "\": " + std::to_string(count) + " elements, " +
              (groupsNamed ? "no" : std::to_string(unnamedGroups)) +
              " unnamed group, the controls listed there (read in " + took + " s)");
}

// Listens to the live-region changes in `window` until the client ends, as a screen reader does
// from the moment a window opens: Wine tells the program of a new listener some time after it is
// added.
void listenToLiveRegions(IUIAutomationElement *window, const std::string &title)
{
    auto *handler = new LiveRegionHandler;
    const HRESULT added = automation->AddAutomationEventHandler(
        UIA_LiveRegionChangedEventId, window, TreeScope_Subtree, nullptr, handler);
    handler->Release();
    if (FAILED(added))
        report.fail("no live-region changes can be listened to in \"" + title + "\"");
}

// Presses the button named `button` and waits for the notice the table gives for `occasion`,
// raised in the window as an assertive live region. Where `focusGoesTo` is given, the button
// gives the focus on to the control whose name starts so, and that focus event is waited for
// too: the next Tab goes on from there.
void Session::sayOnPress(const std::string &title, const std::string &button,
                         const std::string &occasion, const std::string &focusGoesTo)
{
    tabUntil(button);
    const std::size_t first = heard.noticeCount();
    const std::size_t pressed = pressOpening(VK_SPACE);
    const std::vector<Notice> notices = heard.waitForNotices(first);
    if (!focusGoesTo.empty()) {
        Element next;
        if (!heard.waitForFocus(
                pressed, [&](const Element &e) { return startsWith(e.name, focusGoesTo); },
                waitBound, &next))
            report.fail("after «" + button + "» the focus is not told to be on \"" + focusGoesTo +
                        "\"");
        m_at = next;
    }
    const std::string &expected = m_table.saidIn(title, occasion);
    if (notices.empty())
        report.fail("«" + button + "» raises no live-region change");
    if (notices.front().text != expected || notices.front().liveSetting != Assertive)
        report.fail("«" + button + "» raises a live-region change saying \"" +
                    notices.front().text + "\" (live setting " +
                    std::to_string(notices.front().liveSetting) + "), not \"" + expected +
                    "\" assertively");
    report.ok("«" + button + "» has a screen reader say at once \"" + expected + "\"");
}

void Session::namePrompt()
{
    const std::string title = "Внимание";
    checkWindow(waitForWindow(title), title);
    checkStop(focusOnOpening(0, title), m_table.stopsOf(title).front(), "\"" + title + "\"");
    report.ok("the prompt's box is \"" + m_at.name + "\"");
    m_opening = pressOpening(VK_RETURN);
    waitUntilGone(title, "Return");
}

void Session::menu()
{
    const std::string title = "Физика.Тест.";
    IUIAutomationElement *window = checkWindow(waitForWindow(title), title);
    focusOnOpening(m_opening, title);
    walk(title);
    checkHeldAndUnnamed(window, title);
}

void Session::partB()
{
    const std::string title = "Часть B";
    const std::vector<screen_reader_table::Control> stops = m_table.stopsOf(title);
    const std::string heat = stops[1].name, voltage = stops[4].name;
    const Element opener = tabUntil("Пройти Часть Б");
    const std::size_t opening = pressOpening(VK_SPACE);
    IUIAutomationElement *window = checkWindow(waitForWindow(title), title);
    listenToLiveRegions(window, title);
    focusOnOpening(opening, title);
    walk(title);
    checkHeldAndUnnamed(window, title);

    tabUntil(heat);
    type("659");
    tabUntil(voltage);
    type("380");
    tabUntil("Да");
    press(VK_SPACE);
    sayOnPress(title, "Узнать результат", "check", "Количество правильных ответов");
    sayOnPress(title, "Начать заново", "clear");

    tabUntil(heat);
    type("659");
    const Element inError = tabUntil(voltage);
    type("380,0");
    tabUntil("Узнать результат");
    const std::string error = "Ошибка";
    const std::size_t checked = pressOpening(VK_SPACE);
    IUIAutomationElement *box = checkWindow(waitForWindow(error), error);
    checkStop(focusOnOpening(checked, error), m_table.stopsOf(error).front(), "\"" + error + "\"");
    // Qt's message box holds its buttons in a group of their own, unnamed, which the program
    // leaves as Qt makes it: a reader moving by object passes it on the way to «OK».
    checkHeldAndUnnamed(box, error, false);
    const std::size_t dismissed = pressOpening(VK_RETURN);
    waitUntilGone(error, "Return");
    returnTo(dismissed, inError, title);
    report.ok("after «Ошибка» the focus is told to be back on the answer in error");
    tabUntil("В меню");
    const std::size_t left = pressOpening(VK_SPACE);
    waitUntilGone(title, "«В меню»");
    returnTo(left, opener, "Физика.Тест.");
}

void Session::partA()
{
    const std::string title = "Часть А";
    const Element opener = tabUntil("Пройти Часть А");
    const std::size_t opening = pressOpening(VK_SPACE);
    IUIAutomationElement *window = checkWindow(waitForWindow(title), title);
    focusOnOpening(opening, title);
    walk(title);
    checkHeldAndUnnamed(window, title);
    tabUntil("В меню");
    const std::size_t left = pressOpening(VK_SPACE);
    waitUntilGone(title, "«В меню»");
    returnTo(left, opener, "Физика.Тест.");
}

void Session::leave(HANDLE program)
{
    tabUntil("Выход");
    press(VK_SPACE);
    if (WaitForSingleObject(program,
                            static_cast<DWORD>(std::chrono::milliseconds(waitBound).count())) !=
        WAIT_OBJECT_0)
        report.fail("«Выход» does not end the program");
    report.ok("«Выход» ends the program");
}

HANDLE start(const wchar_t *program)
{
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        report.fail("cannot start " + utf8(program));
    CloseHandle(process.hThread);
    return process.hProcess;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 5)
        return 2;
    waitBound = std::chrono::seconds(std::wcstol(argv[4], nullptr, 10));
    report.open(argv[2]);
    if (!report.isOpen())
        return 2;
    screen_reader_table::Table table;
    try {
        table = screen_reader_table::read(utf8(argv[1]));
    } catch (const std::exception &error) {
        report.fail(error.what());
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) ||
        FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IUIAutomation, reinterpret_cast<void **>(&automation))))
        report.skip("no UI Automation client here (Wine 8 has none)");
    // Listening before the program starts, as a screen reader already running does.
    auto *focus = new FocusHandler;
    if (FAILED(automation->AddFocusChangedEventHandler(nullptr, focus)))
        report.fail("focus changes cannot be listened to");
    const HANDLE program = start(argv[3]);
    report.watch(program);
    Session session(table);
    try {
        session.namePrompt();
        session.menu();
        session.partB();
        session.partA();
        session.leave(program);
    } catch (const std::exception &error) {
        report.fail(error.what());
    }
    automation->RemoveAllEventHandlers();
    focus->Release();
    automation->Release();
    return 0;
}
