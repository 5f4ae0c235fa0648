// Writes what Windows itself knows of the visible top-level windows titled as the arguments say:
// the outer rectangle, the client rectangle on the screen and the parts of the frame the window's
// style asks for. The Wine test reads the file, since Wine does not pass a program's console
// output on.
//
// usage: window_probe.exe OUTPUT-FILE TITLE...   (a Windows path, titles as Windows reads them)
// One line per window found, in the order asked:
//   TITLE|outer WIDTHxHEIGHT+X+Y|client
//   WIDTHxHEIGHT+X+Y|frame|caption|menu|minimise|maximise|sizing|hidden border|minimised
// the six fields after the rectangles 0 or 1 (frame: a thin border), then the width of the
// border that Windows 10 and 11 keep invisible on the left, right and bottom of a framed window
// (the resize border and its padding), then 1 where Windows has the window minimised (IsIconic)
// and 0 otherwise. A title with no visible window gives "TITLE|none".
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The titles are Russian: written out as UTF-8, whatever code page Wine chose.
std::string utf8(const wchar_t *text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
    bytes.resize(static_cast<std::size_t>(length - 1));
    return bytes;
}

struct Search
{
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK matchTitle(HWND window, LPARAM lParam)
{
    auto &search = *reinterpret_cast<Search *>(lParam);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (IsWindowVisible(window) && search.title == title) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

void writeRect(std::FILE *out, const char *name, const RECT &rect)
{
    std::fprintf(out, "|%s %ldx%ld+%ld+%ld", name, rect.right - rect.left, rect.bottom - rect.top,
                 rect.left, rect.top);
}

void describe(std::FILE *out, const wchar_t *title)
{
    Search search{title};
    EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
    std::fputs(utf8(title).c_str(), out);
    if (!search.found) {
        std::fputs("|none\n", out);
        return;
    }
    RECT outer{};
    GetWindowRect(search.found, &outer);
    RECT client{};
    GetClientRect(search.found, &client);
    MapWindowPoints(search.found, nullptr, reinterpret_cast<POINT *>(&client), 2);
    writeRect(out, "outer", outer);
    writeRect(out, "client", client);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(search.found, GWL_STYLE));
    const auto has = [style](DWORD bits) { return (style & bits) == bits ? 1 : 0; };
    const int hiddenBorder = GetSystemMetrics(SM_CXSIZEFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
    std::fprintf(out, "|%d|%d|%d|%d|%d|%d|%d|%d\n", has(WS_BORDER), has(WS_CAPTION),
                 has(WS_SYSMENU), has(WS_MINIMIZEBOX), has(WS_MAXIMIZEBOX), has(WS_THICKFRAME),
                 hiddenBorder, IsIconic(search.found) ? 1 : 0);
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc < 3)
        return 2;
    std::FILE *out = _wfopen(argv[1], L"w");
    if (!out)
        return 1;
    for (int i = 2; i < argc; ++i)
        describe(out, argv[i]);
    return std::fclose(out) == 0 ? 0 : 1;
}
