#include "ProtobufLists.h"

#include "LobbyLists.h"

namespace lobbylists {

namespace {

using pblists::Attribute;
using pblists::TableInfo;
using pblists::TournamentInfo;

template <typename TProtoRecord>
void fillAttributes(const Vivor::CAttributesMixin& bag, TProtoRecord& record)
{
    for (const auto& entry : bag.attributes()) {
        Attribute* attribute = record.add_attributes();
        attribute->set_name(entry.second->name().c_str(), entry.second->name().size());
        attribute->set_value(entry.second->value().c_str(), entry.second->value().size());
        attribute->set_type(entry.second->type());
    }
}

void setText(std::string* target, const qal::base::CStringUtf8& text)
{
    target->assign(text.c_str(), text.size());
}

void fillTable(const Vivor::CTableInfo& r, TableInfo& t)
{
    t.set_table_id(r.tableId);
    t.set_update_kind(r.updateKind);
    t.set_tour(r.tour);
    t.set_game_type(r.GT);
    setText(t.mutable_name(), r.name);
    t.set_small_blind(r.smallBlind);
    t.set_big_blind(r.bigBlind);
    t.set_ante(r.ante);
    t.set_pot_type(r.PType);
    t.set_money_type(r.MT);
    t.set_speed(r.speed);
    t.set_seats(r.seats);
    t.set_flags(r.m_tableFlags);
    setText(t.mutable_tag(), r.tag);
    t.set_require_player_tag(r.requirePlayerTag);
    t.set_template_table_id(r.templateTableId);
    t.set_num_restraddle_allowed(r.numRestraddleAllowed);
    t.set_creator_id(r.creatorId);
    setText(t.mutable_rake_tn(), r.rakeTN);
    t.set_decks(r.decks);
    t.set_ff_max_entries(r.ffMaxEntries);
    t.set_ff_occupancy(r.ffOccupancy);
    t.set_ff_min_players(static_cast<std::uint32_t>(r.ffMinPlayers));
    t.set_use_group_activity_filter(r.useGroupActivityFilter);
    setText(t.mutable_style(), r.style);
    t.set_is_club_table(r.isClubTable);
    t.set_need_club_owner_confirm(r.needClubOwnerConfirm);
    t.set_club(r.club);
    t.set_play_time_limit(static_cast<std::uint32_t>(r.playTimeLimit));
    t.set_min_buyin_amount(r.minBuyinAmount);
    t.set_max_buyin_amount(r.maxBuyinAmount);
    setText(t.mutable_mixed_game_type_name(), r.mixedGameTypeName);
    setText(t.mutable_cash_table_name(), r.cashTableName);
    t.set_ip_restriction_mode(static_cast<unsigned char>(r.ipRestrictionMode));
    t.set_gps_restriction_mode(static_cast<unsigned char>(r.gpsRestrictionMode));
    t.set_watchers_write_to_chat_mode(static_cast<unsigned char>(r.watchersWriteToChatMode));
    t.set_use_fixed_rake(r.useFixedRake);
    t.set_fixed_rake_part(r.fixedRakePart);
    t.set_fixed_rake_cap(r.fixedRakeCap);
    t.set_use_fixed_rake_per_hand(static_cast<unsigned char>(r.useFixedRakePerHand));
    t.set_fixed_rake_per_hand_value(r.fixedRakePerHandValue);
    t.set_chinese_continuous_play(static_cast<unsigned char>(r.chineseContinuousPlay));
    setText(t.mutable_expecting_stop_stamp(), r.expectingStopStamp);
    t.set_is_auto_resumed_by_num_players(r.isAutoResumedByNumPlayers);
    t.set_auto_resumed_num_players(r.autoResumedNumPlayers);
    t.set_run_it_twice_mode(static_cast<unsigned char>(r.runItTwiceMode));
    t.set_balanced_mode(r.balancedMode);
    t.set_rummy_cards_on_hand(r.rummyCardsOnHand);
    t.set_rummy_num_deals(r.rummyNumDeals);
    t.set_rabbit_hunting_price(r.rabbitHuntingPrice);
    t.set_rummy_pool_type(r.rummyPoolType);
    t.set_tbt_rake_schema(static_cast<unsigned char>(r.tbtRakeSchema));
    t.set_game_ante_type(r.gameAnteType);
    t.set_bet_deal_jackpot_type(r.betDealJackpotType);
    t.set_jackpot_bank_id(r.jackpotBankId);
    t.set_vpip_min_value(r.vpipMinValue);
    t.set_vpip_min_hands(r.vpipMinHands);
    t.set_num_of_tables(r.numOfTables);
    t.set_call_time_sec(r.callTimeSec);
    t.set_freeze_call_time_sec(r.freezeCallTimeSec);
    t.set_freeze_call_time_threshold_sec(r.freezeCallTimeThresholdSec);
    t.set_call_break_num_rounds(r.callBreakNumRounds);
    t.set_call_break_second_winner_prize_part(r.callBreakSecondWinnerPrizePart);
    t.set_max_bet_threshold(r.maxBetThreshold);
    t.set_big2_score_type(r.big2ScoreType);
    t.set_big2_max_score_points(r.big2MaxScorePoints);
    t.set_insurance_type(r.insuranceType);
    t.set_bomb_pot_mode(r.bombPotMode);
    t.set_bomb_pot_hands1(r.bombPotHands1);
    t.set_bomb_pot_hands2(r.bombPotHands2);
    t.set_bomb_pot_ante1(r.bombPotAnte1);
    t.set_bomb_pot_ante2(r.bombPotAnte2);
    t.set_bomb_pot_plrs(r.bombPotPlrs);
    t.set_plrs(r.plrs);
    t.set_cash(r.cash[0]);
    t.set_cash1(r.cash[1]);
    t.set_cash2(r.cash[2]);
    t.set_ch_disabled(r.chDisabled);
    t.set_paused(r.paused);
    t.set_admin_paused(r.adminPaused);
    t.set_hands_per_hour(r.handsPerHour);
    t.set_avg_pot(r.avgPot);
    t.set_num_awaiting_plrs(r.numAwaitingPlrs);
    t.set_game_server_id(r.gameServerId);
    t.set_done_auto_resume_by_num_players(r.doneAutoResumeByNumPlayers);
    t.set_done_manual_resume(r.doneManualResume);
    setText(t.mutable_resume_stamp(), r.resumeStamp);
    t.set_rummy_prize_pool(r.rummyPrizePool);
    t.set_table_state(r.tableState);
    t.set_num_remaining_batch(r.numRemainingBatch);
    t.set_sec_per_move(r.secPerMove);
    t.set_sec_time_bank(r.secTimeBank);
    t.set_is_final_tournament_table(r.isFinalTournamentTable);
    t.set_is_terminating(r.isTerminating);
    t.set_ga_flags(r.gaFlags);
    for (std::uint32_t activity : r.gactivities)
        t.add_group_activities(activity);
    fillAttributes(r, t);
}

void fillTournament(const Vivor::CTournamentInfo& r, TournamentInfo& t)
{
    t.set_id(r.id);
    t.set_update_kind(r.updateKind);
    setText(t.mutable_name(), r.name);
    t.set_state(r.state);
    setText(t.mutable_start(), r.start);
    setText(t.mutable_reg_date(), r.regDate);
    t.set_seat_time(r.seatTime);
    t.set_late_registration_time_limit(r.lateRegistrationTimeLimit);
    t.set_rebuy_time_limit(r.rebuyTimeLimit);
    t.set_buy_in(r.buyIn);
    t.set_entry_fee(r.entryFee);
    t.set_num_entries(r.numEntries);
    t.set_num_re_entries(r.numReEntries);
    t.set_num_players_left(r.numPlayersLeft);
    t.set_game_type(r.GT);
    t.set_money_type(r.MT);
    t.set_speed(r.speed);
    t.set_pot_type(r.PT);
    t.set_tournament_type(r.TT);
    t.set_min_plrs(r.minPlrs);
    t.set_max_pl(r.maxPl);
    t.set_flags(r.flags);
    t.set_flags2(r.flags2);
    t.set_guaranteed_prize(r.guaranteedPrize);
    t.set_tbl_size(r.tblSize);
    t.set_num_players_with_tickets(r.numPlayersWithTickets);
    t.set_num_players_not_participated(r.numPlayersNotParticipated);
    t.set_num_players_kicked(r.numPlayersKicked);
    t.set_prize_distribution(r.prizeDistribution);
    t.set_extra_code(r.extraCode);
    t.set_entry_fee_share_percent(r.entryFeeSharePercent);
    t.set_player_registered(r.playerRegistered);
    t.set_player_re_entry_possible(r.playerReEntryPossible);
    setText(t.mutable_grant_ticket_t_name(), r.grantTicketTName);
    setText(t.mutable_p2grant_ticket_t_name(), r.p2grantTicketTName);
    t.set_entry_method(r.entryMethod);
    setText(t.mutable_color_mark(), r.colorMark);
    t.set_grant_ticket_t_id(r.grantTicketTId);
    t.set_lvl_time(r.lvlTime);
    t.set_post_addon_lvl_time(r.postAddonLvlTime);
    setText(t.mutable_style(), r.style);
    t.set_bnty_use_knockout(r.bnty_useKnockout);
    t.set_bnty_knockout_value(r.bnty_knockoutValue);
    t.set_bnty_use_progressive_knockout(r.bnty_useProgressiveKnockout);
    t.set_bnty_progressive_knockout_part(r.bnty_progressiveKnockoutPart);
    t.set_bnty_use_bounty(r.bnty_useBounty);
    t.set_bnty_bounty_value(r.bnty_bountyValue);
    t.set_bnty_use_bounty_pro(r.bnty_useBountyPro);
    t.set_bnty_bounty_pro_value(r.bnty_bountyProValue);
    t.set_bnty_money_type(r.bnty_MoneyType);
    t.set_max_entries(r.maxEntries);
    t.set_entry_union_num_players(r.entryUnionNumPlayers);
    t.set_fast_fold_occupancy(r.fastFoldOccupancy);
    t.set_fast_fold_min_players(r.fastFoldMinPlayers);
    t.set_fast_fold_final_stage_num_players(r.fastFoldFinalStageNumPlayers);
    t.set_re_entry_time_limit(r.reEntryTimeLimit);
    t.set_use_separate_buy_in_for_re_entry(r.useSeparateBuyInForReEntry);
    t.set_re_entry_buy_in(r.reEntryBuyIn);
    t.set_use_separate_entry_fee_for_re_entry(r.useSeparateEntryFeeForReEntry);
    t.set_re_entry_entry_fee(r.reEntryEntryFee);
    t.set_game_server_id(r.gameServerId);
    for (std::uint32_t activity : r.groupActivities)
        t.add_group_activities(activity);
    setText(t.mutable_mixed_game_type_name(), r.mixedGameTypeName);
    t.set_ip_restriction_mode(static_cast<unsigned char>(r.ipRestrictionMode));
    t.set_gps_restriction_mode(static_cast<unsigned char>(r.gpsRestrictionMode));
    t.set_chinese_continuous_play(static_cast<unsigned char>(r.chineseContinuousPlay));
    t.set_hand_for_hand_mode(static_cast<unsigned char>(r.handForHandMode));
    t.set_need_club_owner_confirm(r.needClubOwnerConfirm);
    t.set_club(r.club);
    t.set_club_buyin_commission(r.clubBuyinCommission);
    t.set_playing_time_limit_in_levels(r.playingTimeLimitInLevels);
    t.set_game_ante_type(r.gameAnteType);
    t.set_mph_template_tournament_id(r.mphTemplateTournamentId);
    t.set_mph_period_between_subphases(r.mphPeriodBetweenSubphases);
    t.set_mph_phase_number(r.mphPhaseNumber);
    t.set_mph_subphase_number(r.mphSubphaseNumber);
    t.set_mph_num_subphases(r.mphNumSubphases);
    t.set_mph_final_tournament_id(r.mphFinalTournamentId);
    setText(t.mutable_mph_subphases_final_date(), r.mphSubphasesFinalDate);
    setText(t.mutable_prize_table_name(), r.prizeTableName);
    t.set_token_prize_money_type(r.tokenPrizeMoneyType);
    t.set_token_prize_amount(r.tokenPrizeAmount);
    t.set_token_prize_ticket_price(r.tokenPrizeTicketPrice);
    t.set_ticket_distribution(r.ticketDistribution);
    t.set_ticket_price(r.ticketPrice);
    fillAttributes(r, t);
    t.set_rabbit_hunting_allowed(r.rabbitHuntingAllowed);
    t.set_rabbit_hunting_price(r.rabbitHuntingPrice);
    t.set_shadow_copy_prize_pool(r.shadowCopyPrizePool);
    t.set_prize2_money_type(r.prize2MoneyType);
    t.set_prize2(r.prize2);
    t.set_bounty_prize_pool(r.bountyPrizePool);
    t.set_unregister_disabled_period(r.unregisterDisabledPeriod);
    t.set_num_prize_places(r.numPrizePlaces);
    t.set_num_unique_players(r.numUniquePlayers);
    t.set_remaining_players_to_suspend(r.remainingPlayersToSuspend);
    t.set_num_levels_to_suspend(r.numLevelsToSuspend);
    setText(t.mutable_resume_date(), r.resumeDate);
    t.set_call_break_num_rounds(r.callBreakNumRounds);
    t.set_call_break_second_winner_prize_part(r.callBreakSecondWinnerPrizePart);
    t.set_balanced(r.balanced);
    t.set_template_tournament_id(r.templateTournamentId);
}

} // namespace

void fillTablesList(const Vivor::CMessage& message, pblists::TablesList& list)
{
    list.set_src_msg_id(sourceMessageIdOf(message));
    for (const Vivor::CTableInfo& table : tablesOf(message))
        fillTable(table, *list.add_tables());
}

void fillTournamentsList(const Vivor::CMessage& message, pblists::TournamentsList& list)
{
    list.set_src_msg_id(sourceMessageIdOf(message));
    for (const Vivor::CTournamentInfo& tournament : tournamentsOf(message))
        fillTournament(tournament, *list.add_tournaments());
}

} // namespace lobbylists
