#include "gui/table/ActionButtonImpl.h"

#include "base/errors/Exception.h"
#include "scl/quick/QuickButton.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/window/IWindow.h"

#include <QtGlobal>

using qal::base::CStringUtf8;

namespace Vivor::gui {

const std::map<int, CStringUtf8>& changeCashTypeKeys()
{
    static const std::map<int, CStringUtf8> s_keys{
        {cctNone, "cbt.none"}, {cctMin, "cbt.min"},     {cctBank, "cbt.bank"},
        {cctAllIn, "cbt.allin"}, {cctBigBlinds, "cbt.bb"}, {cctThird, "cbt.13"},
        {cctHalf, "cbt.12"},   {cctTwoThirds, "cbt.23"}, {cctThreeQuarters, "cbt.34"},
        {cctPercent, "cbt.percent"},
    };
    return s_keys;
}

int changeCashTypeFromKey(const CStringUtf8& key)
{
    for (const auto& [type, text] : changeCashTypeKeys()) {
        if (text == key)
            return type;
    }
    return cctNone;
}

CStringUtf8 changeCashKeyFromType(int type)
{
    if (type == cctNone)
        return CStringUtf8();
    const auto found = changeCashTypeKeys().find(type);
    return found != changeCashTypeKeys().end() ? found->second : CStringUtf8();
}

bool isValidPreFlopType(int type)
{
    return type < cctThird;
}

bool isValidPostFlopType(int type)
{
    return type != cctBigBlinds;
}

bool isBigBlindsType(int type)
{
    return type == cctBigBlinds;
}

IChangeCashButton* IChangeCashButton::createInstance(int kind, scl::IButtonEvents* eventProcessor)
{
    if (eventProcessor == nullptr)
        qt_assert_x("IChangeCashButton::createInstance", "eventProcessor != nullptr", __FILE__, __LINE__);
    switch (kind) {
    case scl::wsWidgets:
        return new CChangeCashButtonImpl<scl::CWidgetButton>(eventProcessor);
    case scl::wsQuick:
        return new CChangeCashButtonImpl<scl::CQuickButton>(eventProcessor);
    default:
        return nullptr;
    }
}

bool IChangeCashButton::setType(int type)
{
    if (type != m_preFlopType && type != m_postFlopType)
        return false;
    makeCurrent(type);
    return true;
}

void IChangeCashButton::setPreFlopType(int type)
{
    if (!isValidPreFlopType(type))
        throw qal::base::ELogicError("IChangeCashButton::setPreFlopType: Wrong pre-flop type");
    m_preFlopType = type;
}

void IChangeCashButton::setPostFlopType(int type)
{
    if (!isValidPostFlopType(type))
        throw qal::base::ELogicError("IChangeCashButton::setPostFlopType: Wrong post-flop type");
    m_postFlopType = type;
}

bool IChangeCashButton::switchToPreFlop()
{
    m_preFlop = true;
    makeCurrent(m_preFlopType);
    return true;
}

bool IChangeCashButton::switchToPostFlop()
{
    m_preFlop = false;
    makeCurrent(m_postFlopType);
    return true;
}

void IChangeCashButton::makeCurrent(int type)
{
    m_type = type;
    if (type != cctNone)
        return;
    if (auto* window = dynamic_cast<scl::IWindow*>(this))
        window->setText(CStringUtf8());
}

} // namespace Vivor::gui
