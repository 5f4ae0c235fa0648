#include "desktop/screen_reader_notice.h"

#include <QString>
#include <QWidget>

// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include <oleauto.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

#include <atomic>
#include <string>

namespace desktop {

namespace {

// UI Automation's numbers that Debian 12's MinGW-w64 headers do not name.
constexpr EVENTID liveRegionChangedEvent = 20024;
constexpr PROPERTYID liveSettingProperty = 30135;
constexpr long assertiveLiveSetting = 2;
constexpr long textControlType = 50020;
constexpr int actionCompletedNotification = 2;
constexpr int importantAllProcessing = 0;

// The functions of uiautomationcore.dll used here, looked up where the program runs: MinGW-w64
// before version 12 brings no import library for it, and UiaRaiseNotificationEvent is there only
// from Windows 10 1709 on.
struct AutomationCore
{
    using ClientsAreListening = BOOL(WINAPI *)();
    using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND, IRawElementProviderSimple **);
    using RaiseAutomationEvent = HRESULT(WINAPI *)(IRawElementProviderSimple *, EVENTID);
    using RaiseNotificationEvent = HRESULT(WINAPI *)(IRawElementProviderSimple *, int, int, BSTR,
                                                     BSTR);

    AutomationCore()
    {
        const HMODULE core =
            LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!core)
            return;
        clientsAreListening = lookUp<ClientsAreListening>(core, "UiaClientsAreListening");
        hostProviderFromHwnd = lookUp<HostProviderFromHwnd>(core, "UiaHostProviderFromHwnd");
        raiseAutomationEvent = lookUp<RaiseAutomationEvent>(core, "UiaRaiseAutomationEvent");
        raiseNotificationEvent = lookUp<RaiseNotificationEvent>(core, "UiaRaiseNotificationEvent");
    }

    template <typename Function> static Function lookUp(HMODULE core, const char *name)
    {
        return reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(core, name)));
    }

    bool canTell() const
    {
        return clientsAreListening && hostProviderFromHwnd && raiseAutomationEvent &&
               clientsAreListening();
    }

    ClientsAreListening clientsAreListening = nullptr;
    HostProviderFromHwnd hostProviderFromHwnd = nullptr;
    RaiseAutomationEvent raiseAutomationEvent = nullptr;
    RaiseNotificationEvent raiseNotificationEvent = nullptr;
};

const AutomationCore &automationCore()
{
    static const AutomationCore core;
    return core;
}

// The notice as UI Automation sees it: a text, hosted by its window, whose changes a screen
// reader says at once (an assertive live region). UI Automation may ask for it on any thread:
// what it reports never changes.
class NoticeProvider final : public IRawElementProviderSimple
{
public:
    NoticeProvider(std::wstring text, IRawElementProviderSimple *window)
        : m_text(std::move(text)), m_window(window)
    {
    }

    NoticeProvider(const NoticeProvider &) = delete;
    NoticeProvider &operator=(const NoticeProvider &) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void **found) override
    {
        if (!found)
            return E_POINTER;
        if (interfaceId == IID_IUnknown || interfaceId == IID_IRawElementProviderSimple) {
            *found = static_cast<IRawElementProviderSimple *>(this);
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

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override
    {
        if (!options)
            return E_POINTER;
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown **pattern) override
    {
        if (!pattern)
            return E_POINTER;
        *pattern = nullptr;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT *value) override
    {
        if (!value)
            return E_POINTER;
        VariantInit(value);
        switch (property) {
        case UIA_NamePropertyId:
            value->vt = VT_BSTR;
            value->bstrVal = SysAllocString(m_text.c_str());
            break;
        case UIA_ControlTypePropertyId:
            value->vt = VT_I4;
            value->lVal = textControlType;
            break;
        case liveSettingProperty:
            value->vt = VT_I4;
            value->lVal = assertiveLiveSetting;
            break;
        default:
            break;
        }
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override
    {
        if (!host)
            return E_POINTER;
        *host = m_window;
        m_window->AddRef();
        return S_OK;
    }

private:
    ~NoticeProvider() { m_window->Release(); }

    const std::wstring m_text;
    IRawElementProviderSimple *const m_window;
    std::atomic<ULONG> m_references{1};
};

} // namespace

// Both ways: a notification is what Windows 10 and 11 screen readers say of an event, and a
// live-region change is what older ones (and Wine, whose notifications do nothing) deliver.
void tellScreenReader(const QWidget &window, const QString &text)
{
    const AutomationCore &core = automationCore();
    const auto handle = reinterpret_cast<HWND>(window.internalWinId());
    if (!handle || !core.canTell())
        return;
    IRawElementProviderSimple *windowProvider = nullptr;
    if (FAILED(core.hostProviderFromHwnd(handle, &windowProvider)) || !windowProvider)
        return;
    const std::wstring said = text.toStdWString();
    auto *notice = new NoticeProvider(said, windowProvider);
    if (core.raiseNotificationEvent) {
        BSTR displayed = SysAllocString(said.c_str());
        BSTR activity = SysAllocString(L"fiztest.notice");
        core.raiseNotificationEvent(notice, actionCompletedNotification, importantAllProcessing,
                                    displayed, activity);
        SysFreeString(activity);
        SysFreeString(displayed);
    }
    core.raiseAutomationEvent(notice, liveRegionChangedEvent);
    notice->Release();
}

} // namespace desktop
