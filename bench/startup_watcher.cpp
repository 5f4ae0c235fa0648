// Measures from outside how soon the program's windows reach the screen and how much memory it
// takes, against a bare Qt window of the menu's size, on an X display with no window manager
// (Xvfb). The same window showing one line of text is measured beside them: it tells what of the
// difference is the price of the first text that any Qt window pays.
//
//   startup_watcher PROGRAM BARE_WINDOW [RUNS]
//
// Each run starts the program, times its start to the name prompt being mapped, presses Return
// and times that to the menu being mapped, then opens both test windows and reads its peak
// resident memory. The bare window and the window with text are started the same way in turn,
// RUNS times each (20 unless told), after one untimed round that warms the file cache. Per-run
// figures go to standard error, the medians against their goals to standard output as rows of the
// table scripts/bench.sh prints.
#include "bench/table_row.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// steady_clock is CLOCK_MONOTONIC, which reads the same in the launched child and here.
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr char promptTitle[] = "Внимание";
constexpr char menuTitle[] = "Физика.Тест.";
constexpr char partATitle[] = "Часть А"; // Cyrillic А
constexpr char partBTitle[] = "Часть B"; // Latin B
constexpr char bareTitle[] = "Bare Qt window";
constexpr char textWindowTitle[] = "Bare Qt window with text";
constexpr char textWindowLine[] = "Введите Ваше имя"; // the prompt's own line

// The menu's "Пройти" buttons, in its client coordinates.
constexpr int partAButtonX = 128, partAButtonY = 252;
constexpr int partBButtonX = 128, partBButtonY = 356;

constexpr std::chrono::seconds windowTimeout{10};
constexpr std::chrono::milliseconds quietBeforeClick{50};
constexpr std::uint32_t returnKeysym = 0xff0d;
constexpr std::uint8_t leftButton = 1;

struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using XcbPtr = std::unique_ptr<T, FreeDeleter>;

// A top-level window as it stands, and when it was last mapped with its current title.
struct TopLevel
{
    bool mapped = false;
    std::string title;
    Clock::time_point shownAt;
};

struct ShownWindow
{
    xcb_window_t id;
    Clock::time_point at;
};

// Our connection to the display: it watches the root window's children and plays the user with
// fake input (XTest).
class Display
{
public:
    Display()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            throw std::runtime_error("cannot open the X display named by DISPLAY");
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        m_root = screens.data->root;
        m_netWmName = internAtom("_NET_WM_NAME");
        m_returnKey = keycodeOf(returnKeysym);
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
        xcb_flush(m_connection);
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    // Forgets every window known so far, so that only those created from now on are waited for.
    void forgetWindows()
    {
        // A round trip first: every event the server has sent so far is then in our queue.
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (XcbPtr<xcb_generic_event_t>(xcb_poll_for_event(m_connection)))
            ;
        m_windows.clear();
    }

    // A window mapped with this title since forgetWindows(), waiting for one if need be.
    ShownWindow waitForWindow(const std::string &title)
    {
        const Clock::time_point deadline = Clock::now() + windowTimeout;
        for (;;) {
            for (const auto &[id, window] : m_windows) {
                if (window.mapped && window.title == title)
                    return {id, window.shownAt};
            }
            const XcbPtr<xcb_generic_event_t> event = nextEvent(deadline);
            if (!event)
                throw std::runtime_error("no window \"" + title + "\" within " +
                                         std::to_string(windowTimeout.count()) + " s");
            handle(*event);
        }
    }

