#pragma once

// The address schemes of banner page commands ("vivor://", and the page
// script's "closewindow://" and "showcontextmenu://"), shared by the widget
// and the quick web views: their navigations are decided on before they
// load, and a request that gets as far as loading is refused.

#include <array>

class QObject;
class QWebEngineUrlSchemeHandler;

namespace Vivor::scl {

const std::array<const char*, 3>& bannerCommandSchemes();

// A handler that refuses every request of the command schemes.
QWebEngineUrlSchemeHandler* makeRefusingSchemeHandler(QObject* parent);

} // namespace Vivor::scl
