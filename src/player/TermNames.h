// The terms that have an accessor of their own in `LocalizedTerms`. Any other term is reached through `Get`
// and needs no entry here.
#pragma once

// clang-format off
#define GLINTFALL_TERM_NAMES(X) \
    X(Font_Bold) X(Font_Light) X(Font_Medium) X(accept_friend_request) X(add_friend) X(already_friends) \
    X(avatar) X(back) X(back_to_map) X(best_rank) X(booster_handpaint) X(booster_rainbow) \
    X(booster_scraper) X(booster_used) X(boosters) X(buckets) X(can_not_friend_yourself) X(cancel) \
    X(challenge) X(challenge_info) X(challenge_win_level) X(choose_avatar) X(choose_treasure) \
    X(choose_treasure_done) X(choose_treasures) X(choose_user_name) X(close_multiplayer) X(coins) \
    X(coins_for_count) X(coins_to_balance) X(collect) X(collect_more) X(collect_reward) X(come_back) \
    X(connect) X(connect_info) X(connect_with) X(connect_with_facebook) X(contact) X(daily_bonus_booster) \
    X(daily_bonus_coins) X(daily_bonus_ready) X(daily_bonus_title) X(delete_friend_question) \
    X(deny_friend_request) X(destroy_green) X(destroy_purple) X(destroy_red) X(destroy_yellow) \
    X(disable_ad_hint) X(disconnect) X(disconnect_from_fb) X(draw) X(draw_result) X(edit) \
    X(enter_email_user) X(era_unlocked) X(free) X(friend_request_pending) X(friends) X(full_history) \
    X(full_lives) X(get_15_sec) X(get_3_moves) X(get_5_moves) X(get_extra_spin) X(go_to_shop) X(got_it) \
    X(history) X(hours) X(hours_short) X(incoming_requests) X(increase_lives) X(intro_text) \
    X(invite_friend_question) X(invite_successfull) X(just_a_sec) X(lang) X(level) X(level_info_1) \
    X(level_info_3) X(level_info_4) X(level_info_5) X(level_info_6) X(level_info_7) X(level_with_moves) \
    X(life_full) X(lives) X(lives_already_full) X(load) X(loading) X(loading_package) X(lvl_intro_1) \
    X(lvl_intro_10) X(lvl_intro_11) X(lvl_intro_12) X(lvl_intro_13) X(lvl_intro_14) X(lvl_intro_15) \
    X(lvl_intro_16) X(lvl_intro_17) X(lvl_intro_19) X(lvl_intro_2) X(lvl_intro_20) X(lvl_intro_21) \
    X(lvl_intro_22) X(lvl_intro_23) X(lvl_intro_3) X(lvl_intro_4) X(lvl_intro_5) X(lvl_intro_6) \
    X(lvl_intro_7) X(lvl_intro_8) X(lvl_intro_9) X(me_aborted) X(min_2_chars) X(minutes) X(minutes_short) \
    X(missinon_glue) X(mission) X(mission_colors) X(mission_dry) X(mission_mistory) X(mission_rainbow) \
    X(mission_rocks) X(mission_water) X(moves) X(moves_capital) X(multi_played_text) X(multi_time_is_up) \
    X(multiplayer) X(multiplayer_played_title) X(next) X(next_bonus) X(next_level) X(next_life) X(no) \
    X(no_connection_abort) X(no_friends) X(no_moves_multiplayer) X(no_players_found) \
    X(no_possible_moves_desc) X(no_thanks) X(not_bad) X(not_yet_played) X(ok) X(oops) X(oops_try_again) \
    X(opponent_aborted) X(opponent_needed_moves) X(opponent_needed_sec) X(pergament_1) X(pergament_10) \
    X(pergament_11) X(pergament_12) X(pergament_13) X(pergament_14) X(pergament_15) X(pergament_2) \
    X(pergament_3) X(pergament_4) X(pergament_5) X(pergament_6) X(pergament_7) X(pergament_8) \
    X(pergament_9) X(pergament_not_found) X(pergaments) X(play) X(play_back) X(played) X(points) \
    X(points_capital) X(points_reached) X(profile) X(purchase_failed) X(rank) X(rate_msg) X(rate_subtitle) \
    X(rate_us) X(reach) X(refill_all) X(reg_fb_exists) X(reg_user_exists) X(remove_friend) X(restart) \
    X(result_complete_moves) X(result_complete_sec) X(result_draw_moves) X(result_draw_sec) X(resume) \
    X(reward) X(sale) X(sale_boosters) X(save) X(search_friends) X(sec) X(sec_capital) X(sec_short) \
    X(settings) X(share) X(share_for_coins) X(shuffle) X(solve_to_collect) X(start) X(start_game) \
    X(start_random_game) X(thanks) X(time_diff) X(time_diff_min) X(title_pergament_1) X(title_pergament_10) \
    X(title_pergament_11) X(title_pergament_12) X(title_pergament_13) X(title_pergament_14) \
    X(title_pergament_15) X(title_pergament_2) X(title_pergament_3) X(title_pergament_4) \
    X(title_pergament_5) X(title_pergament_6) X(title_pergament_7) X(title_pergament_8) \
    X(title_pergament_9) X(too_fast_for_us) X(top_list) X(try_again) X(tut_lvl_1) X(tut_lvl_2) X(tut_lvl_3) \
    X(unlock) X(unlock_info) X(unlock_vs) X(unlock_vs_info1) X(unlock_vs_info2) X(user_min_2_chars) \
    X(user_name) X(username_length) X(username_taken) X(valid_for) X(vs_played) \
    X(wait_for_friend_play_back) X(waiting_for_friend) X(waiting_for_opponent) X(well_done) X(won) X(yes) \
    X(you_both_made_it_moves) X(you_both_made_it_sec) X(you_lost) X(you_lost_aborted) X(you_lost_result) \
    X(you_made_it_moves) X(you_made_it_sec) X(you_won) X(you_won_result) X(your_result)
// clang-format on
