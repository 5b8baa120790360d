#include "scl/progress/IProgressBar.h"

#include "scl/control/IControl.h"
#include "scl/window/IWindow.h"

namespace Vivor::scl {

namespace {

constexpr std::uint32_t singleImageStyle = 0x4000;

} // namespace

IProgressBar::IProgressBar(int orientation) : m_orientation(orientation), m_format("%1%%") {}

IProgressBar::~IProgressBar() = default;

IProgressBar* IProgressBar::createInstance(int windowingSubsystem, int orientation)
{
    return Factory::create(windowingSubsystem, orientation);
}

int IProgressBar::imageRows(std::uint32_t style)
{
    return (style & singleImageStyle) != 0 ? 1 : 2;
}

void IProgressBar::setOrientation(int orientation)
{
    m_orientation = orientation;
}

void IProgressBar::setFormat(const qal::base::CStringUtf8& format)
{
    m_format = format;
}

void IProgressBar::create(IWindow* /*parent*/, const CPosition& position, const CFont& font, std::uint32_t /*style*/,
                          int /*dlgCtrlID*/)
{
    // The range and value are the post-creation step's: a new bar's
    // defaults, or what a re-created one had.
    IWindow* window = WIN(this);
    if (!window->isWindow())
        return;
    window->setFont(font);
    CTRL(this)->setPosition(position);
    setOrientation(m_orientation);
}

QString progressText(const QString& format, int value)
{
    QString text;
    text.reserve(format.size() + 8);
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%') || i + 1 == format.size()) {
            text += c;
            continue;
        }
        const QChar next = format.at(++i);
        if (next == QLatin1Char('1'))
            text += QString::number(value);
        else
            text += next;
    }
    return text;
}

} // namespace Vivor::scl