    // Returns the time the key press went out. The window gets the keyboard focus first: with no
    // window manager, only the program itself would give it, and maybe after the key has gone.
    Clock::time_point pressReturn(xcb_window_t window)
    {
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_test_fake_input(m_connection, XCB_KEY_PRESS, m_returnKey, XCB_CURRENT_TIME, XCB_NONE, 0,
                            0, 0);
        xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, m_returnKey, XCB_CURRENT_TIME, XCB_NONE,
                            0, 0, 0);
        xcb_flush(m_connection);
        return Clock::now();
    }

    // Clicks at a point of a window's client area, once the display has been quiet for a while
    // as it is before any user's click: a window just mapped may still be raising itself. The
    // window is raised first, as a window manager would on the click: with none, a window
    // opened later may cover the point.
    void click(xcb_window_t window, int x, int y)
    {
        waitUntilQuiet();
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        const XcbPtr<xcb_translate_coordinates_reply_t> onRoot(xcb_translate_coordinates_reply(
            m_connection,
            xcb_translate_coordinates(m_connection, window, m_root, static_cast<std::int16_t>(x),
                                      static_cast<std::int16_t>(y)),
            nullptr));
        if (!onRoot)
            throw std::runtime_error("the window to click is gone");
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root,
                            onRoot->dst_x, onRoot->dst_y, 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, leftButton, XCB_CURRENT_TIME, XCB_NONE,
                            0, 0, 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, leftButton, XCB_CURRENT_TIME,
                            XCB_NONE, 0, 0, 0);
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t internAtom(const char *name) const
    {
        const XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        if (!reply)
            throw std::runtime_error(std::string("cannot intern ") + name);
        return reply->atom;
    }

    xcb_keycode_t keycodeOf(std::uint32_t keysym) const
    {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
        const XcbPtr<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count),
            nullptr));
        if (!mapping)
            throw std::runtime_error("cannot read the keyboard mapping");
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int length = xcb_get_keyboard_mapping_keysyms_length(mapping.get());
        const xcb_keysym_t *found = std::find(keysyms, keysyms + length, keysym);
        if (found == keysyms + length)
            throw std::runtime_error("the keyboard has no Return key");
        const auto index = static_cast<int>(found - keysyms) / mapping->keysyms_per_keycode;
        return static_cast<xcb_keycode_t>(setup->min_keycode + index);
    }

    std::string property(xcb_window_t window, xcb_atom_t name) const
    {
        const XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr));
        if (!reply)
            return {};
        return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                           static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }

    // Toolkits set both names in UTF-8; _NET_WM_NAME is the one meant for it.
    std::string title(xcb_window_t window) const
    {
        const std::string netName = property(window, m_netWmName);
        return netName.empty() ? property(window, XCB_ATOM_WM_NAME) : netName;
    }

    void waitUntilQuiet()
    {
        const Clock::time_point deadline = Clock::now() + windowTimeout;
        for (;;) {
            const XcbPtr<xcb_generic_event_t> event =
                nextEvent(std::min(Clock::now() + quietBeforeClick, deadline));
            if (!event)
                return;
            handle(*event);
        }
    }

    XcbPtr<xcb_generic_event_t> nextEvent(Clock::time_point deadline) const
    {
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
                return XcbPtr<xcb_generic_event_t>(event);
            if (xcb_connection_has_error(m_connection))
                throw std::runtime_error("lost the X display");
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return nullptr;
            pollfd socket{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&socket, 1, static_cast<int>(left));
        }
    }

    void handle(const xcb_generic_event_t &event)
    {
        switch (event.response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto &created = reinterpret_cast<const xcb_create_notify_event_t &>(event);
            if (created.parent != m_root)
                return;
            // Selected before the title is read, so no later change of it can be missed.
            const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(m_connection, created.window, XCB_CW_EVENT_MASK, &events);
            m_windows[created.window] = {};
            return;
        }
        case XCB_MAP_NOTIFY:
            markShown(reinterpret_cast<const xcb_map_notify_event_t &>(event).window);
            return;
        case XCB_UNMAP_NOTIFY: {
            const auto found =
                m_windows.find(reinterpret_cast<const xcb_unmap_notify_event_t &>(event).window);
            if (found != m_windows.end())
                found->second.mapped = false;
            return;
        }
        case XCB_DESTROY_NOTIFY:
            m_windows.erase(reinterpret_cast<const xcb_destroy_notify_event_t &>(event).window);
            return;
        case XCB_PROPERTY_NOTIFY: {
            const auto &changed = reinterpret_cast<const xcb_property_notify_event_t &>(event);
            const auto found = m_windows.find(changed.window);
            if ((changed.atom == m_netWmName || changed.atom == XCB_ATOM_WM_NAME) &&
                found != m_windows.end() && found->second.mapped)
                markShown(changed.window);
            return;
        }
        default:
            return;
        }
    }

    void markShown(xcb_window_t id)
    {
        const auto found = m_windows.find(id);
        if (found == m_windows.end())
            return;
        found->second = {true, title(id), Clock::now()};
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_netWmName = XCB_NONE;
    xcb_keycode_t m_returnKey = 0;
    std::map<xcb_window_t, TopLevel> m_windows;
};

