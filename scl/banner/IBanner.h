#pragma once

// A control that shows an embedded web page: which page is on show (a
// default page while the real one is pending, the real page, an error page
// or the built-in "not found" page), the delayed loading of the real page,
// the "vivor://" command addresses by which pages talk to the client, and a
// snapshot mode in which a still image of the page stands in for it. The
// web view itself belongs to the back end (loadHtml, runJavaScript, loadUrl,
// takeSnapshot).

#include "base/strings/StringUtf8.h"
#include "scl/control/ControlFactory.h"
#include "scl/geometry/Position.h"

#include <QUrl>

#include <cstdint>
#include <utility>
#include <vector>

namespace Vivor::scl {

class CImage;
class IBannerEvents;
class IStatic;
class IWindow;

using CStringPair = std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8>;

class IBanner
{
public:
    using Factory = CControlFactory<IBanner>;

    // The page timer's id among the banner window's timers.
    static constexpr std::int32_t pageTimerId = 10;
    // The control id of the snapshot overlay.
    static constexpr int snapshotOverlayId = -777;

    // wsWidgets or wsQuick gives a new banner of that back end, owned by the
    // caller; any other value, or a back end not in the program, none.
    static IBanner* createInstance(int subsystem);

    IBanner();
    virtual ~IBanner();

    IBanner(const IBanner&) = delete;
    IBanner& operator=(const IBanner&) = delete;

    // Applies the position when the window exists; the back ends build the
    // web view first.
    virtual void create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID);
    // False while the default or the error page is on show, else true when
    // no page timer is pending.
    virtual bool isPageLoaded() const;
    virtual void loadHtml(const qal::base::CStringUtf8& html, const qal::base::CStringUtf8& baseUrl) = 0;
    // The script's text result; empty when asynchronous, when the result is
    // not a text, or when none came in time.
    virtual qal::base::CStringUtf8 runJavaScript(const qal::base::CStringUtf8& script, bool async) = 0;
    virtual void loadUrl(const qal::base::CStringUtf8& url) = 0;
    // Leaves the image as it is when no snapshot can be taken.
    virtual void takeSnapshot(CImage& image) = 0;
    // Pastes the clipboard's text into the page's focused field.
    virtual void pasteFromClipboard();
    // Snapshot mode needs the control's window; the control template
    // implements it.
    virtual void setSnapshotMode(bool on) = 0;
    bool isSnapshotMode() const { return m_snapshotMode; }

    void setDefaultUrl(const qal::base::CStringUtf8& url);
    void setErrorUrl(const qal::base::CStringUtf8& url);
    void reloadPage();
    void showDefaultPage();
    void showErrorPage();
    void showNotFoundPage();
    // False for a local file that does not exist: the error page (or the
    // built-in page) is shown in its place.
    bool checkLocalUrl(const qal::base::CStringUtf8& url);

    // The command addresses of this banner's pages.
    bool handleCustomUrl(const qal::base::CStringUtf8& url);
    // True when the address was a command address and was consumed. Forms
    // with text links call it with no banner and their own listener.
    static bool handleCustomUrl(IBanner* banner, const qal::base::CStringUtf8& url, IBannerEvents* events);
    // The listener of commands that no form takes; null at start.
    static void setGlobalEvents(IBannerEvents* events);
    static IBannerEvents* globalEvents();

    // Whether a page is one the client trusts with its commands: the
    // client's own pages and the operator's hosts (the host list given
    // here), the hosts of addresses the client was configured with (web
    // API, services, banner pages), and HTML text the client set itself.
    static void setTrustedSources(std::vector<qal::base::CStringUtf8> ownHosts,
                                  std::vector<qal::base::CStringUtf8> configuredUrls);
    bool isTrustedPage(const QUrl& page, bool htmlText) const;
    // The page whose command is being handled, set by the web view around
    // handleCustomUrl; a listener asks isCommandSourceTrusted.
    void setCommandSource(const QUrl& page, bool htmlText);
    void clearCommandSource();
    bool isCommandSourceTrusted() const;

    // The page addresses; the application's banner address builder joins
    // the skin's parts into the real page's address.
    const qal::base::CStringUtf8& url() const { return m_url; }
    void setUrl(const qal::base::CStringUtf8& url) { m_url = url; }
    const qal::base::CStringUtf8& defaultUrl() const { return m_defaultUrl; }
    const qal::base::CStringUtf8& errorUrl() const { return m_errorUrl; }
    const qal::base::CStringUtf8& currentUrl() const { return m_currentUrl; }
    const qal::base::CStringUtf8& baseUrl() const { return m_baseUrl; }
    void setBaseUrl(const qal::base::CStringUtf8& url) { m_baseUrl = url; }
    const qal::base::CStringUtf8& originalUrl() const { return m_originalUrl; }
    void setOriginalUrl(const qal::base::CStringUtf8& url) { m_originalUrl = url; }
    const std::vector<CStringPair>& params() const { return m_params; }
    void setParams(std::vector<CStringPair> params) { m_params = std::move(params); }
    const qal::base::CStringUtf8& urlOptionsKey() const { return m_urlOptionsKey; }
    void setUrlOptionsKey(const qal::base::CStringUtf8& key) { m_urlOptionsKey = key; }
    const qal::base::CStringUtf8& bannerPlace() const { return m_bannerPlace; }
    void setBannerPlace(const qal::base::CStringUtf8& place) { m_bannerPlace = place; }

    bool isPageLoadedOnce() const { return m_pageLoadedOnce; }
    bool isDefaultPageShown() const { return m_defaultPageShown; }
    bool isErrorPageShown() const { return m_errorPageShown; }
    bool isNavigationEnabled() const { return m_enableNavigation; }
    void setNavigationEnabled(bool enable) { m_enableNavigation = enable; }

    // The owner sets its listener and resets it before it goes away.
    IBannerEvents* events() const { return m_events; }
    void setEvents(IBannerEvents* events) { m_events = events; }

    // The built-in page.
    static qal::base::CStringUtf8 notFoundPage();

protected:
    // The page timer fired.
    void onPageTimer();
    // The address loadUrl gets for a default or error page text.
    static qal::base::CStringUtf8 pageAddress(const qal::base::CStringUtf8& text);

    qal::base::CStringUtf8 m_defaultUrl;
    qal::base::CStringUtf8 m_errorUrl;
    qal::base::CStringUtf8 m_url;
    qal::base::CStringUtf8 m_baseUrl;
    qal::base::CStringUtf8 m_originalUrl;
    qal::base::CStringUtf8 m_currentUrl;
    bool m_pageLoadedOnce = false;
    std::vector<CStringPair> m_params;
    qal::base::CStringUtf8 m_urlOptionsKey;
    qal::base::CStringUtf8 m_bannerPlace;
    bool m_defaultPageShown = false;
    bool m_errorPageShown = false;
    bool m_enableNavigation = false;
    bool m_snapshotMode = false;
    IBannerEvents* m_events = nullptr;
    IStatic* m_snapshotStatic = nullptr;

private:
    QUrl m_commandSource;
    bool m_commandSourceIsHtml = false;
    bool m_hasCommandSource = false;
};

} // namespace Vivor::scl
