#pragma once

// The typed options of the server-sent mini configuration: switches, counts,
// amounts, reals, enumeration codes, texts and lists, each a member named
// after its option, holding the built-in default until a document is loaded.
// Some list defaults come from the client configuration object when the mini
// configuration is built (see CMiniConfig).

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace Vivor {

struct CMiniConfigOptions
{
    using TCounts = std::vector<std::uint32_t>;
    using TAmounts = std::vector<std::int64_t>;
    using TReals = std::vector<double>;
    using TTexts = std::vector<qal::base::CStringUtf8>;
    using TCodes = std::vector<std::int32_t>;

    // Texts ("property-str").
    qal::base::CStringUtf8 m_ClientTitle;
    qal::base::CStringUtf8 m_AvatarUrl;
    // Read as a "MoneyType" converter key; holds the money type code.
    std::int32_t m_JackpotMoneyType = 'R';

    // Counts ("property-uint", unsigned 32-bit).
    std::uint32_t m_ClientAutoLogoutTimeout = 900;
    std::uint32_t m_TmpDisconnectTimeout = 30;
    std::uint32_t m_UnregisterDisabledPeriodSngAfterRegistrationInSeconds = 0;
    std::uint32_t m_SynchronizedBreakInSeconds = 0;
    std::uint32_t m_MinimalClubLevelForPurchaseTablePlayTime = 3;
    std::uint32_t m_ClubTournamentDefaultPlayTimeSeconds = 3300;
    std::uint32_t m_ClubTournamentDefaultBreakTimeSeconds = 300;
    std::uint32_t m_ClubTableDefaultGameDurationSeconds = 0;
    std::uint32_t m_ClubTableDefaultAutoStartNumPlayers = 2;
    std::uint32_t m_ClubMaxAllowedTablesCreatedByTemplate = 1;
    std::uint32_t m_ClubLobbyInAppStoreDefaultTab = 0;
    std::uint32_t m_TableMaxPlayTimeSeconds = 0;
    std::uint32_t m_MaxPasswordLength = 20;
    std::uint32_t m_MinPasswordLength = 5;
    std::uint32_t m_MaxChatStringLength = 127;
    std::uint32_t m_MaxNicknameLength = 16;
    std::uint32_t m_MinNicknameLength = 4;
    std::uint32_t m_MaxPlayersInList = 5000;
    std::uint32_t m_MaxDbLongStrLength = 4095;
    std::uint32_t m_MaxBonusCodeLength = 100;
    std::uint32_t m_MaxNameLength = 60;
    std::uint32_t m_MinNameLength = 6;
    std::uint32_t m_RunItTwiceAskModeMaxOuts = 16;
    std::uint32_t m_ReservedSeatTimeout = 0;
    std::uint32_t m_TableChatHistoryLastSeconds = 1800;
    std::uint32_t m_TimeToShowMandatoryInsuranceInSeconds = 0;

    // Amounts ("property-uint", signed 64-bit).
    std::int64_t m_DefaultClubsJackpotMinBankToEnable = 0;
    std::int64_t m_P2PTransferFeeMaxFunds = 0;

    // Reals ("property-float").
    double m_ClubTournamentDefaultProgressiveKnockoutPart = 0.5;
    double m_ClubMaxAnteValueInBB = 15.0;
    double m_StudBringInPart = 0.5;
    double m_P2PTransferFeePart = 0.0;

    // Enumeration codes ("property-enum").
    std::int32_t m_ClubDefaultPotTypeForGameCreation = 'F';
    std::int32_t m_ClubCreateTableDefaultGameType = 0;
    std::int32_t m_PrizeDistribution = 'T';
    std::int32_t m_ChineseOpenFaceScoringMethod = 'O';

    // Switches ("property-bool").
    bool m_EnableGuests = true;
    bool m_AntibotEnabled = true;
    bool m_UseNickAsLoginAtAuthentication = true;
    bool m_AllowOnlyAlphanumericCharactersInPlayerName = true;
    bool m_P2PMoneyTransferOnlyForVerifiedPlayer = true;
    bool m_Animation = true;
    bool m_Sounds = true;
    bool m_DisplayBetAmounts = true;
    bool m_ShowTableOnYourTurn = true;
    bool m_BetRaiseUsingEnterKey = true;
    bool m_WaitBBActionEnabled = true;
    bool m_WaitBBCheckedByDefault = true;
    bool m_UseBalancePartitioningBetweenClubs = false;
    bool m_UseClubsUnions = false;
    bool m_UseClubsLevels = false;
    bool m_UseClubsChipsPurchaseWindowInsteadShop = false;
    bool m_UsePrivateGamesInUnion = false;
    bool m_AllowClubPurchaseChipsInUnion = false;
    bool m_ForceUseWinnersOnlyRakeSchemeForClubs = false;
    bool m_ResetBalanceForUnionMemberClubs = false;
    bool m_UseClubPurchaseTablePlayTime = false;
    bool m_AllowClubPurchaseTablePlayTimeInUnion = false;
    bool m_AllowConfigureMixedGames = false;
    bool m_UseInfiniteUnionBalance = false;
    bool m_UseInfiniteClubBalance = false;
    bool m_AllowTransferFromUnionToClub = false;
    bool m_UseSeparateJackpotBankForUnion = false;
    bool m_AllowJackpotOnlyWithUnionSeparateJackpotBank = false;
    bool m_ClubEnableKnockoutAsPartOfBuyIn = false;
    bool m_ClubTableDefaultRunItTwiceEnabled = false;
    bool m_ClubTableDefaultInsuranceEnabled = false;
    bool m_ClubTableDefaultRequireBuyInConfirmationEnabled = false;
    bool m_ClubTableDefaultGPSRestrictionEnabled = false;
    bool m_ClubTableDefaultIPRestrictionEnabled = false;
    bool m_ClubTableDefaultAnonymousEnabled = false;
    bool m_ClubTableDefaultStraddleEnabled = false;
    bool m_ClubTableDefaultAllInOrFoldEnabled = false;
    bool m_ClubTableDefaultAutoOpenEnabled = false;
    bool m_ClubTableDefaultAutoStartEnabled = false;
    bool m_ClubSnGDefaultAuthorizeToRegisterEnabled = false;
    bool m_ClubSnGDefaultGPSRestrictionEnabled = false;
    bool m_ClubSnGDefaultIPRestrictionEnabled = false;
    bool m_ClubMTTDefaultAuthorizeToRegisterEnabled = false;
    bool m_ClubMTTDefaultGPSRestrictionEnabled = false;
    bool m_ClubMTTDefaultIPRestrictionEnabled = false;
    bool m_RegistrationRequireMinimumFields = false;
    bool m_RegistrationRequireEmail = false;
    bool m_RequireAccountActivation = false;
    bool m_UseDisplayNameInsteadOfNickInClient = false;
    bool m_UseEmailAsLoginAtAuthentication = false;
    bool m_UsePhoneAsLoginAtAuthentication = false;
    bool m_P2PMoneyTranferRecipientBalanceChangeImmediately = false;
    bool m_P2PTransferFeeEnabled = false;
    bool m_PrefereTicketWithNearExpirationDate = false;
    bool m_UseTournamentDigitGroupSeparator = false;
    bool m_HideRakeAtTable = false;
    bool m_ShowSatellitesDuringLateRegistering = false;
    bool m_UseRabbitHuntingFastPurchasing = false;
    bool m_UseTableTimeBankFastPurchasing = false;
    bool m_UseTableTimeBankPackageFeature = false;
    bool m_AutoplayForLastNotAllinPlayer = false;
    bool m_AutoplayForAllinPlayers = false;
    bool m_AllInOrFoldAutoBuyIn = false;
    bool m_EnableRunningTournamentCancelling = false;
    bool m_AllowPlayersToChatAtTableTheyLeftTournamentAt = false;
    bool m_AllowPlayersNotRegisteredInTournamentToChatAtAnyTable = false;
    bool m_EnableXMLExtensionInChat = false;
    bool m_AcceptStraddleIsDefaultAutoAct = false;
    bool m_EnableChatBot = false;
    bool m_UseFixedRakeForAOF = false;
    bool m_DisableStatistics = false;
    bool m_DontOpenTournLobbyOnStart = false;
    bool m_AutoMuckCards = false;
    bool m_AutoPostBlinds = false;
    bool m_AutoPostAnte = false;
    bool m_RunItTwice = false;
    bool m_BankUp = false;
    bool m_HideOtherPlayersBankUp = false;
    bool m_DisablePopUpChatMessages = false;
    bool m_DisableDealerChatMessages = false;
    bool m_IsInsuranceActiveByDefault = false;
    bool m_EnableTableSpectators = false;
    bool m_AutoStraddle = false;
    bool m_EnableSubInsurance = false;

    // Lists. The club lists and TournamentAllowedMaxPlayers may take their
    // defaults from the client configuration object instead.
    TCounts m_TableAllowedSeats{6};
    TCounts m_TableAllowedSpeeds{5};
    TAmounts m_TableAllowedLowBets{10000};
    TReals m_TableAllowedAntesInBB{0.1, 0.2, 0.3};
    TCounts m_TableAllowedBuyInsInBB{50, 100, 150, 200};
    TCounts m_TableAllowedPlayTimeSeconds{3600, 7200, 10800, 14400};
    TCounts m_TableExtendPlayTimeSeconds{3600, 7200, 10800, 14400};
    TCounts m_TableAllowedMaxBetCapsInBB{5, 10, 50, 100};
    TAmounts m_TournamentAllowedBuyIns{100, 200, 500};
    TAmounts m_TournamentAllowedStartingChips{1000, 2000, 5000};
    TCounts m_TournamentAllowedMaxPlayers;
    TCounts m_TournamentSnGAllowedMaxPlayers;
    TCounts m_TournamentAllowedLevelTimeSeconds{180, 300, 480, 600};
    TCounts m_TournamentAllowedPostAddonLevelTimeSeconds;
    TCounts m_TournamentAllowedLevelsBeforeBreak{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    TCounts m_ClubTournamentAllowedRebuyTimes{1, 2, 3, 0};
    TCounts m_ClubTournamentAllowedReentries{1, 2, 3};
    TReals m_ClubTournamentAllowedAddonMultiplier{0.0, 1.0, 2.0, 3.0};
    TTexts m_ClubTournamentBountyKnockoutParts{"1/4", "1/2"};
    TAmounts m_TableAllowedRummyPointsEntryFee{80, 160, 400, 800};
    TAmounts m_TableAllowedRummyDealsEntryFee{50, 100, 150, 200, 300, 500};
    TAmounts m_TableAllowedRummyPoolEntryFee{50, 100, 150, 200, 300, 500};
    TAmounts m_TableAllowedPracticeRummyPointsEntryFee{80, 160, 400, 800};
    TAmounts m_TableAllowedPracticeRummyDealsEntryFee{50, 100, 150, 200, 300, 500};
    TAmounts m_TableAllowedPracticeRummyPoolEntryFee{50, 100, 150, 200, 300, 500};
    TAmounts m_TableAllowedChineseUnits{10000};
    TCounts m_TableAllowedVPIPHands{100, 300, 500};
    TReals m_TableAllowedVPIP{0.25, 0.3, 0.4, 0.45};
    TCodes m_TableAllowedGameTypesForVPIP{'H', 'O'};
    TCodes m_TableAllowedInsuranceTypes{0, 1, 2};
    TCodes m_AllowedChineseScoringMethods{'O', 'T', 'W'};
    TCounts m_TableAllowedCalltime{0, 60, 120, 180, 240, 300, 600, 1200, 1800, 2400, 3600};
    TTexts m_ClientTrustedHosts;
};

} // namespace Vivor