// A program started for one run and killed when the run is over.
class Launched
{
public:
    explicit Launched(std::vector<std::string> arguments)
    {
        std::vector<char *> argv;
        for (std::string &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        int report[2];
        if (pipe2(report, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe2 failed");
        m_pid = fork();
        if (m_pid < 0)
            throw std::runtime_error("fork failed");
        if (m_pid == 0)
            runChild(argv.data(), report[1]);
        close(report[1]);
        // The child sends its start time, then its exec error; the pipe closes without the
        // latter when exec succeeds.
        Clock::rep startTicks = 0;
        int execError = 0;
        const bool started = read(report[0], &startTicks, sizeof startTicks) == sizeof startTicks;
        const bool failed = read(report[0], &execError, sizeof execError) == sizeof execError;
        close(report[0]);
        if (!started || failed) {
            waitpid(m_pid, nullptr, 0);
            throw std::runtime_error("cannot start " + arguments[0] + ": " +
                                     std::strerror(execError));
        }
        m_startedAt = Clock::time_point(Clock::duration(startTicks));
    }
    ~Launched()
    {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    Launched(const Launched &) = delete;
    Launched &operator=(const Launched &) = delete;

    Clock::time_point startedAt() const { return m_startedAt; }

    // VmHWM in megabytes (10^6 bytes), once it has stopped growing, or at the latest after the
    // time a window is given to appear: the windows just mapped are still being painted.
    double settledPeakMegabytes() const
    {
        constexpr auto sampling = std::chrono::milliseconds(20);
        constexpr int steadySamples = 10;
        const Clock::time_point deadline = Clock::now() + windowTimeout;
        long peak = peakKilobytes();
        for (int steady = 0; steady < steadySamples && Clock::now() < deadline;) {
            std::this_thread::sleep_for(sampling);
            const long now = peakKilobytes();
            steady = now == peak ? steady + 1 : 0;
            peak = now;
        }
        return static_cast<double>(peak) * 1024 / 1e6;
    }

private:
    [[noreturn]] static void runChild(char *const argv[], int report)
    {
        // Standard output carries our table; whatever the program says goes with our messages.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        const Clock::rep startTicks = Clock::now().time_since_epoch().count();
        if (write(report, &startTicks, sizeof startTicks) == sizeof startTicks) {
            execv(argv[0], argv);
            const int error = errno;
            [[maybe_unused]] const ssize_t written = write(report, &error, sizeof error);
        }
        _exit(127);
    }

    long peakKilobytes() const
    {
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        std::string key;
        while (status >> key) {
            if (key == "VmHWM:") {
                long kilobytes = 0;
                status >> kilobytes;
                return kilobytes;
            }
        }
        throw std::runtime_error("the program under test has ended");
    }

    pid_t m_pid = -1;
    Clock::time_point m_startedAt;
};

struct ProgramRun
{
    double promptMs, menuMs, peakMb;
};

struct BareRun
{
    double shownMs, peakMb;
};

double since(Clock::time_point start, Clock::time_point end)
{
    return Milliseconds(end - start).count();
}

ProgramRun runProgram(Display &display, const std::string &program)
{
    display.forgetWindows();
    const Launched launched({program});
    const ShownWindow prompt = display.waitForWindow(promptTitle);
    const Clock::time_point returnPressed = display.pressReturn(prompt.id);
    const ShownWindow menu = display.waitForWindow(menuTitle);
    display.click(menu.id, partAButtonX, partAButtonY);
    display.waitForWindow(partATitle);
    display.click(menu.id, partBButtonX, partBButtonY);
    display.waitForWindow(partBTitle);
    return {since(launched.startedAt(), prompt.at), since(returnPressed, menu.at),
            launched.settledPeakMegabytes()};
}

// Starts the bare window with these arguments, its title first.
BareRun runBare(Display &display, const std::string &bareWindow,
                const std::vector<std::string> &arguments)
{
    display.forgetWindows();
    std::vector<std::string> command{bareWindow};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const Launched launched(command);
    const ShownWindow window = display.waitForWindow(arguments.front());
    return {since(launched.startedAt(), window.at), launched.settledPeakMegabytes()};
}

BareRun runBare(Display &display, const std::string &bareWindow)
{
    return runBare(display, bareWindow, {bareTitle});
}

BareRun runTextWindow(Display &display, const std::string &bareWindow)
{
    return runBare(display, bareWindow, {textWindowTitle, textWindowLine});
}

template <typename Run> double median(const std::vector<Run> &runs, double Run::*figure)
{
    std::vector<double> values;
    for (const Run &run : runs)
        values.push_back(run.*figure);
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printTable(const std::vector<ProgramRun> &program, const std::vector<BareRun> &bare,
                const std::vector<BareRun> &textWindow)
{
    constexpr double promptRatioGoal = 1.15;
    constexpr double menuDelayGoalMs = 50;
    constexpr double extraMemoryGoalMb = 10;

    const std::string ofRuns = " (median of " + std::to_string(program.size()) + ")";
    const double prompt = median(program, &ProgramRun::promptMs);
    const double bareShown = median(bare, &BareRun::shownMs);
    const double menu = median(program, &ProgramRun::menuMs);
    const double programPeak = median(program, &ProgramRun::peakMb);
    const double barePeak = median(bare, &BareRun::peakMb);
    const double textShown = median(textWindow, &BareRun::shownMs);
    const double textPeak = median(textWindow, &BareRun::peakMb);

    bench::printRow(std::string("start → prompt \"") + promptTitle + "\" mapped" + ofRuns,
                    bench::measured(prompt, 1, "ms"));
    bench::printRow("start → bare Qt window 712 × 515 mapped" + ofRuns,
                    bench::measured(bareShown, 1, "ms"));
    bench::printRow("prompt / bare window", bench::measured(prompt / bareShown, 2, "×"),
                    bench::measured(promptRatioGoal, 2, "× at most"),
                    prompt / bareShown <= promptRatioGoal);
    bench::printRow("start → the same window with one line of text mapped" + ofRuns,
                    bench::measured(textShown, 1, "ms"));
    bench::printRow("window with text / bare window",
                    bench::measured(textShown / bareShown, 2, "×"));
    bench::printRow("prompt / window with text", bench::measured(prompt / textShown, 2, "×"));
    bench::printRow(std::string("Return in the prompt → menu \"") + menuTitle + "\" mapped" +
                        ofRuns,
                    bench::measured(menu, 1, "ms"),
                    bench::measured(menuDelayGoalMs, 0, "ms at most"), menu <= menuDelayGoalMs);
    bench::printRow("peak memory, menu and both test windows open" + ofRuns,
                    bench::measured(programPeak, 1, "MB"));
    bench::printRow("peak memory, bare window" + ofRuns, bench::measured(barePeak, 1, "MB"));
    bench::printRow("memory above the bare window",
                    bench::measured(programPeak - barePeak, 1, "MB"),
                    bench::measured(extraMemoryGoalMb, 0, "MB at most"),
                    programPeak - barePeak <= extraMemoryGoalMb);
    bench::printRow("peak memory, window with text" + ofRuns, bench::measured(textPeak, 1, "MB"));
    bench::printRow("memory above the window with text",
                    bench::measured(programPeak - textPeak, 1, "MB"));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s PROGRAM BARE_WINDOW [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const std::string bareWindow = argv[2];
    const int runs = argc == 4 ? std::atoi(argv[3]) : 20;
    if (runs < 1) {
        std::fprintf(stderr, "RUNS must be a positive number\n");
        return 2;
    }
    // The windows must come to this display, whatever platform the caller's environment names.
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    try {
        Display display;
        runProgram(display, program);
        runBare(display, bareWindow);
        runTextWindow(display, bareWindow);
        std::vector<ProgramRun> programRuns;
        std::vector<BareRun> bareRuns;
        std::vector<BareRun> textRuns;
        for (int i = 1; i <= runs; ++i) {
            const ProgramRun &p = programRuns.emplace_back(runProgram(display, program));
            const BareRun &b = bareRuns.emplace_back(runBare(display, bareWindow));
            const BareRun &t = textRuns.emplace_back(runTextWindow(display, bareWindow));
            std::fprintf(stderr,
                         "run %2d/%d: prompt %6.1f ms, menu %5.1f ms, peak %5.1f MB | "
                         "bare %6.1f ms, peak %5.1f MB | text %6.1f ms, peak %5.1f MB\n",
                         i, runs, p.promptMs, p.menuMs, p.peakMb, b.shownMs, b.peakMb, t.shownMs,
                         t.peakMb);
        }
        printTable(programRuns, bareRuns, textRuns);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "startup_watcher: %s\n", error.what());
        return 1;
    }
    return 0;
}
