#include "protocol/records/FieldKinds.h"

#include "base/errors/Exception.h"

namespace Vivor::wire {

void checkCardListSize(std::size_t size)
{
    if (size > kMaxCardListSize)
        throw qal::base::ELogicError("vector size too long");
}

} // namespace Vivor::wire
