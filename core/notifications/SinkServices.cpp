#include "core/notifications/SinkServices.h"

namespace Vivor::cc {

namespace {

ISinkManagerServices* s_managerServices = nullptr;
ISinkTexts* s_texts = nullptr;

} // namespace

void setSinkManagerServices(ISinkManagerServices* services)
{
    s_managerServices = services;
}

ISinkManagerServices* sinkManagerServices()
{
    return s_managerServices;
}

void setSinkTexts(ISinkTexts* texts)
{
    s_texts = texts;
}

qal::base::CStringUtf8 sinkText(const qal::base::CStringUtf8& key)
{
    return s_texts != nullptr ? s_texts->defaultText(key) : key;
}

} // namespace Vivor::cc
