#pragma once

// Which products and game families this build of the client offers: one
// switch per product and per game type. Read everywhere through the client
// configuration object; written only while the program starts.

#include <QObject>

namespace Vivor::common {

class CVivorGamesConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enablePromo MEMBER m_enablePromo)
    Q_PROPERTY(bool enableCashTables MEMBER m_enableCashTables)
    Q_PROPERTY(bool enableTournaments MEMBER m_enableTournaments)
    Q_PROPERTY(bool enableSitAndGo MEMBER m_enableSitAndGo)
    Q_PROPERTY(bool enableRapidVivor MEMBER m_enableRapidVivor)
    Q_PROPERTY(bool enableSpinAndGo MEMBER m_enableSpinAndGo)
    Q_PROPERTY(bool enableCasino MEMBER m_enableCasino)
    Q_PROPERTY(bool enableSportsBook MEMBER m_enableSportsBook)
    Q_PROPERTY(bool enableRummyGames READ enableRummyGames)
    Q_PROPERTY(bool enableLuckyHand MEMBER m_enableLuckyHand)
    Q_PROPERTY(bool enableRewards MEMBER m_enableRewards)
    Q_PROPERTY(bool enableAllInOrFold MEMBER m_enableAllInOrFold)
    Q_PROPERTY(bool enableHoldem MEMBER m_enableHoldem)
    Q_PROPERTY(bool enablePineappleHoldem MEMBER m_enablePineappleHoldem)
    Q_PROPERTY(bool enableSixplusHoldem MEMBER m_enableSixplusHoldem)
    Q_PROPERTY(bool enableTritonHoldem MEMBER m_enableTritonHoldem)
    Q_PROPERTY(bool enableOmaha MEMBER m_enableOmaha)
    Q_PROPERTY(bool enableOmahaHl MEMBER m_enableOmahaHl)
    Q_PROPERTY(bool enableOmaha5 MEMBER m_enableOmaha5)
    Q_PROPERTY(bool enableOmaha5Hl MEMBER m_enableOmaha5Hl)
    Q_PROPERTY(bool enableOmaha6 MEMBER m_enableOmaha6)
    Q_PROPERTY(bool enableOmaha6Hl MEMBER m_enableOmaha6Hl)
    Q_PROPERTY(bool enableCourchevel MEMBER m_enableCourchevel)
    Q_PROPERTY(bool enableStud MEMBER m_enableStud)
    Q_PROPERTY(bool enableStudHl MEMBER m_enableStudHl)
    Q_PROPERTY(bool enableRazz MEMBER m_enableRazz)
    Q_PROPERTY(bool enableChinese MEMBER m_enableChinese)
    Q_PROPERTY(bool enableChineseOpenFace MEMBER m_enableChineseOpenFace)
    Q_PROPERTY(bool enableChineseOpenFaceTurbo MEMBER m_enableChineseOpenFaceTurbo)
    Q_PROPERTY(bool enableChineseOpenFacePineapple MEMBER m_enableChineseOpenFacePineapple)
    Q_PROPERTY(bool enableChineseOpenFace27Pineapple MEMBER m_enableChineseOpenFace27Pineapple)
    Q_PROPERTY(bool enableChineseOpenFaceProgrPineapple MEMBER m_enableChineseOpenFaceProgrPineapple)
    Q_PROPERTY(bool enable27TripleDraw MEMBER m_enable27TripleDraw)
    Q_PROPERTY(bool enable27SingleDraw MEMBER m_enable27SingleDraw)
    Q_PROPERTY(bool enableBadugi MEMBER m_enableBadugi)
    Q_PROPERTY(bool enableBadeucy MEMBER m_enableBadeucy)
    Q_PROPERTY(bool enableBadacey MEMBER m_enableBadacey)
    Q_PROPERTY(bool enable7aDrawHoldem MEMBER m_enable7aDrawHoldem)
    Q_PROPERTY(bool enableRummyPoints MEMBER m_enableRummyPoints)
    Q_PROPERTY(bool enableRummyDeals MEMBER m_enableRummyDeals)
    Q_PROPERTY(bool enableRummyPool MEMBER m_enableRummyPool)
    Q_PROPERTY(bool enableTurkish MEMBER m_enableTurkish)
    Q_PROPERTY(bool enableTelesina MEMBER m_enableTelesina)
    Q_PROPERTY(bool enableTelesinaVela MEMBER m_enableTelesinaVela)
    Q_PROPERTY(bool enable7aTelesina MEMBER m_enable7aTelesina)
    Q_PROPERTY(bool enable7aTelesinaVela MEMBER m_enable7aTelesinaVela)
    Q_PROPERTY(bool enableMixedGames MEMBER m_enableMixedGames)
    Q_PROPERTY(bool enableCallBreak MEMBER m_enableCallBreak)
    Q_PROPERTY(bool enableBig2 MEMBER m_enableBig2)

public:
    CVivorGamesConfiguration();
    ~CVivorGamesConfiguration() override;

    // True when any of the three rummy games is on.
    bool enableRummyGames() const { return m_enableRummyPoints || m_enableRummyDeals || m_enableRummyPool; }

    bool m_enablePromo = false;
    bool m_enableCashTables = true;
    bool m_enableTournaments = true;
    bool m_enableSitAndGo = true;
    bool m_enableRapidVivor = false;
    bool m_enableSpinAndGo = true;
    bool m_enableCasino = false;
    bool m_enableSportsBook = false;
    bool m_enableLuckyHand = false;
    bool m_enableRewards = false;
    bool m_enableAllInOrFold = true;
    bool m_enableHoldem = true;
    bool m_enablePineappleHoldem = false;
    bool m_enableSixplusHoldem = false;
    bool m_enableTritonHoldem = false;
    bool m_enableOmaha = true;
    bool m_enableOmahaHl = true;
    bool m_enableOmaha5 = false;
    bool m_enableOmaha5Hl = false;
    bool m_enableOmaha6 = false;
    bool m_enableOmaha6Hl = false;
    bool m_enableCourchevel = false;
    bool m_enableStud = true;
    bool m_enableStudHl = true;
    bool m_enableRazz = false;
    bool m_enableChinese = false;
    bool m_enableChineseOpenFace = false;
    bool m_enableChineseOpenFaceTurbo = false;
    bool m_enableChineseOpenFacePineapple = false;
    bool m_enableChineseOpenFace27Pineapple = false;
    bool m_enableChineseOpenFaceProgrPineapple = false;
    bool m_enable27TripleDraw = false;
    bool m_enable27SingleDraw = false;
    bool m_enableBadugi = false;
    bool m_enableBadeucy = false;
    bool m_enableBadacey = false;
    bool m_enable7aDrawHoldem = false;
    bool m_enableRummyPoints = false;
    bool m_enableRummyDeals = false;
    bool m_enableRummyPool = false;
    bool m_enableTurkish = false;
    bool m_enableTelesina = false;
    bool m_enableTelesinaVela = false;
    bool m_enable7aTelesina = false;
    bool m_enable7aTelesinaVela = false;
    bool m_enableMixedGames = false;
    bool m_enableCallBreak = false;
    bool m_enableBig2 = false;
    // Custom games (game type 34); only the full list of enabled game types reads it.
    bool m_enableCustomGames = false;
};

} // namespace Vivor::common
