#pragma once

// The message types of the lobby-server protocol in order of type id: id, name,
// field count and the fields in wire order, each as name:typeName with "+N" for
// a field present from version N on and "-N" for one present only below N.
// Kept apart from the registration code so that the two check each other.

namespace catalog_test {

struct CatalogRow
{
    int id;
    const char* name;
    int fieldCount;
    const char* fields;
};

inline const CatalogRow kCatalogRows[] = {
    {0, "Chat", 4, "tableId:uint chatMessage:CChatMessagesInfo history:bool playerEntryIdx:uint"},
    {1, "Result", 4, "srcMsgId:uint resultCode:int resultCodeExt:int+233 text:string"},
    {2, "ConnectionClosed", 1, "disconnectReason:int"},
    {3, "ConnectionOpened", 2, "ip:string realIp:string"},
    {4, "Login", 7,
        "login:string password:PasswordString oldAuth:PasswordString tfaAuth:PasswordString tfaType:int "
        "secondary:bool+327 remember:bool+339"},
    {5, "Logout", 0, ""},
    {6, "ClientVersion", 4, "clientVersion:string locale:string protocolVersion:uint skinName:string"},
    {7, "ConfigureClient", 6,
        "convertersXML:string miniConfigXML:string serverUTCTime:string convertersVersion:Funds+256 "
        "miniConfigVersion:Funds+256 srcMsgId:uint+256"},
    {8, "Ping", 0, ""},
    {9, "SelectTable", 3, "tableId:uint password:PasswordString playerEntryIdx:uint"},
    {10, "LeaveTable", 3, "tableId:uint playerEntryIdx:uint tbtLeaveMethod:int"},
    {11, "SitDown", 14,
        "tableId:uint seatIdx:int cash:Funds password:PasswordString entryCnt:uint playerEntryIdx:uint "
        "useCurrencyConversion:bool srcCurrencyId:uint acceptedExchangeRate:Funds acceptedPrecision:uint "
        "paymentClubId:uint returnAfterLeaveWithoutCalculation:bool playerCommands:UIntList+229 "
        "externalParams:string+383"},
    {12, "JoinWaitList", 3, "tableId:uint join:bool password:PasswordString"},
    {13, "Play", 4, "tableId:uint action:int funds:Funds playerEntryIdx:uint"},
    {14, "GetTableState", 3, "tableId:uint playerEntryIdx:uint isRealTable:bool"},
    {15, "GetTablesList", 2, "gameType:int showPlayNowChildTables:bool+236"},
    {16, "GoToAway", 2, "tableId:uint playerEntryIdx:uint"},
    {17, "ReturnFromAway", 2, "tableId:uint playerEntryIdx:uint"},
    {18, "CreateTable", 6,
        "info:CTableInfo password:PasswordString mixedGameGameTypes:UIntList+322 "
        "mixedGamePotTypes:UIntList+322 mixedGameLowBets:FundsList+322 mixedGameAntesInBB:DoubleList+412"},
    {19, "GetTournamentTables", 1, "tournamentId:uint"},
    {20, "GetTournamentPlayers", 4, "tournamentId:uint offset:int+230 amount:int+230 sortBy:string+230"},
    {21, "TournamentConfirm", 2, "tournamentId:uint playerEntryIdx:uint"},
    {22, "GameState", 3, "gameState:CClientGameState events:CAnimationEvent fastFoldRealTableId:uint"},
    {23, "TableState", 7,
        "srcMsgId:uint tableId:uint seats:CTablePlayerInfo waitList:CTablePlayerInfo playerEntryIdx:uint "
        "isRealTable:bool summaryState:uint"},
    {24, "TablesList", 2, "srcMsgId:uint tables:CTablesInfo"},
    {25, "ConnectionClosedConfirm", 0, ""},
    {26, "TableEvent", 1, "event:CTableEvent"},
    {27, "TournamentTables", 3, "srcMsgId:uint tournamentId:uint tables:CTablesInfo"},
    {28, "TournamentPlayers", 6,
        "srcMsgId:uint tournamentId:uint players:CPlayersInTournamentInfo offset:int+230 totalAmount:int+230 "
        "ownPlayers:CPlayersInTournamentInfo+230"},
    {30, "TournamentInvite", 5, "info:CTournamentInfoEx address:string port:uint wsURI:string+246 playerEntryIdx:uint"},
    {31, "TournamentSeatedDown", 4, "tournamentId:uint playerEntryIdx:uint info:CTableInfo prevTableId:uint+346"},
    {32, "NotifyFromServer", 2, "message:string resultCode:int"},
    {33, "SeatReserved", 5, "tableId:uint seatIdx:int tableName:string timeout:int playerEntryIdx:uint"},
    {34, "GoToTable", 4, "info:CTableInfo seatIdx:int srcMsgId:uint playerEntryIdx:uint"},
    {36, "Register", 60,
        "nickName:string password:PasswordString firstName:string familyName:string middleName:string "
        "countryId:uint state:string zipCode:string city:string phoneNumber:string eMail:string "
        "address:string gender:int bonusCode:string referredBy:string tag:string pre:string dob:string "
        "pro:bool proColor:int displayName:string notificationLang:string sendInfoNotifications:bool "
        "sendSystemNotifications:bool tag2:string-299 tfaFlags:uint tfaType:int skinKey:string "
        "referrerPlayerId:uint callbackParam:string numRemainingRegistrationSteps:uint legalCountryId:uint "
        "legalState:string legalZipCode:string legalCity:string legalAddress:string "
        "attributes:CAttributes+299 playerLevel:int+330 needApprove:bool+330 affiliate:bool+330 "
        "notes:string+330 pendedEmail:string+330 verified:bool+330 playerRateFloor:uint+330 "
        "lobbyShopActionBlocked:bool+330 preferedCurrencyId:uint+330 isKYCDone:bool+330 "
        "isEmailVerified:bool+330 isPANVerified:bool+330 tfaAttemptsNumber:int+330 useExternalLogin:bool+330 "
        "requirePasswordReset:bool+330 passwordValidityExpired:bool+330 externalId:string+330 "
        "externalSCode:string+330 profileCompleted:bool+334 isPhoneNumberVerified:bool+335 "
        "verificationLevel:int+359 receivePromos:bool+373 validationFlags:uint+395"},
    {37, "GetBalance", 0, ""},
    {38, "AddPlayMoney", 1, "moneyType:int"},
    {39, "ChangePassword", 2, "oldPassword:PasswordString newPassword:PasswordString"},
    {40, "ChangeMailingAddress", 8,
        "firstName:string lastName:string countryId:uint state:string zipCode:string city:string "
        "address:string phoneNumber:string"},
    {41, "ChangeEMail", 1, "eMail:string"},
    {42, "GetLobbyState", 0, ""},
    {43, "GetGameReport", 1, "gameId:uint"},
    {44, "GetTournamentsList", 1, "tournamentType:int"},
    {45, "RegisterInTournament", 11,
        "tournamentId:uint password:PasswordString grantTicketId:uint playerEntryIdx:uint-387 "
        "useCurrencyConversion:bool srcCurrencyId:uint acceptedExchangeRate:Funds acceptedPrecision:uint "
        "paymentClubId:uint externalParams:string+383 numEntries:uint+387"},
    {46, "UnregisterInTournament", 2, "tournamentId:uint playerEntryIdx:uint"},
    {48, "GetLobbyTournamentInfo", 1, "tournamentId:uint"},
    {49, "PlayerChangedAvatar", 0, ""},
    {50, "GameServer", 2, "srcMsgId:uint info:CServerInfo"},
    {51, "UserDetails", 77,
        "srcMsgId:uint nickName:string firstName:string familyName:string middleName:string countryId:uint "
        "state:string zipCode:string city:string phoneNumber:string eMail:string address:string gender:int "
        "avatar:uint bonusCode:string referredBy:string tag:string pre:string dob:string playerLevel:int "
        "needApprove:bool playerRate:uint blocked:bool affiliate:bool pro:bool proColor:int active:bool "
        "activationCode:PasswordString chatBanned:bool blockingLimit:string chatBanningLimit:string "
        "displayName:string notes:string pendedEmail:string verified:bool notificationLang:string "
        "sendInfoNotifications:bool sendSystemNotifications:bool playerRateFloor:uint "
        "lobbyShopActionBlocked:bool blockingReason:int tag2:string-299 cashInfoList:CCashInfo "
        "financialLimitsInfoList:CFinancialLimitsInfo preferedCurrencyId:uint isKYCDone:bool "
        "isEmailVerified:bool isPANVerified:bool isGroupActivityAssigned:bool registerStamp:string "
        "tfaFlags:uint tfaType:int tfaAttemptsNumber:int isClubPlayer:bool clubId:uint maxClubsPerUser:uint "
        "useExternalLogin:bool requirePasswordReset:bool passwordValidityExpired:bool "
        "playerStatisticsByGameTypes:CPlayerStatisticInfo playerFeatures:CPlayerFeatureInfoList "
        "skinKey:string numRemainingRegistrationSteps:uint legalCountryId:uint legalState:string "
        "legalZipCode:string legalCity:string legalAddress:string externalId:string+208 "
        "externalSCode:string+208 attributes:CAttributes+299 firstLoginDate:string+328 "
        "lastLoginDate:string+328 profileCompleted:bool+334 isPhoneNumberVerified:bool+335 "
        "verificationLevel:int+359 receivePromos:bool+373"},
    {52, "LobbyState", 24,
        "srcMsgId:uint lobbyState:CLobbyState+370 chatDisabled:bool-370 softPaused:bool-370 upTime:int-370 "
        "sessions:int-370 loggedInSessions:int-370 activePlayers:int-370 activeTables:int-370 "
        "activeTournaments:int-370 badBeatJackpot:Funds-370 monteCarloBoardJackpot:Funds-370 "
        "monteCarloBoardJackpotAllInOrFold:Funds-370 smartJackpot:Funds-370 betdealJackpot_micro:Funds-370 "
        "betdealJackpot_low:Funds-370 betdealJackpot_middle:Funds-370 betdealJackpot_high:Funds-370 "
        "betdealJackpot_vip:Funds-370 tablesEffective:int-370 tablesNonEmpty:int-370 "
        "sessionsEffective:int-370 playingPlayersEffective:int-370 lobbyStatDetails:CLobbyStatDetail-370"},
    {53, "GameReport", 2, "srcMsgId:uint html:string"},
    {54, "TournamentsList", 2, "srcMsgId:uint tournaments:CTournamentsInfo"},
    {57, "LobbyTournamentInfo", 5,
        "srcMsgId:uint info:CTournamentInfoEx tables:CTablesInfo-403 players:CPlayersInTournamentInfo-403 "
        "rounds:CTournamentShootoutRoundList"},
    {58, "AuthState", 2, "srcMsgId:uint auth:PasswordString"},
    {59, "VerifyLogin", 8,
        "clientMsgId:uint clientSessionId:uint clientChannel:string clientAuth:PasswordString login:string "
        "password:PasswordString oldAuth:PasswordString clientSkin:string"},
    {60, "GetCash", 19,
        "clientMsgId:uint clientSessionId:uint clientLocale:string clientSkin:string tableId:uint "
        "requestedFunds:Funds moneyType:int playerId:uint reasonType:int playerEntryIdx:uint "
        "playNowRequestId:uint useCurrencyConversion:bool srcCurrencyId:uint acceptedExchangeRate:Funds "
        "acceptedPrecision:uint lobbyDecisionCurrencyConversion:bool deadlineDate:string "
        "externalParams:string+383 sentryTrackId:string+406"},
    {61, "ReturnCash", 12,
        "tableId:uint returnFunds:Funds moneyType:int playerId:uint reasonType:int playerEntryIdx:uint "
        "tbtLeaveMethod:int recoveryServerId:uint recoverySlotId:string+218 sumBetAmount:Funds+227 "
        "numHandsPlayed:uint+394 standUpCause:int+401"},
    {62, "TableClosed", 6,
        "tableId:uint byPlayTimeLimit:bool byDisbandCommand:bool chatLog:CChatMessagesInfo "
        "recoveryServerId:uint recoverySlotId:string+218"},
    {63, "GameDone", 7,
        "game:CGameInfo participations:CParticipationInfo chatLog:CChatMessagesInfo "
        "jackpotGameInfo:CJackpotGameInfo insurances:CInsuranceHistoryList recoveryServerId:uint "
        "recoverySlotId:string+218"},
    {64, "GetKeysBlock", 2, "preferCount:uint tableName:string"},
    {65, "TableCreated", 3, "info:CTableInfo creatorId:uint password:PasswordString"},
    {66, "UpdateActiveTournament", 1, "info:CTournamentInfoEx"},
    {67, "TournamentCompleted", 3, "tournamentId:uint players:CPlayersInTournamentInfo info:CTournamentInfoEx"},
    {68, "ServerConnect", 8,
        "version:string slotId:string serverType:int desiredGameTypes:IntList protocolVersion:uint "
        "serverId:uint listeners:CListenerInfo+352 sessionName:string+372"},
    {69, "UpdateTablesStates", 1, "tablesStates:CTableInfoState"},
    {71, "LoginVerified", 8,
        "srcMsgId:uint clientMsgId:uint clientSessionId:uint clientChannel:string clientAuth:PasswordString "
        "info:CPlayerInfo reconnect:bool sessionCapabilities:uint"},
    {72, "LoginFailed", 9,
        "srcMsgId:uint clientMsgId:uint clientSessionId:uint clientChannel:string clientAuth:PasswordString "
        "info:CPlayerInfo login:string message:string errorCode:int"},
    {73, "CashDrawn", 15,
        "srcMsgId:uint success:bool clientMsgId:uint clientSessionId:uint tableId:uint drawnFunds:Funds "
        "moneyType:int playerId:uint cause:string reasonType:int playerEntryIdx:uint playNowRequestId:uint "
        "causeCode:int playerOnTableId:uint+405 sentryTrackId:string+406"},
    {75, "KeysBlock", 4, "srcMsgId:uint tableName:string firstId:uint count:uint"},
    {76, "StartTournament", 2, "info:CTournamentInfoEx players:CPlayersInTournamentInfo"},
    {78, "LateTournamentUnregister", 3, "tournamentId:uint playerId:uint playerEntryIdx:uint"},
    {79, "DestroyActiveTournament", 2, "tournamentId:uint terminatePlanType:int"},
    {80, "ConfigureGameServer", 15,
        "srcMsgId:uint serverId:uint listeners:CListenerInfo supportedGameTypes:IntList configXML:string "
        "rulesXML:string customOptionsXML:string reservedEndpointsXML:string securityXML:string+199 "
        "configXMLHash:uint rulesXMLHash:uint translationsHash:uint miniConfigVersion:Funds sentryXML:string "
        "messageRestrictionXML:string+324"},
    {81, "Start Table", 3,
        "info:CTableInfo password:PasswordString stickers:CInterserverTableListCacheStickerInfoList+243"},
    {82, "UpdateServerConfiguration", 7,
        "configXML:string rulesXML:string customOptionsXML:string reservedEndpointsXML:string "
        "securityXML:string+216 miniConfigVersion:Funds messageRestrictionXML:string+324"},
    {83, "SetPlayerAvatar", 2, "playerId:uint avatar:uint"},
    {84, "LogoutPlayer", 6,
        "playerId:uint reconnect:bool displacingLogin:bool bySessionId:uint internalRequestId:uint "
        "needInterserverConfirmation:bool"},
    {85, "BlockPlayer", 4, "playerId:uint clockLimit:int reason:int notes:string"},
    {86, "UnblockPlayer", 1, "playerId:uint"},
    {87, "StopServer", 0, ""},
    {88, "StopGameServer", 1, "serverId:uint"},
    {89, "ServerDown", 0, ""},
    {90, "StopTable", 2, "serverId:uint tableId:uint"},
    {91, "KickPlayer", 4, "playerId:uint tableId:uint shouldLogOut:bool+361 instantSitOut:bool+361"},
    {92, "DisablePlayerChat", 3, "serverId:uint tableId:uint seatIdx:int"},
    {93, "EnablePlayerChat", 3, "serverId:uint tableId:uint seatIdx:int"},
    {94, "DisableTableChat", 2, "serverId:uint tableId:uint"},
    {95, "EnableTableChat", 2, "serverId:uint tableId:uint"},
    {96, "GetPlayersList", 2, "pattern:string unapprovedOnly:bool"},
    {97, "GetPlayerBalance", 1, "playerId:uint"},
    {98, "UpdateConfiguration", 0, ""},
    {99, "SubscribeToLobbyChat", 0, ""},
    {100, "UnsubscribeFromLobbyChat", 0, ""},
    {101, "CreateTournament", 2, "tournament:CTournamentInfoEx password:PasswordString"},
    {102, "UpdateTournament", 2, "info:CTournamentInfoEx password:PasswordString"},
    {103, "DeleteTournament", 1, "tournamentId:uint"},
    {104, "CancelTournament", 2, "tournamentId:uint terminatePlanType:int"},
    {105, "BreakTable", 2, "serverId:uint tableId:uint"},
    {106, "ResumeTable", 3, "serverId:uint tableId:uint resumeByClubOwner:bool"},
    {107, "GetConfigFile", 2, "fileType:int hash:uint"},
    {108, "SetConfigFile", 2, "fileType:int fileText:string"},
    {109, "PlayersList", 2, "srcMsgId:uint players:CPlayersInfo"},
    {110, "ConfigFile", 4, "srcMsgId:uint fileType:int isHashMismatch:bool fileText:string"},
    {111, "ExternalMoneyOperation", 6,
        "transactionType:int moneyType:int playerId:uint amount:Funds paramNotes:string "
        "spendingPriority:int+278"},
    {112, "VerifyAuth", 2, "auth:PasswordString clientChannel:string"},
    {113, "CreateUser", 4, "id:uint nickName:string password:PasswordString city:string"},
    {114, "ActivateUser", 2, "id:uint activationCode:PasswordString"},
    {115, "DeleteUserClone", 1, "id:uint"},
    {116, "GetUsersMoneyBalance", 3, "id:uint-204 ids:UIntList+204 moneyType:int"},
    {117, "SrvChangePassword", 3, "playerId:uint oldPassword:PasswordString newPassword:PasswordString"},
    {118, "SrvChangeEmail", 2, "playerId:uint eMail:string"},
    {119, "SrvChangeDetails", 58,
        "playerId:uint nickName:string firstName:string familyName:string middleName:string countryId:uint "
        "state:string zipCode:string city:string phoneNumber:string address:string eMail:string gender:int "
        "bonusCode:string referredBy:string tag:string pre:string dob:string playerLevel:int needApprove:bool "
        "affiliate:bool pro:bool proColor:int displayName:string notes:string pendedEmail:string "
        "verified:bool notificationLang:string sendInfoNotifications:bool sendSystemNotifications:bool "
        "playerRateFloor:uint lobbyShopActionBlocked:bool tag2:string-299 preferedCurrencyId:uint "
        "isKYCDone:bool isEmailVerified:bool isPANVerified:bool tfaFlags:uint tfaType:int "
        "tfaAttemptsNumber:int useExternalLogin:bool requirePasswordReset:bool passwordValidityExpired:bool "
        "skinKey:string numRemainingRegistrationSteps:uint legalCountryId:uint legalState:string "
        "legalZipCode:string legalCity:string legalAddress:string externalId:string+208 "
        "externalSCode:string+208 attributes:CAttributes+299 profileCompleted:bool+334 "
        "isPhoneNumberVerified:bool+335 verificationLevel:int+359 receivePromos:bool+373 "
        "validationFlags:uint+395"},
    {120, "Server Result", 5, "srcMsgId:uint success:bool objectId:uint text:string errorCode:int"},
    {121, "UsersMoneyBalanceResult", 4, "srcMsgId:uint amount:Funds-204 ids:UIntList+204 amounts:FundsList+204"},
    {122, "CheckAccess", 2, "playerId:uint rightName:string"},
    {123, "GetOption", 1, "optionName:string"},
    {124, "TournamentManagerRegister", 12,
        "tournamentId:uint playerId:uint nickName:string withoutPayment:bool grantTicketId:uint "
        "playerEntryIdx:uint-387 useCurrencyConversion:bool srcCurrencyId:uint acceptedExchangeRate:Funds "
        "acceptedPrecision:uint initialFunds:Funds numEntries:uint+387"},
    {125, "TournamentManagerUnregister", 3, "tournamentId:uint playerId:uint playerEntryIdx:uint"},
    {126, "CompleteTransaction", 3, "transactionId:uint accepted:bool notes:string"},
    {127, "ManagerConfig", 2, "davUser:string davPassword:PasswordString"},
    {128, "StoreTableHistoryChunk", 5,
        "tableId:uint chunkStart:string events:string fastFoldRealTableId:uint gameId:uint"},
    {129, "ConfirmDeposit", 2, "transactionId:uint notes:string"},
    {130, "FailTransaction", 2, "transactionId:uint notes:string"},
    {131, "CancelWithdrawal", 2, "transactionId:uint notes:string"},
    {132, "TournamentState", 12,
        "tournamentId:uint level:int currentBlind:Funds currentAnte:Funds nextBlind:Funds nextAnte:Funds "
        "levelTime:int breakTime:int resumeTime:int playTime:int pauseType:int isLevelTimePaused:bool+295"},
    {133, "GetPlayerTables", 1, "playerId:uint"},
    {134, "PlayerTables", 6,
        "srcMsgId:uint playerId:uint playerIds:UIntList+379 tables:CTablesInfo playerEntryIdxs:UIntList "
        "paymentClubIds:UIntList+343"},
    {135, "SetGameserverSoftPauseState", 1, "paused:bool"},
    {136, "CommandGameserverSoftPauseState", 1, "paused:bool"},
    {137, "NotifyGameServerSoftPauseState", 1, "paused:bool"},
    {138, "GetHandsHistory", 4, "dateFrom:string dateTo:string tableId:uint tournamentId:uint"},
    {139, "HandsHistory", 4, "srcMsgId:uint recs:CHandHistoryList dateFrom:string+350 dateTo:string+350"},
    {140, "JackpotAwarded", 3, "tableId:uint jackpot:CPersonalJackpotList message:string"},
    {141, "RequestMoneyTransferToPlayer", 6,
        "playerNick:string playerCity:string amount:Funds moneyType:int notes:string skinKey:string"},
    {142, "GetTransactions", 3, "moneyTypes:IntList fromStamp:string toStamp:string"},
    {143, "Transactions", 2, "srcMsgId:uint recs:CTransHistoryList"},
    {144, "PauseTournament", 1, "tournamentId:uint"},
    {145, "ResumeTournament", 1, "tournamentId:uint"},
    {146, "CreateSessionForPlayer", 3, "playerId:uint clientChannel:string sessionCapabilities:uint"},
    {151, "SrvResetPassword", 2, "email:string skinKey:string"},
    {152, "StartTournamentCommand", 1, "tournamentId:uint"},
    {153, "ConfigureTranslations", 3, "blockNumber:uint blocksTotal:uint translations:Translations"},
    {154, "RulesConfig", 5,
        "srcMsgId:uint+256 prizeConfig:PrizeConfig levelsConfig:LevelsConfig prizeConfigVersion:Funds+256 "
        "levelsConfigVersion:Funds+256"},
    {155, "RndBlockRequest", 1, "count:uint"},
    {156, "RndBlockResponse", 1, "rndblocks:RndBlocks"},
    {157, "GetPlayerTablesByNick", 2, "nick:string synchronous:bool"},
    {158, "InterserverGetPlayerTables", 2, "internalRequestId:uint playerIds:UIntList"},
    {159, "InterserverPlayerTables", 5,
        "playerIds:UIntList internalRequestId:uint tables:CTablesInfo playerEntryIdxs:UIntList "
        "paymentClubIds:UIntList+343"},
    {160, "UpdateGameserverPlayerInfo", 14,
        "playerId:uint nick:string avatar:uint gender:int level:uint playerRate:uint chatBanned:bool "
        "chatBanningLimit:string pro:bool proColor:int displayName:string countryId:uint "
        "isRabbitHuntingPurchased:bool attributes:CAttributes+299"},
    {161, "PlayerCommand", 6,
        "tableId:uint command:int playerEntryIdx:uint cardIndexes:IntList amount1:Funds+210 amount2:Funds+211"},
    {162, "ReserveSeat", 2, "tableId:uint seatIdx:int"},
    {163, "UnreserveSeat", 1, "tableId:uint"},
    {164, "InterserverAchievements", 1, "achievements:InterserverAchievements"},
    {165, "AchievementPlayerNotify", 2, "tableId:uint achievements:PlayerAchievements"},
    {166, "GetPlayerAchievements", 1, "playerId:uint"},
    {167, "PlayerAchievements", 2, "srcMsgId:uint achievements:PlayerAchievements"},
    {168, "GetPlayerConnectionStatus", 1, "playerId:uint"},
    {169, "PlayerConnectionStatus", 2, "srcMsgId:uint upTime:uint"},
    {170, "GetPlayerTablesByPlayerId", 2, "playerId:uint synchronous:bool"},
    {171, "UpdateEffectiveServerInfo", 3, "tables:uint sessions:uint playingPlayers:uint"},
    {172, "PlayersLeftTournament", 3,
        "tournamentId:uint players:CPlayersInTournamentInfo tournament:CTournamentInfoEx"},
    {173, "SendCustomTextMessageToTablePlayers", 5,
        "tournamentId:uint tableId:uint playerId:uint type:int message:string"},
    {174, "InterserverSendCustomTextMessageToTablePlayers", 5,
        "tournamentId:uint tableId:uint playerId:uint type:int message:string"},
    {175, "CustomTextMessage", 3, "tableId:uint type:int message:string"},
    {176, "RebuyRequest", 5,
        "tournamentId:uint chipsAmount:Funds type:int playerEntryIdx:uint externalParams:string+383"},
    {177, "RebuyNotification", 9,
        "srcMsgId:uint tournamentId:uint type:int success:bool text:string cause:int playerEntryIdx:uint "
        "getCashCause:string+233 getCashCauseCode:int+233"},
    {178, "GetExtraChips", 6,
        "tournamentId:uint playerId:uint chipsAmount:Funds type:int playerEntryIdx:uint "
        "externalParams:string+383"},
    {179, "GetExtraChipsResult", 13,
        "tournamentId:uint playerId:uint success:bool text:string causeCode:int+233 chipsAmount:Funds "
        "prizePoolIncrease:Funds rebuyFee:Funds addonFee:Funds type:int playerEntryIdx:uint "
        "usedGrantTicketId:uint externalWalletGetExtraChipsTransactionId:uint+409"},
    {180, "RefundExtraChips", 7,
        "tournamentId:uint playerId:uint playerEntryIdx:uint chipsAmount:Funds type:int "
        "usedGrantTicketId:uint externalWalletGetExtraChipsTransactionId:uint+409"},
    {181, "PlayerInTournamentStatusRequest", 2, "tournamentId:uint playerEntryIdx:uint"},
    {182, "PlayerInTournamentStatusNotification", 22,
        "srcMsgId:uint tournamentId:uint playerEntryIdx:uint isRebuyPeriodActive:bool "
        "isAddonPeriodActive:bool isReEntryPeriodActive:bool rebuyAllowedPersonal:bool "
        "addonAllowedPersonal:bool reEntryAllowedPersonal:bool numberOfRebuyAllowed:uint "
        "secondsToRebuyPeriodEnd:int secondsToAddonPeriodEnd:int numberOfRebuyConsumed:uint "
        "chipsAmountLessThreshold:bool secondsToLateRegistrationPeriodEnd:int "
        "enableCountDownSecondsToLRE:bool+248 sharedPrizeAvaliable:bool sharedPrizeAmount:Funds "
        "sharedPrize2Amount:Funds+351 finalTournamentTableId:uint awaitingPlayerRebuyAddonDecision:bool "
        "secondsToReEntryPeriodEnd:int"},
    {183, "TournamentPlayerCommand", 3, "tournamentId:uint command:uint playerEntryIdx:uint"},
    {184, "SubscribeTournament", 1, "tournamentId:uint"},
    {185, "UnsubscribeTournament", 1, "tournamentId:uint"},
    {186, "SetPassword", 2, "playerId:uint newPassword:PasswordString"},
    {187, "InterserverRebuyRequest", 7,
        "clientMsgId:uint clientSessionId:uint serverCommand:uint tournamentId:uint playerId:uint "
        "playerEntryIdx:uint type:int"},
    {188, "InterserverRebuyResponse", 5,
        "clientMsgId:uint clientSessionId:uint success:bool text:string playerEntryIdx:uint"},
    {189, "GetActiveServers", 0, ""},
    {190, "ActiveServersList", 2, "srcMsgId:uint servers:CServerInfo"},
    {191, "TableSitDownBuyInRangeRequest", 2, "tableId:uint playerEntryIdx:uint+231"},
    {192, "SitDownBuyInRangeResponse", 6,
        "srcMsgId:uint minAmount:Funds maxAmount:Funds secondsRangeValid:uint "
        "returnAfterLeaveWithoutCalculation:bool defaultBuyIn:Funds+367"},
    {193, "GetTablesListForServer", 1, "serverId:uint"},
    {194, "TableBroadcastChat", 1, "chatMessage:CChatMessagesInfo"},
    {195, "TournamentPrizeDistributionRequest", 2, "tournamentId:uint numPlayers:int+384"},
    {196, "TournamentPrizeDistributionResponse", 3,
        "srcMsgId:uint distributionTable:TournamentPrizeDistributionList "
        "futurePrizeDistributionTable:TournamentFuturePrizeDistributionList"},
    {197, "CallbackMessagesSubscribe", 1, "types:IntList"},
    {198, "TournamentStartedCallback", 1, "tournamentId:uint"},
    {199, "TournamentCompletedCallback", 3,
        "tournamentId:uint feeList:CPlayerInTournamentFeesInfo+272 lateRegFinishedStamp:string"},
    {200, "UserLoggedInCallback", 20,
        "playerId:uint externalId:string externalSystemCode:string nick:string clientVersion:string "
        "skin:string deviceId:uint deviceUniqueId:string platform:string osName:string osVersion:string "
        "motherboardId:string+349 cpuId:string+349 appVersion:string+381 ip:string macAddress:string "
        "latitude:double longitude:double skinId:uint isFirstLogin:bool+328"},
    {201, "GameDoneCallback", 1, "games:CGameDoneCallbackListDescriptor"},
    {202, "WebApiTableChat", 4, "tableId:uint chatMessage:CChatMessagesInfo playerEntryIdx:uint playerId:uint"},
    {203, "InterserverTablePlayersListRequest", 4,
        "clientMsgId:uint clientChannel:string clientSessionId:uint tableId:uint"},
    {204, "InterserverTablePlayersListResponse", 5,
        "srcMsgId:uint clientMsgId:uint clientChannel:string clientSessionId:uint players:CTablePlayerInfoEx"},
    {205, "InterserverTableChatHistoryRequest", 4,
        "clientMsgId:uint clientChannel:string clientSessionId:uint tableId:uint"},
    {206, "InterserverTableChatHistoryResponse", 5,
        "srcMsgId:uint clientMsgId:uint clientChannel:string clientSessionId:uint "
        "chatMessages:CChatMessagesInfo"},
    {207, "PlayerLeftTournamentCallback", 13,
        "tournamentId:uint playerId:uint externalId:string externalSystemCode:string playerEntryIdx:uint "
        "schemeId:uint placeFrom:int placeTo:int prizePlace:bool mainPrizeAmount:Funds skinId:uint "
        "level:int+374 playerInTournamentId:uint+388"},
    {210, "GetPlayerIdByNick", 2, "playerNick:string skinKey:string"},
    {211, "CheckIfPlayerExists", 2, "playerNick:string skinKey:string"},
    {212, "InterserverAddAccumulatedMoneyToJackpot", 5,
        "jackpotBankId:uint jackpotType:int jackpotMoneyType:int accumulatedAmountX100:Funds "
        "jackpotAccumulatingType:uint"},
    {213, "InterserverReserveJackpotRequest", 6,
        "jackpotBankId:uint jackpotType:int jackpotMoneyType:int minAmount:Funds tableId:uint gameId:uint"},
    {214, "InterserverReserveJackpotResponse", 8,
        "reserved:bool jackpotBankId:uint jackpotType:int jackpotMoneyType:int availableAmount:Funds "
        "tableId:uint gameId:uint requestedMinAmount:Funds"},
    {215, "InterserverReserveJackpotConfirmation", 10,
        "success:bool jackpotBankId:uint jackpotType:int jackpotMoneyType:int reservedAmount:Funds "
        "overdraftAmount:Funds returnAmount:Funds jackpot:CPersonalJackpotList tableId:uint gameId:uint"},
    {216, "InterserverTableInfoRequest", 1, "tableId:uint"},
    {217, "InterserverTableInfoResponse", 3, "srcMsgId:uint tableInfo:CTableInfo password:PasswordString+362"},
    {218, "DisablePlayerChatByPlayerId", 2, "tableId:uint playerId:uint"},
    {219, "EnablePlayerChatByPlayerId", 2, "tableId:uint playerId:uint"},
    {224, "BanPlayerChat", 2, "playerId:uint clockLimit:int"},
    {225, "UnbanPlayerChat", 1, "playerId:uint"},
    {227, "LeaveTableWithoutUnsubsribe", 3, "tableId:uint playerEntryIdx:uint tbtLeaveMethod:int"},
    {228, "InterserverLateRegistrationRequest", 21,
        "clientMsgId:uint clientChannel:string clientSessionId:uint tournamentId:uint "
        "info:CPlayerInTournamentInfo withoutPayment:bool withTicket:bool satelliteId:uint playerId:uint "
        "grantTicketId:uint spinTournamentMassRegisterRequestId:uint ipAddressRegisteredFrom:string "
        "initialFunds:Funds isBuyInCurrencyConversionDone:bool+263 isEntryFeeCurrencyConversionDone:bool+263 "
        "isKnockoutFeeCurrencyConversionDone:bool+263 srcCurrencyId:uint+263 acceptedExchangeRate:Funds+263 "
        "acceptedPrecision:uint+263 usePredefinedPlayerInTournamentId:bool+320 "
        "predefinedPlayerInTournamentId:uint+320"},
    {229, "InterserverLateRegistrationResponse", 23,
        "srcMsgId:uint clientMsgId:uint clientChannel:string clientSessionId:uint success:bool "
        "withoutPayment:bool withTicket:bool satelliteId:uint tournamentId:uint playerId:uint "
        "grantTicketId:uint info:CPlayerInTournamentInfo spinTournamentMassRegisterRequestId:uint "
        "ipAddressRegisteredFrom:string initialFunds:Funds isBuyInCurrencyConversionDone:bool+263 "
        "isEntryFeeCurrencyConversionDone:bool+263 isKnockoutFeeCurrencyConversionDone:bool+263 "
        "srcCurrencyId:uint+263 acceptedExchangeRate:Funds+263 acceptedPrecision:uint+263 "
        "usePredefinedPlayerInTournamentId:bool+320 predefinedPlayerInTournamentId:uint+320"},
    {230, "InterserverUpdatePlayerInTournamentInfo", 2, "tournamentId:uint info:CPlayerInTournamentInfo"},
    {231, "ClientSeatsForReplay", 3, "tableId:uint gameId:uint seats:CClientSeatList"},
    {232, "PlayerBalanceChangedCallback", 10,
        "playerId:uint moneyType:int newAmount:Funds oldAmount:Funds newBonusAmount:Funds+263 "
        "oldBonusAmount:Funds+263 newInPlayAmount:Funds+309 externalId:string externalSystemCode:string "
        "skinId:uint"},
    {234, "PlayerLeaveTableCallback", 9,
        "playerId:uint playerEntryIdx:uint externalId:string+228 externalSystemCode:string+228 tableId:uint "
        "amount:Funds skinId:uint sessionTime:double standUpCause:int+401"},
    {235, "TournamentStateChanged", 2, "tournamentId:uint state:int"},
    {237, "RemoveTournament", 1, "tournamentId:uint"},
    {244, "GetTotalBalance", 1, "moneyType:int"},
    {245, "TotalBalanceResult", 2, "srcMsgId:uint amount:Funds"},
    {246, "GetPlayerTournaments", 1, "playerId:uint"},
    {247, "PlayerTournaments", 4, "srcMsgId:uint playerId:uint tournaments:IntList registeredStamps:StringList+389"},
    {248, "ActivateAccountByNick", 2, "nick:string activationCode:PasswordString"},
    {249, "PlayerRegisteredCallback", 5,
        "playerId:uint activationCode:PasswordString callbackParam:string deviceId:uint skinId:uint"},
    {250, "ExternalMoneyGetCashCallback", 18,
        "transactionId:uint playerId:uint externalId:string externalSystemCode:string playerEntryIdx:uint "
        "moneyType:int amount:Funds tableId:uint tournamentId:uint transactionType:uint "
        "transactionSubType:int playerOnTableId:uint tournamentBuyIn:Funds tournamentEntryFee:Funds "
        "tournamentBountyKnockout:Funds skinId:uint playerInTournamentId:uint+320 externalParams:string+383"},
    {251, "ExternalMoneyGetCashResult", 5,
        "transactionId:uint success:bool cause:string causeCode:int+233 deadlineDate:string+410"},
    {252, "ExternalMoneyReturnCashCallback", 19,
        "transactionId:uint playerId:uint externalId:string externalSystemCode:string playerEntryIdx:uint "
        "moneyType:int amount:Funds tableId:uint tournamentId:uint transactionType:uint "
        "transactionSubtype:int playerOnTableId:uint sumBetAmount:Funds tournamentBuyIn:Funds "
        "tournamentEntryFee:Funds tournamentBountyKnockout:Funds skinId:uint playerInTournamentId:uint+320 "
        "numHandsPlayed:uint+394"},
    {253, "ExternalMoneyReturnCashConfirm", 1, "transactionId:uint"},
    {254, "PlayerAccountChangedCallback", 4,
        "playerId:uint skinId:uint accountChangedReasonType:int changedFields:StringList+356"},
    {255, "PlayerWinInTournamentCallback", 10,
        "playerId:uint tournamentId:uint tournamentName:string placeFrom:int placeTo:int amount:Funds "
        "externalId:string+226 externalSystemCode:string+226 wonTicket:bool+226 skinId:uint"},
    {256, "p2pTransferCallback", 10,
        "senderId:uint senderExternalId:string senderExternalSystemCode:string receiverId:uint "
        "receiverExternalId:string receiverExternalSystemCode:string moneyType:int amount:Funds request:bool "
        "success:bool"},
    {257, "TournamentPlayerRegisterResultCallback", 10,
        "tournamentId:uint playerId:uint playerEntryIdx:uint success:bool cause:string externalId:string+213 "
        "externalSystemCode:string+213 registeringType:int+226 ticketId:uint+226 skinId:uint"},
    {258, "TournamentStateChangedCallback", 3, "tournamentId:uint tournamentState:int isPrizePaid:bool+380"},
    {259, "TournamentForceSeatingEnd", 1, "tournamentId:uint"},
    {260, "CheckUserInGroup", 2, "userId:uint group:string"},
    {261, "InterserverTournamentLateInviteRequest", 1, "playerId:uint"},
    {262, "InterserverTournamentLateInviteResponse", 4,
        "srcMsgId:uint playerId:uint tournaments:UIntList tournamentsEntryCnt:UIntList"},
    {263, "LeaveTournament", 2, "tournamentId:uint playerEntryIdx:uint"},
    {264, "ExternalCustomMoneyOperation", 10,
        "transactionType:int moneyType:int playerId:uint amount:Funds paramNotes:string subtype:int "
        "transactionPendedState:int spendingPriority:int+263 entityType:int+275 entityId:uint+275"},
    {265, "InterserverTournamentPlayersSeatedDown", 3,
        "tournamentId:uint firstSeating:bool players:CTournamentPlayerSeatedDownList"},
    {266, "TournamentPlayerSeatedDownCallback", 12,
        "tournamentId:uint players:CTournamentPlayerSeatedDownList-388 firstSeating:bool+388 tableId:uint+388 "
        "playerId:uint+388 playerEntryIdx:uint+388 skinId:uint+388 externalId:string+388 "
        "externalSystemCode:string+388 playerInTournamentId:uint+388 tournamentName:string+388 "
        "tournamentType:int"},
    {267, "ClientPlayNowRequest", 6,
        "gameType:int-187 strategy:string moneyType:int-187 cashAmount:Funds-187 withSitdown:bool "
        "externalParams:string+383"},
    {268, "ClientPlayNowResponse", 6,
        "srcMsgId:uint success:bool text:string tableSeats:TableSeatList tables:CTablesInfo isLowCash:bool"},
    {269, "PlayerSeatedDownCallback", 12,
        "playerId:uint externalId:string+228 externalSystemCode:string+228 tableId:uint entryCnt:uint "
        "skinId:uint numActivePlayers:uint+285 isTopUp:bool+285 rakePart:double+285 rakeCap:Funds+285 "
        "maxPlayers:uint+285 playerOnTableId:uint+388"},
    {270, "TournamentForceKnockOutUnseatedPlayers", 1, "tournamentId:uint"},
    {271, "PlayerSeatedDownNotification", 7,
        "playerId:uint tableId:uint entryCnt:uint numActivePlayers:uint+285 isTopUp:bool+285 "
        "rakePart:double+285 rakeCap:Funds+285"},
    {274, "ResendActivationCode", 2, "nick:string password:PasswordString"},
    {275, "ResendActivationCodeCallback", 3, "playerId:uint activationCode:PasswordString skinId:uint"},
    {276, "ServerReadyToWork", 0, ""},
    {277, "ClientPing", 0, ""},
    {278, "InterserverLogoutConfirm", 1, "internalRequestId:uint"},
    {279, "GetSubsribedTablesByPlayerId", 1, "playerId:uint"},
    {280, "InterserverSubscribedTablesRequest", 2, "internalRequestId:uint playerIds:UIntList"},
    {281, "InterserverSubscribedTablesResponse", 4,
        "internalRequestId:uint tables:CTablesInfo playerEntryIdxs:UIntList playerIds:UIntList"},
    {282, "GetPlayerBalanceWithTableStacks", 2, "playerId:uint moneyType:int"},
    {283, "PlayerBalanceWithTableStacks", 7,
        "srcMsgId:uint balance:Funds bonusBalance:Funds+267 balanceSpendingLimit:Funds+396 "
        "bonusBalanceSpendingLimit:Funds+396 tableStacks:Funds cashInfoList:CCashInfo"},
    {284, "InterserverGetPlayerTableStacks", 3, "internalRequestId:uint playerId:uint moneyType:int"},
    {285, "InterserverPlayerTableStacks", 3, "internalRequestId:uint tableStacks:Funds cashInfoList:CCashInfo"},
    {286, "GetPlayersOnline", 0, ""},
    {287, "PlayersOnline", 2, "srcMsgId:uint players:CConnectedPlayerInfoList"},
    {288, "GetPlayersByPartOfNick", 1, "pattern:string"},
    {289, "PlayerInfoLightList", 2, "srcMsgId:uint players:CPlayerInfoLightList"},
    {290, "GetLobbyChatHistory", 0, ""},
    {291, "LobbyChatHistory", 2, "srcMsgId:uint chatMessages:CChatMessagesInfo"},
    {292, "LobbyCustomTextMessage", 4, "type:int message:string confirmationId:uint+315 confirmationRequired:bool+338"},
    {293, "SendLobbyCustomTextMessageToPlayer", 6,
        "playerId:uint type:int message:string expirationDate:string+315 persistent:bool+315 "
        "confirmationRequired:bool+338"},
    {294, "FirstAchievementCallback", 5, "playerId:uint atype:uint stamp:string tableId:uint skinId:uint"},
    {295, "GetFirstPartOfTablesList", 3, "gameType:int maxNumberOfTables:uint filter:string"},
    {296, "GetPartOfTablesList", 3, "gameType:int tableIndexFrom:uint tableIndexTo:uint"},
    {297, "PartOfTablesList", 6,
        "srcMsgId:uint tableIndexFrom:uint tableIndexTo:uint totalSizeOfTablesList:uint tables:CTablesInfo "
        "snapshotExpired:bool"},
    {298, "RequestMoneyTransferWebAPIPlayerToPlayer", 8,
        "senderPlayerId:uint recipientPlayerId:uint amount:Funds moneyType:int notes:string "
        "recipientBalanceChangeImmediately:bool senderSpendingPriority:int+345 "
        "recipientSpendingPriority:int+345"},
    {299, "ConfirmCustomTransaction", 2, "transactionId:uint notes:string"},
    {300, "RulesConfigRequest", 2, "prizeConfigVersion:Funds+256 levelsConfigVersion:Funds+256"},
    {304, "PlayerRateChangedCallback", 3, "playerId:uint newPlayerRate:uint skinId:uint"},
    {307, "PlayEx", 5, "tableId:uint action:int funds:Funds cardIndexes:IntList playerEntryIdx:uint"},
    {308, "GetFrontEndServersList", 0, ""},
    {309, "FrontEndServersList", 3, "srcMsgId:uint lsProxyListeners:CListenerInfo gsProxyListeners:CListenerInfo"},
    {310, "SubscribeLobbyTournamentChat", 1, "tournamentId:uint"},
    {311, "UnsubscribeLobbyTournamentChat", 1, "tournamentId:uint"},
    {312, "LobbyTournamentChat", 2, "tournamentId:uint chatMessages:CChatMessagesInfo"},
    {313, "ReplicatedLobbyTournamentChat", 2, "tournamentId:uint chatMessages:CChatMessagesInfo"},
    {314, "PlayersToWinTicketPriceInsteadOfTicket", 3, "tournamentId:uint players:IntList playersEntryIdx:UIntList"},
    {315, "AccountValidationExternalServiceCallback", 4,
        "requestId:uint nick:string bonusCode:string callbackParam:string"},
    {316, "AccountValidationExternalServiceResult", 3, "requestId:uint success:bool cause:string"},
    {317, "PlayerUnregisteredFromTournamentCallback", 6,
        "playerId:uint tournamentId:uint playerEntryIdx:uint externalId:string+213 "
        "externalSystemCode:string+213 skinId:uint"},
    {318, "GetReadyForSynchronizedBreak", 1, "tournamentIds:UIntList"},
    {319, "TournamentReadyForSynchronizedBreak", 1, "tournamentId:uint"},
    {320, "StartSynchronizedBreak", 1, "tournamentIds:UIntList"},
    {321, "ServerConfigurationRequest", 0, ""},
    {322, "GetServerVersion", 0, ""},
    {323, "UpdateWaitListSizeMessage", 2, "tableId:uint waitListSize:uint"},
    {324, "GetPrizeTablesMessageRequest", 0, ""},
    {325, "GetPrizeTablesMessageResponse", 2, "srcMsgId:uint list:StringList"},
    {326, "emailChangedCallbackMessage", 4, "playerId:uint newEmail:string activationCode:PasswordString skinId:uint"},
    {327, "ExternalJackpotAdd", 4, "jackpotBankId:uint jackpotType:int jackpotMoneyType:int amount:Funds"},
    {332, "GeoIPLoginProhibitedCallback", 4, "playerId:uint ip:string country:string skinId:uint"},
    {333, "CreateGrantTicket", 14,
        "isTemplate:bool name:string ticketTTLInHours:uint status:int expirationDate:string amount:Funds "
        "moneyType:int isConvertible:bool playerId:uint hidden:bool autoreg:bool isRakeFree:bool "
        "isUnregisterPossible:bool isValidForReentry:bool"},
    {334, "GrantTicketOperation", 5,
        "operation:int tournamentId:uint grantTicketId:uint activityId:uint playerId:uint"},
    {335, "GrantTicketListRequest", 0, ""},
    {336, "GrantTicketListResponse", 2, "srcMsgId:uint items:CGrantTicketInfoList"},
    {337, "ConvertGrantTicketToMoney", 1, "grantTicketId:uint"},
    {338, "GetTournamentsListForGrantTicket", 1, "grantTicketId:uint"},
    {339, "TournamentsListForGrantTicket", 2, "srcMsgId:uint tournaments:CTournamentsInfo"},
    {340, "UpdateTournamentAfterRegistration", 2, "info:CTournamentInfoEx playerId:uint"},
    {341, "GrantTicketListForTournamentRequest", 1, "tournamentId:uint"},
    {342, "GrantTicketListForTournamentResponse", 2, "srcMsgId:uint items:CGrantTicketInfoList"},
    {343, "MakeGrantTicketExpireImmediately", 1, "grantTicketId:uint"},
    {344, "GetCooperativeBlockRequest", 2, "playerId:uint secondId:uint"},
    {345, "GetCooperativeBlockResponse", 6,
        "srcMsgId:uint success:bool block_cash:bool block_mtt:bool block_sng:bool block_transfer:bool"},
    {346, "ChangeCooperativeBlock", 6,
        "playerId:uint secondId:uint block_cash:bool block_mtt:bool block_sng:bool block_transfer:bool"},
    {347, "DeleteCooperativeBlock", 2, "playerId:uint secondId:uint"},
    {348, "ChangeNotificationDetails", 3,
        "notificationLang:string sendInfoNotifications:bool sendSystemNotifications:bool"},
    {349, "PlayersAwaitingRebuy", 4, "tableId:uint secondsLeft:uint playerIdxs:UIntList playersEntryIdxs:UIntList"},
    {350, "SafeBlockPlayer", 4, "playerId:uint clockLimit:int reason:int notes:string"},
    {351, "SafeUnblockPlayer", 1, "playerId:uint"},
    {352, "InterserverSafeBlockPlayerRequest", 3, "internalRequestId:uint playerId:uint blockExpiration:string"},
    {353, "InterserverSafeBlockPlayerResponse", 2, "internalRequestId:uint success:bool"},
    {354, "InterserverSafeUnblockPlayerRequest", 2, "internalRequestId:uint playerId:uint"},
    {355, "InterserverSafeUnblockPlayerResponse", 1, "internalRequestId:uint"},
    {356, "HistoryPlayerInTournamentReqest", 2, "dateFrom:string dateTo:string"},
    {357, "HistoryPlayerInTournamentResponse", 2, "srcMsgId:uint items:CHistoryPlayerInTournamentList"},
    {358, "SetDeviceLabel", 1, "deviceLabel:string"},
    {359, "LobbyNumPlayerDisconnectionsExceeded", 2, "playerId:uint numDisconnections:int"},
    {360, "LobbyNumPlayerDisconnectionsExceededCallback", 3, "playerId:uint numDisconnections:int skinId:uint"},
    {361, "GrantTicketTournamentSatteliteRequest", 1, "tournamentId:uint"},
    {362, "GrantTicketTournamentSatteliteResponse", 2, "srcMsgId:uint tournaments:CTournamentsInfo"},
    {363, "TournamentSpinPrizeIsKnown", 2, "tournamentId:uint totalPrizeAmount:Funds"},
    {364, "RegisterInSpinTournamentsRequest", 10,
        "moneyType:int buyInFrom:Funds buyInTo:Funds numberOfTournaments:uint prizeTableName:string+215 "
        "useCurrencyConversion:bool+222 srcCurrencyId:uint+222 acceptedExchangeRate:Funds+222 "
        "acceptedPrecision:uint+222 externalParams:string+383"},
    {365, "RegisterInTournamentsResponse", 7,
        "srcMsgId:uint tournamentIdxs:UIntList success:bool text:string playerEntryIdxs:UIntList+387 "
        "occuredErrors:StringList+387 registeredStamp:string+389"},
    {366, "GetAllPlayersCountRequest", 0, ""},
    {367, "ConvertGrantTicketToMoneyCallback", 3, "playerId:uint grantTicketId:uint skinId:uint"},
    {368, "VivorMoneyTransactioningP2PTransfer", 12,
        "srcPlayerId:uint srcMoneyType:int srcAmount:Funds srcSubType:int srcNotes:string dstPlayerId:uint "
        "dstMoneyType:int dstAmount:Funds dstSubType:int dstNotes:string srcSpendingPriority:int+345 "
        "dstSpendingPriority:int+345"},
    {369, "AppWillBeClosed", 0, ""},
    {370, "SendUserDetails", 1, "playerId:uint"},
    {371, "GetPlayerIdByNick", 2, "email:string skinKey:string"},
    {381, "UpdateRegistrationInfo", 6,
        "firstName:string familyName:string countryId:uint city:string dob:string gender:int"},
    {382, "LobbySetPlayerSessionRealIp", 4, "auth:PasswordString ip:string clientChannel:string serverType:string"},
    {383, "InterserverSetPlayerSessionRealIp", 3, "playerId:uint ip:string countryId:uint"},
    {384, "SpinTournamentExtendedInfo", 2, "tournamentId:uint allPossiblePrizePools:FundsList"},
    {385, "CustomOptionsQuery", 3, "playerId:uint operation:uint optionsList:CPlayerOptionsInfoList"},
    {386, "CustomOptionsList", 2, "srcMsgId:uint optionsList:CPlayerOptionsInfoList"},
    {387, "GetFullPlayerOptionsList", 0, ""},
    {388, "PlayerEntrySeatedDownCallback", 7,
        "playerId:uint tableId:uint playerEntryIdx:uint skinId:uint externalId:string+388 "
        "externalSystemCode:string+388 playerOnTableId:uint+388"},
    {389, "PlayerEntrySeatedDownNotification", 3, "playerId:uint tableId:uint playerEntryIdx:uint"},
    {390, "GroupActivityOperation", 9,
        "operation:int name:string gaType:int canObserve:bool canPlay:bool playerId:uint tableId:uint "
        "tournamentId:uint groupActivityId:uint"},
    {391, "GroupActivityInterserverOperation", 3, "operation:int playerId:uint items:PlayerGroupAssignmentList"},
    {394, "MaintenanceCheck", 0, ""},
    {395, "MaintenanceBroadcast", 1, "msgText:string"},
    {397, "BountyPlayersListManagement", 3, "tournamentId:uint playerId:uint operation:int"},
    {398, "GetBountyPlayersList", 1, "tournamentId:uint"},
    {399, "bountyPlayersList", 3, "srcMsgId:uint tournamentId:uint bountyPlayers:CBountyPlayersList"},
    {400, "GetBountyKnockoutList", 2, "tournamentId:uint playerId:uint"},
    {401, "bountyKnockoutList", 4, "srcMsgId:uint tournamentId:uint playerId:uint bountyKnockouts:CBountyKnockoutList"},
    {402, "PlayerMakeBountyKnockout", 12,
        "tournamentOwnerId:uint tournamentType:int tournamentId:uint tableId:uint winnerPlayerId:uint "
        "winnerPlayerEntryIdx:uint looserPlayerId:uint looserPlayerEntryIdx:uint prizeKind:int "
        "prizeFunds:Funds winnerBountyGain:Funds moneyType:int"},
    {403, "ControlBountyNotification", 3, "tournamentId:uint playerId:uint operation:int"},
    {410, "PartialUpdateActiveTable", 2, "info:CTableInfo password:PasswordString+362"},
    {411, "SecurityPolicyViolationNotification", 4, "reason:int nick:string email:string observedPeriod:uint"},
    {412, "ClientChangePlayerLimits", 6,
        "operation:int active:bool value:Funds moneyType:int startDate:string+304 endDate:string+304"},
    {413, "GetPlayerLimits", 2, "playerId:uint moneyType:int"},
    {414, "PlayerLimits", 3, "srcMsgId:uint playerLimits:PlayerLimits moneyType:int-304"},
    {415, "SetPlayerLimits", 3, "playerId:uint-304 playerLimits:PlayerLimits moneyType:int-304"},
    {416, "PrepareTableForHoldingGoldHand", 1, "tableId:uint"},
    {417, "TablePreparedForGoldHand", 2, "tableId:uint playerId:uint"},
    {418, "TablePreparedForGoldHandCallback", 3, "tableId:uint playerId:uint skinId:uint"},
    {419, "FinishGoldHand", 1, "tableId:uint"},
    {420, "CheckTournamentPause", 1, "tournamentId:uint"},
    {421, "MaintenanceMode1Start", 1, "enableExternalMoneyOperations:bool"},
    {422, "MaintenanceMode1Stop", 0, ""},
    {423, "MaintenanceMode1Check", 0, ""},
    {424, "MaintenanceMode1Notification", 2, "notificationType:uint notificationValue:uint"},
    {425, "MaintenanceMode2Start", 3, "pauseTournaments:bool pauseTables:bool pauseCasino:bool+347"},
    {426, "MaintenanceMode2Stop", 0, ""},
    {427, "MaintenanceMode2Check", 0, ""},
    {428, "InvalidatePlayerFinancialLimits", 1, "playerId:uint"},
    {429, "InterserverChat", 5,
        "tableId:uint chatMessage:CChatMessagesInfo history:bool playerEntryIdx:uint playerId:uint"},
    {430, "InterserverTournamentsCacheTournamentsReload", 3,
        "tournaments:CInterserverTournamentsCacheTournamentInfoExList blockNumber:uint blocksTotal:uint"},
    {431, "InterserverTournamentsCachePlayersInTournamentsReload", 3,
        "playersInTournaments:CInterserverTournamentsCachePlayerInTournamentInfoList blockNumber:uint "
        "blocksTotal:uint"},
    {432, "InterserverTournamentsCacheTournamentGroupActivityAssignementsReload", 3,
        "tournamentGroupActivityAssignements:CTournamentGroupActivityAssignementInfoList blockNumber:uint "
        "blocksTotal:uint"},
    {433, "InterserverTournamentsCacheTournamentsModify", 2,
        "operation:int tournament:CInterserverTournamentsCacheTournamentInfoEx"},
    {434, "InterserverTournamentsCachePlayersInTournamentsModify", 2,
        "operation:int playerInTournament:CInterserverTournamentsCachePlayerInTournamentInfo"},
    {435, "InterserverTournamentsCacheTournamentGroupActivityAssignementsModify", 2,
        "operation:int tournamentGroupActivityAssignement:CTournamentGroupActivityAssignementInfo"},
    {436, "InterserverTournamentsCachePlayerGroupActivityAssignementsModify", 2,
        "playerId:uint playerGroupActivityAssignements:UIntList"},
    {437, "InterserverCurrencyCacheCurrencyReload", 2,
        "currencies:CInterserverCurrencyCacheCurrencyInfoList version:Funds"},
    {438, "InterserverCurrencyCacheCurrencyModify", 3,
        "operation:int currency:CInterserverCurrencyCacheCurrencyInfo version:Funds"},
    {439, "MaintenanceMode2ParamsRequest", 0, ""},
    {440, "MaintenanceMode2ParamsResponse", 4,
        "srcMsgId:uint pauseTournaments:bool pauseTables:bool pauseCasino:bool+347"},
    {441, "StartTableFormManualTemplate", 2, "tableId:uint tableName:string"},
    {442, "CurrencyListManagement", 2, "operation:int currency:CCurrencyInfo"},
    {443, "GetCurrencyList", 1, "version:Funds+256"},
    {444, "CurrencyList", 3, "srcMsgId:uint version:Funds+256 currencies:CCurrencyList"},
    {445, "CurrencyExchangeRateListManagement", 2, "operation:int rate:CCurrencyExchangeRate"},
    {446, "GetCurrencyExchangeRateList", 0, ""},
    {447, "CurrencyExchangeRateList", 2, "srcMsgId:uint currencyExchangeRates:CCurrencyExchangeRateList"},
    {448, "CurrencyExchange", 6,
        "playerId:uint currencyFromId:uint currencyToId:uint exchangeAmount:Funds acceptExchangeRate:Funds "
        "acceptPrecision:uint"},
    {449, "UpdatePlayerInTournamentInfo", 1, "playerInTournament:CPlayerInTournamentInfo"},
    {450, "GetLevelTableNames", 0, ""},
    {451, "LevelTableNames", 2, "srcMsgId:uint list:StringList"},
    {452, "SetPersonalGroupActivity", 1, "name:string"},
    {453, "PlayerAddedMoneyToTableInterserver", 3, "playerId:uint tableId:uint amount:Funds"},
    {454, "PlayerAddedMoneyToTableCallback", 4, "playerId:uint tableId:uint amount:Funds skinId:uint"},
    {455, "UserLoggedOutCallback", 18,
        "playerId:uint externalId:string externalSystemCode:string nick:string clientVersion:string "
        "skin:string deviceId:uint deviceUniqueId:string platform:string osName:string osVersion:string "
        "motherboardId:string+349 cpuId:string+349 appVersion:string+381 ip:string latitude:double "
        "longitude:double skinId:uint"},
    {456, "LobbySessionDisconnectedCallback", 4, "playerId:uint auth:PasswordString clientVersion:string skinId:uint"},
    {457, "GetGameReplay", 2, "gameId:uint flags:uint+296"},
    {458, "GameReplay", 2, "srcMsgId:uint replay:CGameReplayInfo"},
    {459, "InterserverTableMoneyOperation", 4, "tableMoneyOperationType:int tableId:uint playerId:uint amount:Funds"},
    {460, "TableMoneyReturn", 3, "tableId:uint playerId:uint amount:Funds"},
    {461, "NickOrEmailPresenceRequest", 3, "name:string findNick:bool findEmail:bool"},
    {462, "NickOrEmailPresenceResponse", 5, "srcMsgId:uint name:string foundNick:bool foundEmail:bool playerId:uint"},
    {463, "PlayersKnockoutFromTournament", 4,
        "tournamentId:uint playerIds:UIntList playerEntryIdxs:UIntList byUnion:bool"},
    {464, "DeleteTable", 1, "tableId:uint"},
    {465, "DeleteUser", 1, "playerId:uint"},
    {466, "ChangeNameTranslation", 5, "type:int objectId:uint skin:string locale:string text:string"},
    {467, "DeleteNameTranslation", 4, "type:int objectId:uint skin:string locale:string"},
    {468, "GetNameTranslations", 2, "type:int objectId:uint"},
    {469, "NameTranslations", 4, "srcMsgId:uint type:int objectId:uint localNames:CNameTranslationList"},
    {470, "ModifyClientSkin", 5, "operationType:int skinKey:string skinName:string useExternalLogin:bool enabled:bool"},
    {471, "ExternalMoneyGetBalanceCallback", 5,
        "playerId:uint externalId:string externalSystemCode:string moneyType:int skinId:uint"},
    {472, "ExternalMoneyGetBalanceResult", 3, "playerId:uint moneyType:int amount:Funds"},
    {473, "ModifyCountry", 3, "operationType:int info:CCountryInfo version:Funds+370"},
    {474, "GetCountries", 3, "skin:string locale:string version:Funds+256"},
    {475, "Countries", 3, "srcMsgId:uint version:Funds+256 countries:CCountryInfoList"},
    {476, "StoreTournamentHistoryChunk", 3, "tournamentId:uint chunkStart:string events:string"},
    {477, "InterserverTournamentPlayersStandUp", 2, "tournamentId:uint players:CTournamentPlayerSeatedDownList"},
    {478, "ClientSetPlayerSesssionRealIp", 1, "ip:string"},
    {479, "InterserverPlayNowRequest", 13,
        "strategy:string withSitdown:bool useRummyStrategy:bool playerInfo:CPlayerInfo "
        "playerIgnoreDuplicateIP:bool playerIP:string playerLatitude:double playerLongitude:double "
        "deadlineDate:string sentryTrackId:string+406 requestClientLocale:string+407 "
        "requestClientSkin:string+407 externalParams:string+407"},
    {480, "InterserverPlayNowResponse", 14,
        "srcMsgId:uint lowCashCounter:int fullSeatsCounter:int rejoinLimitCounter:int gameTypeCounter:int "
        "moneyTypeCounter:int alreadySeatCounter:int duplicateIPCounter:int duplicateGPSCounter:int "
        "tables:CTablesInfo usedSeatIdx:uint passwordInvalidCounter:int p2pStatLimitCounter:int "
        "sentryTrackId:string+406"},
    {481, "TFAPreLoginCallback", 4, "playerId:uint tfaType:int skinId:uint login:string"},
    {482, "TFALoginCallback", 5, "playerId:uint auth:PasswordString tfaType:int skinId:uint login:string"},
    {483, "TFALoginResult", 4, "playerId:uint tfaType:int success:bool message:string"},
    {484, "TFALoginDetailsMD", 3, "tfaType:int email:string phone:string"},
    {485, "TFAClientFlags", 2, "tfaFlags:uint tfaType:int"},
    {486, "createClub", 2, "name:string ownerPlayerId:uint"},
    {487, "updateClub", 2, "clubId:uint name:string"},
    {488, "destroyClub", 1, "clubId:uint"},
    {489, "getOwerClubsList", 1, "ownerPlayerId:uint"},
    {490, "getPlayerClubsList", 1, "playerId:uint"},
    {491, "clubsList", 2, "srcMsgId:uint clubs:CClubInfoList"},
    {492, "clubMembershipRequest", 4, "clubId:uint playerId:uint requestText:string agentPlayerId:uint"},
    {493, "clubMembershipRequestStatus", 2, "clubId:uint playerId:uint"},
    {494, "decisionForClubMembershipRequest", 4, "clubId:uint playerId:uint decision:bool decisionComment:string"},
    {495, "getClubMembershipRequestList", 1, "clubId:uint"},
    {496, "clubMembershipRequestList", 3, "srcMsgId:uint clubId:uint membershipRequests:CClubMembershipRequestList"},
    {497, "clubMembershipInvite", 3, "clubId:uint playerId:uint inviteComment:string"},
    {498, "decisionForClubMembershipInvite", 3, "clubId:uint playerId:uint decision:bool"},
    {499, "getClubMembershipInviteList", 2, "clubId:uint ownerPlayerId:uint"},
    {500, "clubMembershipInviteList", 4,
        "srcMsgId:uint clubId:uint ownerPlayerId:uint membershipInvites:CClubMembershipInviteList"},
    {501, "addClubMember", 3, "clubId:uint playerId:uint ownerPlayerId:uint"},
    {502, "delClubMember", 2, "clubId:uint playerId:uint"},
    {503, "getClubMembersList", 1, "clubId:uint"},
    {504, "clubMembersList", 3, "srcMsgId:uint clubId:uint members:CClubTablePlayerInfoExList"},
    {505, "createTableForClub", 8,
        "clubId:uint info:CTableInfo password:PasswordString creatorPlayerId:uint "
        "mixedGameGameTypes:UIntList+302 mixedGamePotTypes:UIntList+302 mixedGameLowBets:FundsList+303 "
        "mixedGameAntesInBB:DoubleList+412"},
    {506, "destroyTableForClub", 2, "clubId:uint tableId:uint"},
    {507, "updateTableForClub", 3, "clubId:uint tableId:uint info:CTableInfo"},
    {508, "getClubTablesList", 2, "clubId:uint playerId:uint"},
    {509, "clubTablesList", 3, "srcMsgId:uint clubId:uint tables:CTablesInfo"},
    {510, "searchClub", 2, "srcMsgId:uint searchId:uint"},
    {511, "clubSystemToClubPlayerTransfer", 5,
        "clubPlayerId:uint initiatorPlayerId:uint moneyType:int amount:Funds paramNotes:string"},
    {512, "clubOwnerToPlayerTransfer", 9,
        "clubId:uint playerId:uint initiatorPlayerId:uint+225 moneyType:int amount:Funds toAgentTransfer:bool "
        "fromAgentTransfer:bool transferOption:uint paramNotes:string"},
    {513, "clubPlayerToOwnerTransfer", 9,
        "clubId:uint playerId:uint initiatorPlayerId:uint+225 moneyType:int amount:Funds "
        "fromAgentTransfer:bool toAgentTransfer:bool transferOption:uint paramNotes:string"},
    {514, "clubTableParticipationRequest", 4, "clubId:uint tableId:uint playerId:uint buyIn:Funds"},
    {515, "clubTableParticipationRequestFromGS", 14,
        "clubId:uint tableId:uint playerId:uint buyIn:Funds moneyType:int clientMsgId:uint "
        "clientSessionId:uint clientLocale:string useCurrencyConversion:bool srcCurrencyId:uint "
        "acceptedExchangeRate:Funds acceptedPrecision:uint lobbyDecisionCurrencyConversion:bool "
        "paymentClubId:uint"},
    {516, "clubTableParticipationRequestStatus", 3, "clubId:uint tableId:uint playerId:uint"},
    {517, "clubTableParticipationRequestStatusFromGS", 5,
        "clubId:uint tableId:uint playerId:uint clientMsgId:uint clientSessionId:uint"},
    {518, "clubTableParticipationRequestStatusFromGSAnswer", 8,
        "clubId:uint tableId:uint playerId:uint clientMsgId:uint clientSessionId:uint status:int buyIn:Funds "
        "playerTableProhibition:bool"},
    {519, "decisionForClubTableParticipationRequest", 4, "clubId:uint tableId:uint playerId:uint decision:bool"},
    {520, "getClubTableParticipationRequestList", 2, "clubId:uint tableId:uint"},
    {521, "clubTableParticipationRequestList", 4,
        "srcMsgId:uint clubId:uint tableId:uint participationRequests:CClubTableParticipationRequestList"},
    {522, "clubTableParticipationRequestNotify", 3,
        "clubId:uint tableId:uint participationRequests:CClubTableParticipationRequestList"},
    {523, "createClubCallback", 1, "clubId:uint"},
    {524, "updateClubCallback", 1, "clubId:uint"},
    {525, "destroyClubCallback", 1, "clubId:uint"},
    {526, "clubMembershipRequestCallback", 2, "clubId:uint playerId:uint"},
    {527, "decisionForClubMembershipRequestCallback", 2, "clubId:uint playerId:uint"},
    {528, "addClubMemberCallback", 2, "clubId:uint playerId:uint"},
    {529, "delClubMemberCallback", 2, "clubId:uint playerId:uint"},
    {530, "createTableForClubCallback", 2, "clubId:uint tableId:uint"},
    {531, "destroyTableForClubCallback", 2, "clubId:uint tableId:uint"},
    {532, "clubTableParticipationRequestCallback", 3, "clubId:uint tableId:uint playerId:uint"},
    {533, "decisionForClubTableParticipationRequestCallback", 3, "clubId:uint tableId:uint playerId:uint"},
    {534, "resumeClubTableByOwner", 2, "clubId:uint tableId:uint"},
    {535, "extendClubTableDuration", 3, "clubId:uint tableId:uint extraTimeValue:uint"},
    {536, "GetClubPlayerHistory", 3, "dateFrom:string dateTo:string playerId:uint"},
    {537, "ClubPlayerHistory", 3,
        "srcMsgId:uint tables:CClubPlayerHistoryForTableList tournaments:CClubPlayerHistoryForTournamentList"},
    {538, "GetClubOwnerHistory", 4, "dateFrom:string dateTo:string clubId:uint ownerPlayerId:uint"},
    {539, "ClubOwnerHistory", 3,
        "srcMsgId:uint tables:CClubOwnerHistoryForTableList tournaments:CClubOwnerHistoryForTournamentList"},
    {540, "GetClubFinancialHistory", 5,
        "dateFrom:string dateTo:string clubId:uint ownerPlayerId:uint onlyAgentsCredits:bool"},
    {541, "ClubFinancialHistory", 2, "srcMsgId:uint recs:CClubFinancialHistoryList"},
    {542, "ClubAssignRole", 5, "clubId:uint playerId:uint assignRolePlayerId:uint role:uint agentType:uint+247"},
    {543, "ClubAssignAgent", 5, "clubId:uint playerId:uint assignAgentPlayerId:uint agentPlayerId:uint operation:uint"},
    {544, "ClubSetAgentOptions", 5,
        "clubId:uint playerId:uint assignOptionsPlayerId:uint canApproveMemberRequests:bool "
        "accessToAllGames:bool+247"},
    {545, "ClubSetManagerOptions", 6,
        "clubId:uint playerId:uint assignOptionsPlayerId:uint enableBuyinCheckControl:bool "
        "enableBuyinRequestManagement:bool enableExtendPlayDuration:bool"},
    {546, "InterserverJackpotPlayersOnTablesRequest", 4,
        "internalRequestId:uint jackpotType:int jackpotMoneyType:int initialTableId:uint"},
    {547, "InterserverJackpotPlayersOnTablesResponse", 2, "internalRequestId:uint candidates:CJackpotCandidateList"},
    {548, "InterserverJackpotPlayersAwarded", 6,
        "jackpotType:int jackpotMoneyType:int jackpotAmount:Funds personalAmount:Funds "
        "candidates:CJackpotCandidateList winnersAndLosers:CPersonalJackpotList"},
    {549, "PlayerGroupActivitiesList", 1, "groupActivities:UIntList"},
    {550, "InvalidateTranslationsCache", 0, ""},
    {551, "ClientAddMoney", 1, "moneyType:int"},
    {552, "getClubInvitationText", 1, "clubId:uint"},
    {553, "clubInvitationText", 3, "srcMsgId:uint clubId:uint invitationTxt:string"},
    {554, "JackpotAwardedCallbacke", 9,
        "jackpotType:int playerId:uint gameId:uint tableId:uint nickOrDisplayName:string amount:Funds "
        "dateStamp:string combination:string skinId:uint"},
    {555, "SetDeviceGPSCoordinates", 2, "latitude:double longitude:double"},
    {556, "InterserverUpdateTranslations", 2, "changedTranslations:Translations removedTranslations:Translations"},
    {557, "PlayerLevels", 2, "srcMsgId:uint levels:CPlayerLevelInfoList"},
    {558, "PlayerLevelOperation", 2, "operation:int info:CPlayerLevelInfo"},
    {559, "CreateTournamentForClub", 4,
        "tournament:CTournamentInfoEx password:PasswordString clubId:uint creatorPlayerId:uint"},
    {560, "GetClubTournamentsList", 1, "clubId:uint"},
    {561, "ClubTournamentsList", 3, "srcMsgId:uint clubId:uint tournaments:CTournamentsInfo"},
    {562, "ActivePlayerCommandsRequest", 2, "tableId:uint playerEntryIdx:uint"},
    {563, "ActivePlayerCommandsResponse", 2, "srcMsgId:uint commands:IntList"},
    {564, "ActiveTournamentPlayerCommandsRequest", 2, "tournamentId:uint playerEntryIdx:uint"},
    {565, "ActiveTournamnetPlayerCommandsResponse", 2, "srcMsgId:uint commands:IntList"},
    {566, "ClubKickOutPlayerFromTable", 4, "clubId:uint playerId:uint tableId:uint kickoutPlayerId:uint"},
    {567, "KickOutPlayerFromTable", 4, "playerId:uint tableId:uint kickoutReasonAlias:string instantSitOut:bool+361"},
    {568, "ClubTournamentRegistrationRequestList", 2, "clubId:uint tournamentId:uint"},
    {569, "ClubTournamentRegistrationRequestList", 4,
        "srcMsgId:uint clubId:uint tournamentId:uint requests:CClubTournamentRegistrationRequestList"},
    {570, "DecisionForClubTournamentRegistrationRequest", 4,
        "clubId:uint tournamentId:uint playerId:uint decision:bool"},
    {571, "PlayerFeatureControl", 7,
        "playerId:uint featureType:int action:uint expiration_date:string expiration_cnt:uint icon_url:string "
        "param:uint"},
    {572, "PlayerStatisticRequest", 2, "playerId:uint tableId:uint+186"},
    {573, "PlayerStatisticResponse", 2, "srcMsgId:uint playerStatisticsByGameTypes:CPlayerStatisticInfo"},
    {574, "GetClubOwnerTableHistory", 2, "clubId:uint tableId:uint"},
    {575, "ClubOwnerTableHistory", 2, "srcMsgId:uint table:CClubOwnerHistoryForTable"},
    {576, "ClubBalance", 4, "clubId:uint mt:int mtAmount:Funds mtUnionAmount:Funds"},
    {577, "ClubPlayerBalance", 6, "clubId:uint playerId:uint mt:int mtAmount:Funds cmt:int cmtAmount:Funds"},
    {578, "GetPlayerFeaturesList", 1, "playerId:uint"},
    {579, "PlayerFeaturesList", 2, "srcMsgId:uint playerFeatures:CPlayerFeatureInfoList"},
    {580, "AccountActivatedCallback", 2, "playerId:uint skinId:uint"},
    {581, "ExternalLoginValidationCallback", 5,
        "auth:PasswordString login:string password:PasswordString skinKey:string ip:string"},
    {582, "ExternalLoginValidationResult", 5,
        "auth:PasswordString success:bool text:string playerId:uint data:string+408"},
    {583, "ClubFeatureControl", 10,
        "clubId:uint featureType:int action:uint expiration_date:string expiration_cnt:uint level_value:uint "
        "level_club_max_managers:uint level_club_max_members:uint level_ability_to_create_unions:bool "
        "level_ability_to_join_unions:bool"},
    {584, "ClubUnionCreate", 3, "name:string unionOwnerPlayerId:uint unionOwnerClubId:uint"},
    {585, "ClubUnionDestroy", 2, "unionOwnerPlayerId:uint unionId:uint"},
    {586, "ClubUnionUpdate", 2, "unionOwnerPlayerId:uint union:CClubUnion"},
    {587, "ClubUnionMembershipRequest", 4,
        "requestedPlayerId:uint requestedClubId:uint unionId:uint requestText:string"},
    {588, "clubUnionMembershipRequestStatus", 3, "requestedPlayerId:uint requestedClubId:uint unionId:uint"},
    {589, "decisionForClubUnionMembershipRequest", 5,
        "unionOwnerPlayerId:uint unionId:uint requestedClubId:uint decision:bool decisionComment:string"},
    {590, "getClubUnionMembershipRequestList", 2, "unionOwnerPlayerId:uint unionId:uint"},
    {591, "clubUnionMembershipRequestList", 3,
        "srcMsgId:uint unionId:uint membershipRequests:CClubUnionMembershipRequestList"},
    {592, "delClubUnionMember", 3, "unionId:uint unionOwnerPlayerId:uint clubId:uint"},
    {593, "getClubUnionMembersList", 2, "unionId:uint unionOwnerPlayerId:uint"},
    {594, "clubUnionMembersList", 4, "srcMsgId:uint unionId:uint localNow:string+205 members:CClubInfoList"},
    {595, "getClubUnionInfo", 2, "unionId:uint unionOwnerPlayerId:uint"},
    {596, "searchClubUnion", 2, "srcMsgId:uint searchId:uint"},
    {597, "getPlayerClubInfo", 2, "playerId:uint clubId:uint"},
    {598, "clubUnionList", 2, "srcMsgId:uint unions:CClubUnionInfoList"},
    {599, "GetClubFeaturesList", 1, "clubId:uint"},
    {600, "ClubFeaturesList", 2, "srcMsgId:uint clubFeatures:CClubFeatureInfoList"},
    {601, "CheckSessionCapability", 3, "auth:PasswordString clientChannel:string capability:int"},
    {602, "unionToClubTransfer", 5, "unionId:uint clubId:uint moneyType:int amount:Funds paramNotes:string"},
    {603, "CreateClubGameValidation", 2, "clubId:uint creatorPlayerId:uint"},
    {604, "InsuranceOffer", 2, "tableId:uint offer:CInsuranceOffer"},
    {605, "InsuranceDecision", 5, "tableId:uint potIdx:uint insuranceAmount:Funds subAmount:Funds outs:UIntList"},
    {606, "GetClubUnionFinancialHistory", 4, "dateFrom:string dateTo:string unionId:uint ownerPlayerId:uint"},
    {607, "ClubUnionFinancialHistory", 2, "srcMsgId:uint recs:CClubUnionFinancialHistoryList"},
    {608, "clubUnionMembershipRequestDecisionNotify", 3,
        "unionId:uint clubId:uint unionMembershipRequests:CClubUnionMembershipRequestList"},
    {609, "ClubUnionCreateValidation", 2, "unionOwnerPlayerId:uint unionOwnerClubId:uint"},
    {610, "ClubUnionMembershipRequestValidation", 2, "requestedPlayerId:uint requestedClubId:uint"},
    {611, "RummyGameState", 2, "gameState:CRummyClientGameState events:CAnimationEvent"},
    {612, "GSExternalDeckRequest", 3, "numberOfDecks:uint gameIdStartNumber:uint deckType:uint"},
    {613, "GSExternalDeckResponse", 4, "deckType:uint deckId:string gameId:uint cardsSet:CCardsSet"},
    {614, "ExternalDeckRequestCallback", 4, "requestId:uint numberOfDecks:uint gameIdStartNumber:uint deckType:uint"},
    {615, "ExternalDeckResponse", 5, "requestId:uint deckType:uint gameId:uint deckId:string cardsSet:CCardsSet"},
    {616, "ActualizePlyerInTournamentOperativeInfo", 2, "tournamentId:uint players:CPlayersInTournamentInfo"},
    {617, "TournamentCancelledNeedReturnBuyIn", 1, "tournamentId:uint"},
    {618, "InterserverTableSitDownBuyInRangeRequest", 6,
        "tableId:uint playerId:uint playerEntryIdx:uint clientMsgId:uint clientSessionId:uint locale:string"},
    {619, "InterserverTableSitDownBuyInRangeResponse", 8,
        "tableId:uint playerId:uint playerEntryIdx:uint clientMsgId:uint clientSessionId:uint status:int "
        "buyIn:Funds errorStr:string"},
    {620, "GetTablesHistory", 8,
        "tableId:uint dateFrom:string dateTo:string onlySessionPlayerHistory:bool onlyClosedTableHistory:bool "
        "onlyActivePlayersAndExactList:bool+294 exactPlayerIdsList:UIntList+294 "
        "exactPlayerOnTableIdsList:UIntList+294"},
    {621, "TablesHistory", 2, "srcMsgId:uint tables:CTableInfoForTableHistoryList"},
    {622, "ClubGameDoneNotification", 3, "clubId:uint unionId:uint tableId:uint"},
    {623, "ClubCashToTableNotification", 3, "clubId:uint unionId:uint tableId:uint"},
    {624, "ClubCashFromTableNotification", 3, "clubId:uint unionId:uint tableId:uint"},
    {625, "ClubUnionBalance", 3, "unionId:uint mt:int mtAmount:Funds"},
    {626, "ReferalControl", 4, "refererPlayerId:uint referalPlayerId:uint initiatorPlayerId:uint action:uint"},
    {627, "getReferalsList", 1, "playerId:uint"},
    {628, "referalsList", 4, "srcMsgId:uint playerId:uint referals:CReferalList referrers:CReferalList"},
    {629, "GetPlayerNickById", 2, "playerId:uint skinKey:string"},
    {630, "CompleteTransactionWithGovFee", 2, "transactionId:uint notes:string"},
    {631, "ConfirmBatchOfPendedTransactions", 3, "transIds:UIntList accepted:bool notes:string"},
    {632, "BatchTransactionRequest", 2, "batchCustomTransactionsType:int items:CBatchTransactionList"},
    {633, "BatchTransactionResponse", 5,
        "srcMsgId:uint isSuccess:bool errorCode:int+391 failReason:string items:CBatchTransactionList"},
    {634, "SetSessionCapability", 4, "auth:PasswordString clientChannel:string capability:int active:bool"},
    {635, "PlayerFeatureActivatedNotification", 5,
        "playerId:uint productId:uint featureType:int extraData:string skinId:uint"},
    {636, "ActivateInsuranceTimeBank", 3, "tableId:uint time:int productId:uint"},
    {637, "ActivateRabbitHunting", 3, "tableId:uint productId:uint playerEntryIdx:uint"},
    {638, "GameServerSoftLogout", 0, ""},
    {639, "PlayerFeaturePurchaseByUseStack", 6,
        "tableId:uint playerId:uint featureType:int price:Funds moneyType:int playerEntryIdx:uint"},
    {640, "clubSystemToPlayerTransfer", 8,
        "playerId:uint clubId:uint initiatorPlayerId:uint moneyType:int amount:Funds paramNotes:string "
        "subType:int+188 transactionType:int+190"},
    {641, "PlayerLevelChangedCallback", 5, "playerId:uint oldLevelId:uint newLevelId:uint timestamp:Funds skinId:uint"},
    {642, "TournamentChangeInitialFundsForPlayer", 4,
        "tournamentId:uint playerId:uint playerEntryIdx:uint initialFunds:Funds"},
    {643, "UpdateActiveTournamentShootoutRounds", 2, "tournamentId:uint rounds:CTournamentShootoutRoundList"},
    {644, "PlayerLevelBoundaryPassedCallback", 6,
        "playerId:uint oldLevelId:uint newLevelId:uint currentLevelId:uint timestamp:Funds skinId:uint"},
    {645, "ExternalMoneyStopUnattendedReturnCash", 1, "transactionId:uint"},
    {646, "ExternalMoneyResumeReturnCash", 1, "transactionId:uint"},
    {647, "ExternalMoneyDeleteReturnCashRecod", 1, "transactionId:uint"},
    {648, "FastMessageOperation", 2, "operation:int info:CFastMessageInfoDescriptor"},
    {649, "FastMessages", 2, "srcMsgId:uint messages:CFastMessageInfoList"},
    {650, "AskForGameserverLoginSessionForPlayer", 2, "playerId:uint sessionAuth:PasswordString"},
    {651, "LoginSessionForGameserverCreated", 3, "playerId:uint sessionAuth:PasswordString loginSessionId:uint"},
    {652, "GameserverLoginSessionClosed", 1, "loginSessionId:uint"},
    {653, "setClubNoticeText", 2, "clubId:uint notice:string"},
    {654, "getClubNoticeText", 1, "clubId:uint"},
    {655, "clubNoticeText", 3, "srcMsgId:uint clubId:uint notice:string"},
    {656, "CheckLoginNonStrict", 3, "login:string password:PasswordString clientSkin:string"},
    {657, "GetClubMemberInfoStatistics", 5,
        "dateFrom:string dateTo:string clubId:uint playerId:uint withReferals:bool+193"},
    {658, "ClubMemberInfoStatistics", 7,
        "srcMsgId:uint totalGames:uint-193 totalHands:uint-193 totalRake:uint-193 totalResult:int-193 "
        "playerStatistic:CClubMemberInfo+193 referalsStatistic:CClubMemberInfoList+193"},
    {659, "unionOwnerClubToJackpotTransfer", 6,
        "unionId:uint jackpotMoneyType:int jackpotType:int amount:Funds unionOwnerClubMoneyType:int "
        "paramNotes:string"},
    {660, "ClubUnionJackpotBalance", 3, "unionId:uint mt:int mtAmount:Funds"},
    {661, "GetManualTableTemplatesList", 0, ""},
    {662, "ManualTableTemplatesList", 2, "srcMsgId:uint tables:CTablesInfo"},
    {663, "UpdateTable", 5,
        "table:CTableInfo mixedGameGameTypes:UIntList+322 mixedGamePotTypes:UIntList+322 "
        "mixedGameLowBets:FundsList+322 password:PasswordString+362"},
    {664, "InterserverPlayNowSitDownRequest", 14,
        "tableId:uint withSitdown:bool fixedBuyInAmount:Funds buyInBBMultiplier:uint "
        "requestClientLocale:string requestClientSkin:string playerInfo:CPlayerInfo "
        "playerIgnoreDuplicateIP:bool playerIP:string playerLatitude:double playerLongitude:double "
        "deadlineDate:string externalParams:string+383 sentryTrackId:string+406"},
    {665, "InterserverPlayNowSitDownResponse", 6,
        "srcMsgId:uint tableId:uint seatIdx:uint getCashProblemCause:string getCashProblemCauseCode:int "
        "sentryTrackId:string+406"},
    {666, "InterserverPlayNowCreateTableRequest", 3,
        "templateTableId:uint deadlineDate:string sentryTrackId:string+406"},
    {667, "InterserverPlayNowCreateTableResponse", 3, "srcMsgId:uint table:CTableInfo sentryTrackId:string+406"},
    {668, "SubscribeTable", 3, "tableId:uint password:PasswordString playerEntryIdx:uint"},
    {669, "ServerVersion", 2, "version:string protocolVersion:uint"},
    {670, "InvalidateEntityGroup", 2, "entityGroupId:uint reason:int"},
    {671, "EntityGroupUpdatedCallback", 4,
        "entityGroupId:uint reason:int addedItemIds:UIntList+199 deletedItemIds:UIntList+199"},
    {672, "GetClubAgentDetailsInfo", 2, "clubId:uint playerId:uint"},
    {673, "ClubAgentDetailsInfo", 3, "srcMsgId:uint localNow:string+205 recs:CClubPlayerOfAgentList"},
    {674, "RunItTwiceOffer", 2, "tableId:uint offer:CRunItTwiceOffer"},
    {675, "EntityCollectionGroupsOperation", 2, "operation:uint groups:CEntityCollectionGroupList"},
    {676, "EntityCollectionPermissionsOperation", 2, "operation:uint permissions:CEntityCollectionPermissionList"},
    {677, "GetPlayerOnTableFinancialReport", 4, "playerId:uint tableId:uint dateFrom:string dateTo:string"},
    {678, "PlayerOnTableFinancialReport", 2, "srcMsgId:uint report:CTableInfoForTableHistory"},
    {679, "TournamentForceReturnPlayersSpendings", 1, "tournamentId:uint"},
    {680, "SetSessionDisplayMoneyType", 1, "displayMoneyType:int"},
    {681, "GetClubOwnerHistoryStep1Total", 5,
        "dateFrom:string dateTo:string clubId:uint userId:uint ownerPlayerId:uint"},
    {682, "ClubOwnerHistoryStep1Total", 3,
        "srcMsgId:uint tables:CClubOwnerHistoryForTableList tournaments:CClubOwnerHistoryForTournamentList"},
    {683, "GetClubOwnerHistoryStep2TableDetails", 6,
        "dateFrom:string dateTo:string clubId:uint userId:uint tableId:uint ownerPlayerId:uint"},
    {684, "ClubOwnerHistoryStep2TableDetails", 2, "srcMsgId:uint table:CClubOwnerHistoryForTable"},
    {685, "GetClubOwnerHistoryStep2TournamentDetails", 6,
        "dateFrom:string dateTo:string clubId:uint userId:uint tournamentId:uint ownerPlayerId:uint"},
    {686, "ClubOwnerHistoryStep2TournamentDetails", 2, "srcMsgId:uint tournament:CClubOwnerHistoryForTournament"},
    {687, "TournamentPrizeDistribution", 3,
        "tournamentId:uint distributionTable:TournamentPrizeDistributionList "
        "futurePrizeDistributionTable:TournamentFuturePrizeDistributionList"},
    {688, "SpinTournamentBankOperation", 2, "operation:uint spinBanks:CSpinTournamentBankList"},
    {689, "EntityCollectionItemGroupsUpdate", 3, "itemType:uint itemId:uint groupIds:UIntList"},
    {690, "GetTableSpectators", 1, "tableId:uint"},
    {691, "TableSpectators", 3,
        "srcMsgId:uint onlineSpectators:CTableSpectatorList offlineSpectators:CTableSpectatorList"},
    {692, "TableSpectatorNotify", 3, "isOnline:bool isSitOn:bool spectator:CTableSpectatorInfo"},
    {693, "InterserverPlayerRejoinLimitUpdate", 7,
        "tableId:uint playerId:uint leaveTableAmount:Funds numberOfHandsPlayed:uint playerIsPlaying:bool "
        "leaveTableStamp:string leaveTableId:uint"},
    {694, "TournamentTablesByBlocks", 5,
        "srcMsgId:uint blockNumber:uint blocksTotal:uint tournamentId:uint tables:CTablesInfo"},
    {695, "TournamentPlayersByBlocks", 5,
        "srcMsgId:uint blockNumber:uint blocksTotal:uint tournamentId:uint players:CPlayersInTournamentInfo"},
    {696, "RefreshExternalPlayerBalances", 0, ""},
    {697, "PlayerTournamentTicketUpdatedCallback", 9,
        "playerId:uint externalId:string externalSystemCode:string tournamentId:uint ticketId:uint "
        "ticketValue:Funds creditReason:int debitReason:int skinId:uint"},
    {698, "GameHistoryDoneCallback", 5, "tableId:uint tournamentId:uint gameId:uint chunkStart:string events:string"},
    {699, "PlayerEndTournamentNotification", 7,
        "tableId:uint text:string withPrize:bool tournament:CTournamentInfoEx "
        "playerInTournament:CPlayerInTournamentInfo proposeRematch:bool+240 afterLateRegistration:bool+301"},
    {700, "UpdateStatisticIncreaseFactor", 1, "increaseFactor:double"},
    {701, "PrivateTournamentsByPasswordRequest", 1, "password:PasswordString"},
    {702, "PrivateTournamentsByPasswordResponse", 2, "srcMsgId:uint tournaments:CTournamentsInfo"},
    {703, "GameserverTournamentChangeInitialFundsForPlayer", 4,
        "tournamentId:uint playerId:uint playerEntryIdx:uint initialFunds:Funds"},
    {704, "TablesListForServer", 3, "srcMsgId:uint tables:CTablesInfo passwords:StringList"},
    {705, "TransactionNotificationCallback", 13,
        "transactionId:uint+308 transactionType:int transactionSubType:int playerId:uint externalId:string "
        "externalSystemCode:string amount:Funds moneyType:int createdStamp:string paramTableId:uint "
        "paramTournamentId:uint notes:string spendingPriority:int+276"},
    {706, "SngRematchRequest", 2, "tournamentId:uint isAgreed:bool"},
    {707, "SngRematchInitial", 3, "tournamentId:uint isRematchStarted:bool timeoutInSeconds:uint"},
    {708, "SngRematchPlayerReactedDecision", 2, "tournamentId:uint playersDecision:IntList"},
    {709, "SngRematchFinalStatus", 2, "tournamentId:uint finalStatus:int"},
    {710, "sticker", 4, "tableId:uint playerId:uint stickerProductId:uint showTimeSeconds:int"},
    {711, "InterserverTableListCacheStickerModify", 2, "operation:int sticker:CInterserverTableListCacheStickerInfo"},
    {714, "SwapLoginToken", 0, ""},
    {715, "PlayerSecurityPermissions", 2, "srcMsgId:uint+268 permissions:UIntList"},
    {716, "GetStoredOnTablePlayerCards", 3, "tournamentId:uint tableId:uint playerEntryIdx:uint"},
    {717, "StoredOnTablePlayerCards", 4,
        "srcMsgId:uint currentCards:CCardsSet cardIndexes:IntList groupedCards:CCardsSet"},
    {718, "UpdateEntityAttributes", 3, "itemType:int itemId:uint attrs:CAttributes"},
    {719, "InterserverUpdateEntityAttributes", 3, "itemType:int itemId:uint attrs:CAttributes"},
    {720, "TournamentInviteCallback", 4,
        "tournamentId:uint info:CTournamentInfoEx allPlayers:CPlayerNotificationInfoList "
        "notInvitedPlayers:CPlayerNotificationInfoList"},
    {721, "FrontEndWrappedRequest", 3, "frontEndClientSessionId:uint payload:CMessage sentryTrackId:string"},
    {722, "FrontEndWrappedResponse", 4,
        "srcMsgId:uint frontEndClientSessionId:uint payload:CMessage sentryTrackId:string"},
    {723, "FrontEndClientConnectionOpened", 12,
        "frontEndClientSessionId:uint ip:string realIp:string auth:PasswordString clientVersion:string "
        "locale:string skinKey:string displayMoneyType:int hasCoordinates:bool latitude:double "
        "longitude:double protocolVersion:uint"},
    {724, "FrontEndClientConnectionClosed", 1, "frontEndClientSessionId:uint"},
    {725, "FrontEndPlayerAuthorizationUpdate", 5,
        "frontEndClientSessionId:uint playerInfo:CPlayerInfo playerSkinKey:string sessionCapabilities:uint "
        "reasonCode:int"},
    {726, "FrontEndGetTournamentsTableIds", 0, ""},
    {727, "FrontEndUpdateTournamentTableIds", 2, "tournamentId:uint tableIds:UIntList"},
    {728, "ChangePreferredCurrency", 1, "preferredCurrencyId:uint"},
    {729, "GetClientConfig", 2, "convertersVersion:Funds miniConfigVersion:Funds"},
    {730, "CallBreakGameState", 2, "gameState:CallBreakClientGameState events:CAnimationEvent"},
    {731, "CallBreakGameResultRequest", 1, "tableId:uint"},
    {732, "CallBreakGameResultResponse", 3, "srcMsgId:uint tableId:uint gameResults:CallBreakGameResults"},
    {733, "TournamentCreatedCallback", 1, "tournamentId:uint"},
    {734, "TournamentDeletedCallback", 1, "tournamentId:uint"},
    {735, "TableCreatedCallback", 1, "tableId:uint"},
    {736, "TableDeletedCallback", 1, "tableId:uint"},
    {737, "TableRestartedCallback", 1, "tableId:uint"},
    {738, "InterserverClubTournamentRegistrationOperation", 4,
        "operation:int clubId:uint tournamentId:uint playerId:uint"},
    {739, "InterserverGrantTicketsCacheUpdate", 1, "tickets:CGrantTicketInfoList"},
    {740, "InterserverGrantTicketInfoOperation", 2, "operation:int ticket:CGrantTicket"},
    {741, "InterserverTicketActivityCacheUpdate", 3, "activityId:uint ticketIds:UIntList tournamentIds:UIntList"},
    {742, "GetAllowedPlayerPermissions", 3, "playerId:uint itemType:uint itemId:uint"},
    {743, "InterserverGrantTicketOperation", 7,
        "operation:int tournamentId:uint grantTicketId:uint activityId:uint playerId:uint "
        "srcGrantTicketId:uint srcTournamentId:uint+289"},
    {744, "ModifyGrantTicket", 15,
        "grantTicketId:uint isTemplate:bool name:string ticketTTLInHours:uint status:int "
        "expirationDate:string amount:Funds moneyType:int isConvertible:bool playerId:uint hidden:bool "
        "autoreg:bool isRakeFree:bool isUnregisterPossible:bool isValidForReentry:bool"},
    {745, "InterserverTrackLoginRequest", 22,
        "channel:string login:string password:PasswordString skinKey:string latitude:double longitude:double "
        "playerId:uint ip:string deviceId:string platform:string os:string osVersion:string browser:string "
        "browserVersion:string macAddress:string resolution:string motherboardId:string+349 cpuId:string+349 "
        "appVersion:string+381 needCheckIP:bool needCheckDevice:bool needSaveSession:bool"},
    {746, "GetMyGamesMyResults", 11,
        "dateFrom:string dateTo:string playerId:uint gameTypes:IntList numSeats:IntList moneyTypes:IntList "
        "potTypes:IntList resultType:int stakesTypes:IntList recordsLimit:int recordsOffset:int"},
    {747, "MyGamesMyResults", 3, "srcMsgId:uint playersOnTables:CPlayerOnTableInfoDataBaseList tables:CTablesInfo"},
    {748, "GetMyGamesMyResultsDetails", 3, "playerOnTableIds:UIntList recordsLimit:int recordsOffset:int"},
    {749, "MyGamesMyResultsDetails", 5,
        "srcMsgId:uint participations:CParticipationInfoDataBaseList games:CGameInfoList "
        "gamePots:FundsList+312 tableNames:StringList+312"},
    {750, "GetMyGamesTournaments", 10,
        "dateFrom:string dateTo:string playerId:uint scheduledTypes:IntList gameTypes:IntList "
        "moneyTypes:IntList resultType:int entryFeeTypes:IntList+382 recordsLimit:int recordsOffset:int"},
    {751, "MyGamesTournaments", 3,
        "srcMsgId:uint playersInTournaments:CPlayersInTournamentInfo tournaments:CTournamentsInfoEx"},
    {752, "GetMyGamesTournamentsDetails", 3, "playerInTournamentsIds:UIntList recordsLimit:int recordsOffset:int"},
    {753, "MyGamesTournamentsDetails", 5,
        "srcMsgId:uint participations:CParticipationInfoDataBaseList games:CGameInfoList "
        "gamePots:FundsList+312 tableNames:StringList+312"},
    {754, "GetMyGamesCashHands", 11,
        "dateFrom:string dateTo:string playerId:uint gameTypes:IntList numSeats:IntList moneyTypes:IntList "
        "potTypes:IntList resultType:int stakesTypes:IntList recordsLimit:int recordsOffset:int"},
    {755, "MyGamesCashHands", 5,
        "srcMsgId:uint participations:CParticipationInfoDataBaseList games:CGameInfoList "
        "gamePots:FundsList+312 tableNames:StringList+312"},
    {756, "GetMyGamesMyStatistics", 5,
        "dateFrom:string dateTo:string playerId:uint gameTypes:IntList statisticsType:int"},
    {757, "MyGamesMyStatistics", 8,
        "srcMsgId:uint vpip:double wsd:double pfr:double cbet:double wtsd:double 3bet:double gameCnt:uint"},
    {758, "PlayerFeaturePurchaseByUseBalanceInTournament", 5,
        "tableId:uint tournamentId:uint playerId:uint featureType:int playerEntryIdx:uint"},
    {759, "InterserverTrackLoginResponse", 10,
        "srcMsgId:uint playerId:uint sessionRecordId:uint deviceRecordId:uint countryId:uint blockedByIP:bool "
        "blockedByCountry:bool blockedByDevice:bool registrationDisabled:bool loginDisabled:bool"},
    {760, "InterserverSetSessionLocale", 2, "locale:string skinKey:string"},
    {761, "InterserverCashRecoveryRemoveRecords", 1, "recordIds:UIntList"},
    {762, "InterserverCashRecoveryRefundRecords", 1, "recordIds:UIntList"},
    {763, "InterserverJackpotNotifyAboutWinners", 5,
        "jackpotType:int jackpotMoneyType:int jackpotAmount:Funds winners:CPersonalJackpotList "
        "winTableInfo:CTableInfo"},
    {764, "WalletControl", 3, "playerId:uint currencyId:uint action:uint"},
    {765, "getWalletsList", 1, "playerId:uint"},
    {766, "walletsList", 3, "srcMsgId:uint playerId:uint currencyIds:UIntList"},
    {767, "UpdateLoginToken", 2, "srcMsgId:uint loginToken:PasswordString"},
    {768, "SendCustomNotification", 3, "event:string id:string params:string"},
    {769, "Big2GameState", 2, "gameState:Big2ClientGameState events:CAnimationEvent"},
    {770, "InvalidatePlayerFinancialLimitsBonus", 1, "playerId:uint"},
    {771, "GetHandsListForReplay", 4, "tableId:uint playerId:uint recordsLimit:int recordsOffset:int"},
    {772, "HandsListForReplay", 5,
        "srcMsgId:uint participations:CParticipationInfoDataBaseList games:CGameInfoList "
        "gamePots:FundsList+306 tableNames:StringList+306"},
    {773, "InterserverSkinOperation", 2, "operationType:int skin:CSkin"},
    {774, "mtUserDeletedCallbackMessage", 2, "playerId:uint channel:string"},
    {775, "MixedGameTypeChanged", 6,
        "tableId:uint gameType:int potType:int smallBlind:Funds bigBlind:Funds maxBetThreshold:Funds+337"},
    {776, "InterserverP2PGameStatisticUpdate", 1, "statistics:CPlayerStatisticBaseInfo"},
    {777, "CasinoRoundCreate", 9,
        "provider:string externalRoundId:string playerId:uint+342 hasTransaction:bool+313 "
        "transaction:CBatchTransaction hasRoundExtInfo:bool+332 creditBalancePriority:int+332 "
        "betMultiplier:double+332 betType:int+332"},
    {779, "CasinoRoundClose", 12,
        "provider:string+313 externalRoundId:string+313 playerId:uint+342 closeMethod:int "
        "closedByPlayerId:uint hasTransaction:bool+313 transaction:CBatchTransaction hasRoundExtInfo:bool+332 "
        "creditBalancePriority:int+332 betMultiplier:double+332 betType:int+332 oldRoundCloseMethod:int"},
    {780, "RealTimeRebuyAddonReentryCounters", 4,
        "tournamentId:uint numberOfRebuyMade:uint numberOfAddonMade:uint numPlayersReEntry:uint"},
    {781, "ConfirmLobbyCustomText", 1, "confirmationId:uint"},
    {782, "InterserverSystemLoadingScore", 3, "serverType:int slotId:string score:double"},
    {783, "InterserverCaptchaRequired", 3, "auth:PasswordString frontEndClientSessionId:uint reason:string"},
    {784, "CaptchaRequired", 2, "timeout:int reason:string"},
    {785, "CaptchaVerificationResult", 6,
        "auth:PasswordString frontEndClientSessionId:uint playerId:uint success:bool action:string "
        "score:double"},
    {786, "SetLanguageActiveFlag", 2, "lang:string active:bool"},
    {787, "MessageRestrictionViolatedByPlayerNotify", 5,
        "playerId:uint messageType:int numMessages:uint maxMessages:uint periodSeconds:uint"},
    {788, "MessageRestrictionViolatedByIPNotify", 5,
        "ip:string messageType:int numMessages:uint maxMessages:uint periodSeconds:uint"},
    {789, "CasinoRoundGetRoundExtInfo", 3, "provider:string externalRoundId:string playerId:uint+342"},
    {790, "CasinoRoundRoundExtInfo", 5,
        "srcMsgId:uint roundId:uint creditBalancePriority:int betMultiplier:double betType:int"},
    {791, "CasinoRoundSetRoundExtInfo", 6,
        "provider:string+313 externalRoundId:string+313 playerId:uint+342 creditBalancePriority:int+332 "
        "betMultiplier:double+332 betType:int+332"},
    {792, "TeenPattiGameState", 2, "gameState:TeenPattiClientGameState events:CAnimationEvent"},
    {793, "IPGeoManualControl", 2, "operation:int ipGeo:CIPGeoManual"},
    {794, "GetNotificationEnabledMessage", 4, "eventName:string sinkType:string queueName:string eventFilter:string"},
    {795, "GetNotificationEnabledResponseMessage", 2, "srcMsgId:uint enabled:bool"},
    {796, "SetNotificationEnabledMessage", 5,
        "eventName:string sinkType:string queueName:string eventFilter:string enabled:bool"},
    {797, "CasinoRoundGetStatForOpenRounds", 2, "playerId:uint moneyType:int"},
    {798, "CasinoRoundStatForOpenRounds", 6,
        "srcMsgId:uint numRounds:uint sumBets:Funds sumWons:Funds sumBonusBets:Funds+371 "
        "sumBonusWons:Funds+371"},
    {799, "PlayerSuccessRebuyCallback", 7,
        "tournamentId:uint playerId:uint playerEntryIdx:uint type:int chipsCost:Funds fee:Funds "
        "usedGrantTicketId:uint"},
    {800, "GetLobbyTableInfo", 1, "tableId:uint"},
    {801, "LobbyTableInfo", 2, "srcMsgId:uint tableInfo:CTableInfo"},
    {802, "GetManualTournamentTemplatesList", 0, ""},
    {803, "ManualTournamentTemplatesList", 2, "srcMsgId:uint tournaments:CTournamentsInfoEx"},
    {804, "StartTournamentFromManualTemplate", 2, "tournamentId:uint tournamentName:string"},
    {805, "ThrowEmoji", 4, "tableId:uint playerId:uint productId:uint emojiCode:string"},
    {806, "GetEntityAttributes", 4, "itemType:int itemId:uint skinKey:string+376 locale:string+376"},
    {807, "EntityAttributes", 2, "srcMsgId:uint attrs:CAttributes"},
    {808, "clubPlayerWithdrawal", 8,
        "clubId:uint playerId:uint initiatorPlayerId:uint moneyType:int destMoneyType:int amount:Funds "
        "transferOption:uint paramNotes:string"},
    {809, "GetHistoryTournamentPlayers", 4, "tournamentId:uint offset:int amount:int sortBy:string"},
    {810, "HistoryTournamentPlayers", 6,
        "srcMsgId:uint tournamentId:uint players:CPlayersInTournamentInfo offset:int totalAmount:int "
        "ownPlayers:CPlayersInTournamentInfo"},
    {811, "GetTournamentsListForServer", 1, "serverId:uint"},
    {812, "TournamentsListForServer", 2, "srcMsgId:uint tournaments:CTournamentsInfoEx"},
    {813, "InterserverNumProcessedPlayersLeftTournament", 2, "tournamentId:uint amount:uint"},
    {814, "GetPlayerLevels", 0, ""},
    {815, "GetFastMessages", 0, ""},
    {816, "PlayersSessionStatisticRequest", 2, "tableId:uint playerIds:UIntList"},
    {817, "PlayersSessionStatisticResponse", 2, "srcMsgId:uint playersStatistics:CPlayerStatisticInfo"},
    {818, "PlayerInTournamentInitialStackOperation", 7,
        "operation:int recordId:uint subjectItemType:int subjectItemId:uint itemType:int itemId:uint "
        "initialFunds:Funds"},
    {819, "CooperativeBlockUpdatedCallback", 11,
        "recordId:uint playerId1:uint externalSystemCode1:string externalId1:string playerId2:uint "
        "externalSystemCode2:string externalId2:string block_cash:bool block_mtt:bool block_sng:bool "
        "block_transfer:bool"},
    {820, "CooperativeBlockDeletedCallback", 7,
        "recordId:uint playerId1:uint externalSystemCode1:string externalId1:string playerId2:uint "
        "externalSystemCode2:string externalId2:string"},
    {821, "ActivateTableTimeBank", 5,
        "tableId:uint fastPurchaseProductId:uint usePackage:bool playerEntryIdx:uint "
        "additionalTimeBankInSeconds:uint"},
    {822, "InterserverPlayerFeatureCounterDecrement", 5,
        "clientSessionId:uint clientMsgId:uint playerId:uint tableId:uint featureType:int"},
    {823, "InterserverPlayerFeatureCounterDecrementResponse", 8,
        "clientSessionId:uint clientMsgId:uint playerId:uint tableId:uint paramId:uint success:bool "
        "errorCode:uint errorStr:string"},
    {824, "TablesServerDown", 1, "tableIds:UIntList"},
    {825, "AddCashResultNotification", 7,
        "tableId:uint playerEntryIdx:uint+393 reasonCode:int success:bool amount:Funds errorCode:int "
        "errorText:string"},
    {826, "GetPlayerBalanceWithTableStacksAndSpendingLimit", 3, "playerId:uint moneyType:int spendingPriority:int"},
    {827, "GetPlayerTournamentsEx", 1, "playerId:uint"},
    {828, "PlayerTournamentsEx", 2, "srcMsgId:uint info:CPlayerInTournamentCompactList"},
    {829, "LoginResult", 6, "resultCode:int resultCodeExt:int text:string data:string playerId:uint srcMsgId:uint"},
};

struct DefaultRow
{
    int id;
    const char* field;
    const char* kind;
    long long value;
};

// Every field whose new holder starts with another value than zero or false.
inline const DefaultRow kDefaultRows[] = {
    {1, "resultCodeExt", "i32", -1},
    {36, "gender", "int8", 32},
    {36, "tfaType", "int8", 95},
    {36, "needApprove", "bool8", 1},
    {36, "validationFlags", "u32", 4294967295},
    {251, "causeCode", "i32", -1},
    {179, "causeCode", "i32", -1},
    {91, "shouldLogOut", "bool8", 1},
    {91, "instantSitOut", "bool8", 1},
    {567, "instantSitOut", "bool8", 1},
    {637, "playerEntryIdx", "u32", 251},
    {20, "amount", "i32", -1},
    {45, "numEntries", "u32", 1},
    {182, "enableCountDownSecondsToLRE", "bool8", 1},
    {177, "getCashCauseCode", "i32", -1},
    {195, "numPlayers", "i32", -1},
    {364, "acceptedExchangeRate", "i64", 100000},
    {364, "acceptedPrecision", "u32", 5},
    {542, "agentType", "u32", 88},
    {681, "userId", "u32", 220},
    {683, "userId", "u32", 220},
    {685, "userId", "u32", 220},
    {119, "validationFlags", "u32", 4294967295},
    {160, "gender", "int8", 32},
    {124, "numEntries", "u32", 1},
    {257, "registeringType", "int8", 95},
    {266, "tournamentType", "int8", 388},
    {779, "oldRoundCloseMethod", "i32", 336},
};

struct CommentRow
{
    int id;
    const char* field;
    const char* comment;
};

inline const CommentRow kCommentRows[] = {
    {36, "validationFlags", "Used for skip checks from WC"},
    {60, "externalParams", "send to external service"},
    {825, "reasonCode", "values from GetCashReasonTypeSubType"},
    {825, "amount", "requested amount on fail or successfully added amount"},
    {178, "externalParams", "send to external service"},
    {85, "clockLimit", "Expiration of blocking"},
    {359, "numDisconnections", "Number of disconnections"},
    {11, "externalParams", "send to external service"},
    {13, "funds", "funds for unlimited games"},
    {307, "funds", "funds for unlimited games"},
    {307, "cardIndexes", "card indexes to discard"},
    {267, "externalParams", "send to external service"},
    {0, "tableId", "table where chat message occurs, NO_OBJECT_ID for lobby chat"},
    {224, "clockLimit", "Expiration of ban"},
    {45, "externalParams", "send to external service"},
    {176, "externalParams", "send to external service"},
    {364, "externalParams", "send to external service"},
    {119, "validationFlags", "Used for skip checks from WC"},
    {124, "withoutPayment", "Do not take buy in & entry fee from player"},
    {479, "externalParams", "send to external service"},
    {664, "externalParams", "send to external service"},
    {360, "numDisconnections", "Number of disconnections"},
    {455, "skinId", "playerSkinId"},
    {250, "externalParams", "send to external service"},
};

} // namespace catalog_test
