#pragma once

// Four stake-level thresholds (micro, low, medium, high) of one kind of stake:
// tournament buy-in plus entry fee, or table stakes.

#include <QObject>

#include <cstdint>

namespace Vivor::common {

class CVivorStakesConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 micro MEMBER m_micro)
    Q_PROPERTY(qint64 low MEMBER m_low)
    Q_PROPERTY(qint64 medium MEMBER m_medium)
    Q_PROPERTY(qint64 high MEMBER m_high)

public:
    CVivorStakesConfiguration();
    ~CVivorStakesConfiguration() override;

    qint64 m_micro = 0;
    qint64 m_low = 0;
    qint64 m_medium = 0;
    qint64 m_high = 0;
};

} // namespace Vivor::common
